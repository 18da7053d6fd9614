/*
 * Fills a four-column table with inventory items and hands its rows to LabelRun for printing. Rows
 * arrive in two ways: LoadAll and Add build the tail of a query for AppendItems, while a code
 * typed into the table reaches dg_RowEdited, which looks the item up and fills in its name and
 * price. Both ways write cells from code, so both raise filling_, the flag that keeps dg_RowEdited
 * from answering the form's own writes. Print then reads the table back, taking the tick and the
 * code of each row.
 */
#include "pos/shell/stock/frmPrintLabel.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <memory>

#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryCategories.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/LabelRun.h"
#include "pos/shell/stock/StockFormKit.h"

namespace {
// Must match the order of the header labels. RowEmpty also counts on lblKode to lblHarga being
// adjacent, as it loops from one to the other.
enum LabelCol { lblTick = 0, lblKode = 1, lblNama = 2, lblHarga = 3 };
using ui::Q;
std::string LabelText(const rt::Variant& v) { return rt::IsNull(v) ? std::string() : rt::CStr(v); }

// Without Qt::ItemIsEditable the cell can be ticked but takes no typed text. The caller owns the
// item until setItem gives it to the table.
QTableWidgetItem* Tick(bool on) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}
}  // namespace

frmPrintLabel::frmPrintLabel(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmPrintLabel");
    setWindowTitle("Print Label");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("Print Label");
    // The table and the right-hand button are placed from w. At the minimum of 640 the table is
    // 608 wide and "Keluar" runs from 474 to 624, which leaves 16 on the right.
    const int w = std::max(width(), 640);

    ui::Label(picMainSkin, "Pilihlah barang-barang yang akan dicetak labelnya", QRect(16, 34, 400, 22));
    ui::Label(picMainSkin, "Kategory:", QRect(16, 62, 70, 24));
    cbCategory = ui::Make<QComboBox>(picMainSkin, "cbCategory", QRect(90, 62, 260, 24));
    ui::Button(picMainSkin, "cmdItems0", "Load All", QRect(360, 60, 100, 28), [this] { LoadAll(); });
    ui::Button(picMainSkin, "cmdItems1", "Add", QRect(466, 60, 100, 28), [this] { Add(); });

    dg = new QTableWidget(0, 4, picMainSkin);
    dg->setObjectName("dg");
    dg->setGeometry(16, 96, w - 32, 320);
    dg->setHorizontalHeaderLabels({"", "Kode", "Nama", "Harga"});
    dg->horizontalHeader()->resizeSection(lblTick, 28);
    dg->horizontalHeader()->resizeSection(lblKode, 120);
    dg->horizontalHeader()->resizeSection(lblNama, 300);
    dg->horizontalHeader()->setStretchLastSection(true);
    dg->verticalHeader()->setDefaultSectionSize(22);
    connect(dg, &QTableWidget::cellChanged, this, &frmPrintLabel::dg_RowEdited);

    ui::Button(picMainSkin, "cmdButtons1", "C e t a k     - F4", QRect(16, 428, 150, 32), [this] {
        Print(false);
    })->setToolTip("Cetak nota sekarang.");
    ui::Button(picMainSkin, "cmdButtons2", "Barcode   - F5", QRect(172, 428, 150, 32), [this] {
        Print(true);
    })->setToolTip("Cetak nota sekarang.");
    ui::Button(picMainSkin, "cmdButtons0", "Keluar   - ESC", QRect(w - 166, 428, 150, 32), [this] {
        modEtc::CloseForm(this);
    })->setToolTip("Keluar dari program.");
    StockFormKit::CloseX(picMainSkin, this);

    // Load: one empty row and the categories, none selected.
    dg->setRowCount(1);
    // A failure here is reported but does not stop the form from opening; Load All and typed codes
    // do not use this list.
    try {
        tol::InventoryCategories cat;
        if (auto list = cat.LoadList(""))
            for (int i = 1; i <= list->Count(); ++i)
                cbCategory->addItem(Q(modString::PadRight(rt::Variant(list->Item(i)->Category()), 100)));
    } catch (...) {
        modError::ShowError();
    }
    // A combo box selects its first entry as soon as one is added. Going back to -1 makes Add do
    // nothing until a category is picked.
    cbCategory->setCurrentIndex(-1);
}

// A cell that was never created counts as empty, and so does one with only blanks. The tick is
// left out: a ticked row with no text is still empty.
bool frmPrintLabel::RowEmpty(int row) const {
    for (int c = lblKode; c <= lblHarga; ++c)
        if (dg->item(row, c) && !dg->item(row, c)->text().trimmed().isEmpty()) return false;
    return true;
}

