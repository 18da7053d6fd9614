/*
 * Runs one dialog for both directions of stock movement: receipt_, fixed at construction, picks
 * the captions, the number's prefix and the sign. NewDocument prepares an empty grid under the
 * day's number, while LoadDocument fills the same controls from stored lines and locks them. Typed
 * cells pass through dg_CellChanged, which looks up the item, fills in its name and refreshes the
 * info line. filling_ marks the code's own writes to the grid so that this handler ignores them.
 * Save collects the rows and leaves the numbering and the database work to StockDocument::Save.
 */
#include "pos/shell/stock/StockDocForm.h"

#include <QApplication>
#include <QHeaderView>

#include <cmath>

#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryProducts.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/StockDocument.h"
#include "pos/shell/stock/StockFormKit.h"

namespace {
// These are column indexes of the grid and must follow the order of its header labels.
enum DocCol { docKode = 0, docNama = 1, docQty = 2 };
using StockFormKit::Cell;
using StockFormKit::SetCell;

using StockFormKit::Plain;
using ui::FromQt;
using ui::ToQt;
}  // namespace

StockDocForm::StockDocForm(bool receipt, QWidget* parent) : SkinnedDialog(parent), receipt_(receipt) {
    setObjectName(receipt ? "frmItemIN" : "frmItemOUT");
    setWindowTitle(receipt ? "Transaksi Pemasukan Quantity Barang" : "Transaksi Pengeluaran Barang");
    setModal(true);
    // Qt keeps override cursors on a stack, so this call needs its matching restoreOverrideCursor
    // at the end of the constructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ApplySkin(gSkinBack4);
    bar->setText(receipt ? "Transaksi Pemasukan Barang" : "Transaksi Pengeluaran Barang");
    // The grid, the info line and the right-hand button are placed from this width; 640 is the
    // least that is used, even on a narrower skin.
    const int w = std::max(width(), 640);

    ui::Label(picMainSkin, "No Bukti", QRect(16, 40, 70, 24));
    txtNo = ui::Box(picMainSkin, "txtNo", QRect(90, 40, 200, 24));
    ui::Label(picMainSkin, "Tanggal", QRect(310, 40, 60, 24));
    txtTanggal = new QDateTimeEdit(picMainSkin);
    txtTanggal->setObjectName("txtTanggal");
    txtTanggal->setDisplayFormat("dd-MMM-yy HH:mm");
    txtTanggal->setCalendarPopup(true);
    txtTanggal->setGeometry(374, 40, 150, 24);

    dg = new QTableWidget(0, 3, picMainSkin);
    dg->setObjectName("dg");
    dg->setGeometry(16, 74, w - 32, 270);
    dg->setHorizontalHeaderLabels({"Kode", "Nama", "Quantity"});
    dg->horizontalHeader()->resizeSection(docKode, 140);
    dg->horizontalHeader()->resizeSection(docNama, 320);
    dg->horizontalHeader()->setStretchLastSection(true);
    dg->verticalHeader()->setDefaultSectionSize(22);
    connect(dg, &QTableWidget::cellChanged, this, &StockDocForm::dg_CellChanged);
    // Moving to another row changes no cell, so the info line needs this signal as well as
    // cellChanged.
    connect(dg, &QTableWidget::currentCellChanged, this, [this] { ShowInfo(); });

    lblMsg = ui::Label(picMainSkin, "Info:", QRect(16, 350, w - 32, 60), "lblMsg");
    cmdSave = ui::Button(picMainSkin, "cmdSave", "S i m p a n  - F3", QRect(16, 420, 150, 32), [this] { Save(); });
    cmdSave->setToolTip("Simpan nota sekarang.");
    ui::Button(picMainSkin, "cmdKeluar", "Keluar   - ESC", QRect(w - 166, 420, 150, 32), [this] {
        modEtc::CloseForm(this);
    })->setToolTip("Keluar dari program.");
    StockFormKit::CloseX(picMainSkin, this);
    QApplication::restoreOverrideCursor();
}

// The number shown is a proposal: when it is already taken, Save stores the document under a
// longer one. The single empty row is the new-row line that dg_CellChanged extends.
void StockDocForm::NewDocument() {
    txtNo->setText(QString::fromStdString(StockDocument::DayNumber(receipt_)));
    txtTanggal->setDateTime(ToQt(rt::Now()));
    filling_ = true;
    dg->setRowCount(1);
    filling_ = false;
}

void StockDocForm::Tambah() {
    NewDocument();
    exec();
}

