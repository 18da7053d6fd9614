// The item grid of the sale screen and its cell editor: starting, committing
// and dropping an edit, Enter and Delete on the grid, the quantity key "/",
// the stock note of the current item, the item lists and the item search.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/TillDb.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/modNota.h"

namespace {

using ui::kYellow;

std::string GridText(const ui::FlexGrid* g, int row, int col) { return g->TextMatrix(row, col).toStdString(); }

// The upper bound of every text that begins with prefix, for a prefix match
// by range that takes the typed text literally (no character of it is a
// wildcard) and compares as the column does, without regard to case.
std::string PrefixEnd(const std::string& prefix) { return prefix + "\xF4\x8F\xBF\xBF"; }

}  // namespace

// ---- the item lists -----------------------------------------------------------------

std::string frmPos::DaftarStockSql(int16_t col, const std::string& text) {
    const bool byCode = col == colKode;
    std::string sql = byCode ? "select [Item Number],[Description],[Unit of measure] from Inventory"
                             : "select [Description],[Item Number],[Unit of measure] from inventory";
    if (text.empty()) return sql;  // every item, "NON STOCK" ones too
    const char* column = byCode ? "[Item Number]" : "[Description]";
    // The prefix first: the class test then runs only for the items that
    // begin with it, not for every item of the table.
    return sql + " where " + column + ">=" + tol::SqlQuote(text) + " and " + column + "<" +
           tol::SqlQuote(PrefixEnd(text)) + " and ucase(iif(isnull(Class),'',Class))<>'NON STOCK'";
}

std::string frmPos::ItemListSql() {
    switch (modSetting::GetDatabaseType()) {
        case 0:
            return "SELECT [Item Number],[Description],[Unit Of Measure] from Inventory Where ucase([Class])<>'NON "
                   "STOCK' order by [Item Number]";
        case 1:
            return "Select [Item Number],[Description],[Unit Of Measure] from inventory where [Class]<>'NON STOCK'";
        default:
            return "Select [Item Number],[Description],[Unit Of Measure] from inventory where ucase([Class])<>'NON "
                   "STOCK'";
    }
}

void frmPos::OpenItemList(const std::string& sql) {
    if (txtNo->text().isEmpty()) return;
    if (txtRoomCode->text().isEmpty()) {
        win::MsgBox("Tekan tombol buat nota - F2.", win::vbExclamation);
        return;
    }
    LOV = std::make_unique<c_Lov>();
    LOV->ConnectionString = gAdoConnection ? gAdoConnection->ConnectionString() : "";
    LOV->RecordSource = sql;
    LOV->FetchColumnSetup = [this](QWidget* buddy, const std::string& field, long& width) {
        if (buddy == Text1 && field == "Description") width = 30;
    };
    LOV->AfterListClose = [this](QWidget* buddy, const LovResults& r) {
        if (buddy != Text1) return;
        const rt::Variant v = r.Exists("Item Number") ? r.Item("Item Number") : rt::Variant();
        ItemChosen(rt::IsNull(v) || rt::IsEmpty(v) ? "" : rt::CStr(v));
    };
    LOV->OpenList(Text1);
}

void frmPos::cmdLovStock_Click() {
    try {
        OpenItemList(ItemListSql());
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "cmdLovStock_Click", "TOLVANE");
    }
}

void frmPos::DaftarStock(int16_t col, const std::string& text) {
    try {
        OpenItemList(DaftarStockSql(col, text));
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "DaftarStock", "TOLVANE");
    }
}

void frmPos::ItemChosen(const std::string& itemNumber) {
    FillItemRow(itemNumber);
    grdItems->setFocus();
    QApplication::processEvents();
    grdItems->viewport()->update();
}

// ---- the current cell and the stock note ------------------------------------------------

void frmPos::grdItems_EnterCell(int row, int col) {
    try {
        grdItems->setCellBackColor(row, col, kYellow);
        if (col >= colHarga) return;
        if (col != colKode) {
            cmdLovStock->hide();
            return;
        }
        const QRect cell = grdItems->CellRect();
        cmdLovStock->setGeometry(cell.right() + 1, cell.top(), cmdLovStock->width(), cell.height());
        cmdLovStock->show();
        cmdLovStock->raise();
        ShowStockNote(rt::Trim(GridText(grdItems, row, colKode)));
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "EnterCell", "TOLVANE");
    }
}