void frmPrintLabel::AppendItems(const std::string& where, bool replace) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The three columns the labels need, read in the order of the codes
        // (`where` ends with it); a code that repeats is listed once, as the
        // item list keeps it. The codes compare without regard to case, so a
        // repeated one comes right after its first.
        ado::RecordsetPtr rs =
            gAdoConnection->Execute("SELECT [Item Number], [Description], [Retail] FROM [Inventory] " + where);
        struct Row {
            QString code, name, price;
        };
        // The result is read to its end and closed before the table is touched, so a query that
        // fails leaves the rows as they were.
        std::vector<Row> rows;
        std::string last;
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::string code = LabelText(rs->Fields(0L).Value());
            // `last` starts out blank, so without the rows.empty() test a blank code in the first
            // record would pass for a repeat and be dropped.
            if (!rows.empty() && rt::EqualsNoCase(code, last)) continue;
            const rt::Variant price = rs->Fields(2L).Value();
            // A null price becomes 0 before it is converted to currency.
            rows.push_back({Q(code), Q(LabelText(rs->Fields(1L).Value())),
                            Q(rt::CStr(rt::CCur(rt::IsNull(price) ? rt::Variant(0) : price)))});
            last = std::move(code);
        }
        rs->Close();
        filling_ = true;
        dg->setUpdatesEnabled(false);
        int at = 0;
        if (replace) {
            dg->setRowCount(0);
        } else {
            // An empty last row takes the first item; a typed row is kept.
            at = dg->rowCount();
            if (at > 0 && RowEmpty(at - 1)) --at;
        }
        // With 3 rows, the last one empty, 5 items give at = 2 and 7 rows, and the items fill rows
        // 2 to 6. Had the last row been typed in, at would be 3 and the table would grow to 8.
        // This call stays ahead of the signal blocker, or the view would not hear of the new rows.
        dg->setRowCount(at + static_cast<int>(rows.size()));
        {
            // The view learns of the new rows once, from the row count and the
            // repaint below, not from each of their cells.
            const QSignalBlocker quiet(dg->model());
            // One ticked cell serves as the pattern. The table owns the clones, and the pattern
            // itself is freed at the end of the block.
            std::unique_ptr<QTableWidgetItem> ticked(Tick(true));
            for (const Row& r : rows) {
                dg->setItem(at, lblTick, ticked->clone());
                dg->setItem(at, lblKode, new QTableWidgetItem(r.code));
                dg->setItem(at, lblNama, new QTableWidgetItem(r.name));
                dg->setItem(at, lblHarga, new QTableWidgetItem(r.price));
                ++at;
            }
        }
        dg->setUpdatesEnabled(true);
        dg->viewport()->update();
        filling_ = false;
    } catch (...) {
        // Undoes whatever may have been switched on before the throw. The wait cursor goes before
        // the message appears, and each override needs exactly one restore.
        dg->setUpdatesEnabled(true);
        filling_ = false;
        QApplication::restoreOverrideCursor();
        modError::ShowError();
        return;
    }
    QApplication::restoreOverrideCursor();
}

void frmPrintLabel::LoadAll() { AppendItems(" order by [item number]", true); }

void frmPrintLabel::Add() {
    if (cbCategory->currentIndex() < 0) return;
    // The entry is the name filled to 100 characters; the items carry the name itself.
    const std::string name = rt::Trim(cbCategory->currentText().toStdString());
    AppendItems(" where category=" + tol::SqlQuote(name) + " order by [item number]", false);
}

void frmPrintLabel::dg_RowEdited(int row, int column) {
    // Ticking a box or editing a name or price by hand also raises cellChanged; just a changed
    // code starts a lookup.
    if (filling_ || column != lblKode) return;
    if (row == dg->rowCount() - 1) {
        filling_ = true;
        // A code typed in row 0 of a one-row table makes it two rows.
        dg->setRowCount(row + 2);  // the new-row line below the typed row
        filling_ = false;
    }
    const std::string code = dg->item(row, lblKode) ? dg->item(row, lblKode)->text().toStdString() : std::string();
    tol::Inventory item;
    // A code that does not load ends the work here, with the new-row line already in place.
    if (!item.Load(rt::Variant(code))) return;
    filling_ = true;
    dg->setItem(row, lblNama, new QTableWidgetItem(Q(item.Description())));
    dg->setItem(row, lblHarga, new QTableWidgetItem(Q(rt::Format(rt::Variant(item.Retail()), "General Number"))));
    // A row typed by hand starts unticked, unlike the loaded ones. A tick cell that is already
    // there keeps its state.
    if (!dg->item(row, lblTick)) dg->setItem(row, lblTick, Tick(false));
    filling_ = false;
}

void frmPrintLabel::Print(bool barcode) {
    try {
        std::vector<LabelRun::Row> rows;
        for (int r = 0; r < dg->rowCount(); ++r) {
            const bool tick = dg->item(r, lblTick) && dg->item(r, lblTick)->checkState() == Qt::Checked;
            // Every row is passed on, ticked or not. The new-row line has no cells yet, so it goes
            // as unticked with a blank code.
            rows.push_back({tick, dg->item(r, lblKode) ? dg->item(r, lblKode)->text().toStdString() : std::string()});
        }
        LabelRun::Print(rows, barcode);
    } catch (...) {
        modError::ShowError();
    }
}