void StockDocForm::LoadDocument(const std::string& number) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        txtNo->setText(QString::fromStdString(number));
        tol::InventoryProducts lines;
        auto list = lines.LoadList(" where [shipment id]=" + tol::SqlQuote(number));
        filling_ = true;
        // No list at all is treated like an empty one and leaves a grid without rows.
        const int n = list ? list->Count() : 0;
        dg->setRowCount(n);
        // The list counts from 1 and the grid from 0, hence i - 1 for the row.
        for (int i = 1; i <= n; ++i) {
            auto line = list->Item(i);
            tol::Inventory item;
            SetCell(dg, i - 1, docKode, line->ItemNumber());
            // A line whose item is no longer in the inventory is still shown, with an empty name.
            SetCell(dg, i - 1, docNama, item.Load(rt::Variant(line->ItemNumber())) ? item.Description() : "");
            const double q = line->QuantityReceived();
            // An issue is stored with negative quantities, so -5 appears as 5. A receipt keeps its
            // sign, which lets a negative correction be seen.
            SetCell(dg, i - 1, docQty, Plain(receipt_ ? q : std::fabs(q)));
            txtTanggal->setDateTime(ToQt(line->DateReceived()));
        }
        filling_ = false;
        dg->setEditTriggers(QAbstractItemView::NoEditTriggers);
        txtNo->setReadOnly(true);
        txtTanggal->setReadOnly(true);
        cmdSave->hide();
    } catch (...) {
        // Without this reset the grid would go on ignoring what is typed after a failed load. The
        // wait cursor is taken off before the error box appears.
        filling_ = false;
        QApplication::restoreOverrideCursor();
        modError::ShowError();
        return;
    }
    QApplication::restoreOverrideCursor();
}

void StockDocForm::Display(const std::string& number) {
    LoadDocument(number);
    exec();
}

// Handles both typing and the writes of other code to the grid. The row is extended first, then a
// code is checked against the inventory, and the info line is refreshed last.
void StockDocForm::dg_CellChanged(int row, int column) {
    if (filling_) return;
    // A new row follows the last one as soon as it is typed into (the grid's new-row line).
    if (row == dg->rowCount() - 1 && !Cell(dg, row, column).empty()) dg->setRowCount(dg->rowCount() + 1);
    if (column != docKode) {
        ShowInfo();
        return;
    }
    const std::string code = Cell(dg, row, docKode);
    if (code.empty()) return;
    try {
        tol::Inventory item;
        // Set before the cells are written, because SetCell raises cellChanged again and would
        // bring the handler back into itself.
        filling_ = true;
        if (item.Load(rt::Variant(code))) {
            SetCell(dg, row, docNama, item.Description());
            // Remembers the accepted code so that a later wrong one in this row can be put back. A
            // row with no accepted code yet is emptied instead.
            dataOf_[row] = code;
        } else {
            // A code that names no item is refused: the cell keeps its old value.
            SetCell(dg, row, docKode, dataOf_.count(row) ? dataOf_[row] : std::string());
        }
        filling_ = false;
    } catch (...) {
        filling_ = false;
        modError::ShowError();
    }
    ShowInfo();
}

void StockDocForm::ShowInfo() {
    // The line is cleared first, so an empty row, an unknown code or an error leaves the bare
    // caption and not the figures of another item.
    lblMsg->setText("Info: ");
    try {
        const int row = dg->currentRow();
        if (row < 0) return;
        const std::string code = Cell(dg, row, docKode);
        tol::Inventory item;
        if (code.empty() || !item.Load(rt::Variant(code))) return;
        const double q = rt::Val(Cell(dg, row, docQty));
        const double stock = item.QuantityinStock();
        // Shows the stock as it would be after saving: with 10 in stock and 3 typed, a receipt
        // shows 13 and an issue 7. Nothing is stored here.
        const std::string text = "Info: " + item.Description() + "\nQtyAwal   : " + Plain(item.qty_awal()) +
                                 "   QtySkrang : " + Plain(stock) + (receipt_ ? "   QtyInput: " : "   QtyKeluar: ") +
                                 Plain(q) + "  QtyAkhir: " + Plain(receipt_ ? stock + q : stock - q);
        lblMsg->setText(QString::fromStdString(text));
    } catch (...) {
        // The info line is a help only.
    }
}

bool StockDocForm::Save() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text in an open cell editor is not in the cell yet; without this step the last typed
    // quantity would be missed when F3 or the button saves.
    StockFormKit::CommitEdit(dg);
    std::vector<StockDocument::Line> lines;
    for (int r = 0; r < dg->rowCount(); ++r) {
        // The new-row line below the last typed row is no line of the document.
        if (r == dg->rowCount() - 1 && r > 0 && Cell(dg, r, docKode).empty() && Cell(dg, r, docQty).empty()) break;
        lines.push_back({Cell(dg, r, docKode), Cell(dg, r, docQty)});
    }
    try {
        const std::string used = StockDocument::Save(*gAdoConnection, receipt_, txtNo->text().toStdString(),
                                                     FromQt(txtTanggal->dateTime()), lines);
        // The number really used may carry the time and a counter behind the proposed one, so the
        // box is brought up to date with it.
        txtNo->setText(QString::fromStdString(used));
    } catch (const rt::Error& e) {
        // The cursor is restored before the message, so the person does not answer the box under a
        // wait cursor.
        QApplication::restoreOverrideCursor();
        win::MsgBox("Dokumen tidak bisa disimpan !\n" + e.Description, win::vbCritical, "Error");
        return false;
    }
    QApplication::restoreOverrideCursor();
    modEtc::CloseForm(this);
    return true;
}