void frmPos::grdItems_LeaveCell(int row, int col) { grdItems->setCellBackColor(row, col, palette().base().color()); }

void frmPos::ShowStockNote(const std::string& itemNumber) {
    float stock = 0;
    std::string note;
    if (!itemNumber.empty()) {
        tol::Inventory item;
        if (item.Load(rt::Variant(itemNumber), true)) stock = item.QuantityinStock();
        if (const auto promo = ActivePromotion(itemNumber)) {
            const int category = rt::IsNumeric(promo->category) ? rt::CInt(promo->category) : 0;
            if (category == 1) note = " Promo Regular";
            else if (category == 2) note = " Promo Extra Qty";
            else if (category == 3) note = " Promo Range Qty";
        }
    }
    // The quantity on the bills that stand on occupied tables.
    double ordered = 0;
    modSQL::SQLINTO("select sum(quantity) from [invoice lineitems] where [item number]=" + tol::SqlQuote(itemNumber) +
                        " and [invoice number] in (select nota from [fb room] where status=1)",
                    {{0, ordered}});
    std::string text = "Sisa  Qty. " + rt::CStr(rt::Variant(stock));
    if (ordered > 0) text += "\nOrder Qty. " + rt::CStr(rt::Variant(ordered));
    text += "\nCalc Qty.  " + rt::CStr(rt::Variant(static_cast<double>(stock) - ordered));
    if (!note.empty()) text += "\n" + note;
    lblMsg->setText(QString::fromStdString(text));
}

// ---- starting, committing and dropping an edit ------------------------------------------

void frmPos::ShowEditor(const QString& text, bool selectAll) {
    const QRect cell = grdItems->CellRect();
    Text1->setGeometry(cell);
    const int row = grdItems->Row(), col = grdItems->Col();
    Text1->setStyleSheet(QString("QLineEdit { background: %1; color: %2; }")
                             .arg(grdItems->CellBackColor(row, col).name(), grdItems->CellForeColor(row, col).name()));
    Text1->setText(text);
    if (selectAll) Text1->selectAll();
    else Text1->setCursorPosition(text.size());
    Text1->show();
    Text1->raise();
    Text1->setFocus();
}

void frmPos::HideEditor() {
    editorClosing_ = true;
    Text1->clear();
    Text1->hide();
    cmdLovStock->hide();
    editorClosing_ = false;
}

void frmPos::grdItems_KeyPress(QKeyEvent* event) {
    try {
        const QString typed = event->text();
        if (typed.isEmpty()) return;
        const char16_t c = typed.at(0).unicode();
        if (!(c == '/' || c == '-' || c == '%' || (c >= 48 && c <= 90) || c >= 96)) return;
        const int row = grdItems->Row(), col = grdItems->Col();
        if (c == '/') {
            const win::InputBoxResult answer = win::InputBoxEx("Enter Qty");
            if (answer.cancelled) return;
            const rt::Exact qty = rt::Exact::val(answer.text);
            if (qty.isZero()) return;
            mBill.SetQuantity(row - 1, qty);
            CalcLineAmount();
            return;
        }
        const QPoint mouse = grdItems->viewport()->mapFromGlobal(QCursor::pos());
        if (grdItems->viewport()->rect().contains(mouse) && grdItems->columnAt(mouse.x()) == colLine) return;
        if ((col == colHarga && !gAllowChangePrice) || (col == colDiscPrc && !gAllowChangeDiscItem) ||
            col >= colJumlah)
            return;
        ShowEditor(typed.left(1), false);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "Keypress", "TOLVANE");
    }
}

void frmPos::grdItems_DblClick() {
    const int col = grdItems->Col();
    if (col >= colHarga || col <= colLine) return;
    ShowEditor(grdItems->TextMatrix(grdItems->Row(), col), true);
}

void frmPos::Text1_KeyDown(QKeyEvent* event) {
    try {
        if (rt::Trim(Text1->text().toStdString()).empty()) {
            SetGridCell(1, colKode);
            HideEditor();
            grdItems->setFocus();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) CommitCell();
        else if (event->key() == Qt::Key_Escape) HideEditor();
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

void frmPos::Text1_LostFocus() {
    if (editorClosing_ || !Text1->isVisible()) return;
    HideEditor();
    if (grdItems->isEnabled()) grdItems->setFocus();
}

void frmPos::CommitCell() {
    try {
        const int row = grdItems->Row(), col = grdItems->Col();
        std::string text = Text1->text().toStdString();
        switch (col) {
            case colKode:
                FillItemRow(text);
                break;
            case colNama:
                SetDescription(text);
                break;
            case colQty:
            case colHarga:
            case colDisc:
            case colDiscPrc: {
                rt::Exact typed = rt::Exact::val(text);
                // A return note takes its quantities and prices negative.
                if (mRetur && typed > rt::Exact()) typed = -typed;
                if (col == colQty) mBill.SetQuantity(row - 1, typed);
                else if (col == colHarga) mBill.SetPrice(row - 1, typed.toCurrency());
                else if (col == colDiscPrc) mBill.SetRate(row - 1, typed);
                // A discount amount typed is worked out again from the rate.
                CalcLineAmount();
                if (row + 1 >= GridRows) rt::Raise(381, "Subscript out of range");
                // The editor goes first: the next row's code cell then keeps
                // the pick button that entering it shows.
                HideEditor();
                SetGridCell(row + 1, colKode);
                grdItems->setFocus();
                break;
            }
            default:
                HideEditor();
                if (col == colSatuan) mBill.SetUnit(row - 1, text);
                else if (col == colLine) mBill.SetLineNumber(row - 1, static_cast<int32_t>(rt::Val(text)));
                grdItems->setTextMatrix(row, col, QString::fromStdString(text));
                grdItems->setFocus();
                break;
        }
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "", "TOLVANE");
    }
}

void frmPos::SetDescription(const std::string& text) {
    if (text.empty()) return;
    const int row = grdItems->Row();
    if (rt::Trim(mBill.Line(row - 1).item) == "999") {
        mBill.SetDescription(row - 1, text);
        grdItems->setTextMatrix(row, colNama, QString::fromStdString(text));
        HideEditor();
        grdItems->setFocus();
        return;
    }
    DaftarStock(colNama, text);
}

void frmPos::MoveNextCell() {
    try {
        const int row = grdItems->Row(), col = grdItems->Col();
        if (mBill.Line(row - 1).item.empty()) {
            cmdLovStock->hide();
            return;
        }
        if (col == colQty) {
            if (row + 1 < GridRows) SetGridCell(row + 1, colKode);
        } else if (col == colKode || col == colNama) {
            SetGridCell(row, col + 1);
        }
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

// ---- deleting a line ----------------------------------------------------------------------

void frmPos::DeleteItemRow() {
    try {
        const int row = grdItems->Row();
        const int32_t line = mBill.Line(row - 1).lineNumber;
        if (line != 0) {
            // A stored line goes from the database at once, behind the
            // password, and only from an open bill still as it was loaded.
            if (!modPOS::CheckAdminPassword()) return;
            try {
                mLoaded = modNota::DeleteLine(Db(), GetNotaNo(), line, mLoaded);
            } catch (const BillStamp::BillChanged&) {
                BillChangedElsewhere();
                return;
            } catch (const modNota::SaveFailed& f) {
                if (f.Number != 0) modError::LogError(f.Number, f.Description, f.Procedure, "TOLVANE");
                win::MsgBox(f.Description + "\nBaris tidak dihapus.", win::vbExclamation);
                return;
            }
        }
        RemoveGridRow();
        RecalcNota();
        HideEditor();
        grdItems->setFocus();
    } catch (const rt::Error&) {
    }
}

void frmPos::RemoveGridRow() {
    Text1->clear();
    const int row = grdItems->Row();
    const int last = static_cast<int>(mBill.Lines().size());
    mBill.Remove(row - 1);
    ShowLines(row, last);
}
