// The item grid of the sale screen and its cell editor: the keys that start,
// commit and drop an edit, Enter and Delete on the grid, the quantity key
// "/", and the stock note of the current item. What is typed goes to the
// bill model or to the item entry.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

#include "core/framework/SharedConnection.h"
#include "platform/ado/ColumnRanges.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/ItemEntry.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/modNota.h"

namespace {

using ui::kYellow;

std::string GridText(const ui::FlexGrid* g, int row, int col) { return g->TextMatrix(row, col).toStdString(); }

const char* const kNominalLineRate =
    "Discount baris ini dari promosi potongan harga per unit: Disc%-nya tidak bisa diubah.";

// A quantity typed for a line: a line of 0 would charge one unit, so 0 is
// refused (a line goes with Delete).
till::Typed<rt::Exact> TypedLineQuantity(const std::string& text) {
    till::Typed<rt::Exact> qty = till::TypedQuantity(text);
    if (qty.Taken() && qty.value.isZero()) qty.refusal = "Qty tidak boleh 0.";
    return qty;
}

}  // namespace

// ---- the current cell and the stock note ------------------------------------------------

void frmPos::grdItems_EnterCell(int row, int col) {
    try {
        grdItems->setCellBackColor(row, col, kYellow);
        if (col >= colHarga) return;
        if (col != colKode) {
            cmdLovStock->hide();
            return;
        }
        // Inside the code cell, against its right edge: the description beside it stays readable.
        // While an item is entered the cursor only passes code cells, and
        // the entry hides the button at its end: it is not put up for that.
        if (!enteredNote_) {
            const QRect cell = grdItems->CellRect();
            cmdLovStock->setGeometry(cell.right() + 1 - cmdLovStock->width(), cell.top(), cmdLovStock->width(),
                                     cell.height());
            cmdLovStock->show();
            cmdLovStock->raise();
        }
        ShowStockNote(rt::Trim(GridText(grdItems, row, colKode)));
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "EnterCell", "TOLVANE");
    }
}

void frmPos::grdItems_LeaveCell(int row, int col) { grdItems->setCellBackColor(row, col, palette().base().color()); }

void frmPos::ShowStockNote(const std::string& itemNumber) {
    // A view of the item's stock, never a command: it is read only on a
    // session that stands as it is (not lost, no commit in doubt), so that
    // it neither opens the connection again nor learns a command's outcome
    // in that command's place. When it cannot be read the cell shows none
    // (no figures of 0 for an item that may have stock); the log keeps why,
    // and the cashier is not stopped: a command that moved the cursor here
    // has told its own outcome.
    const auto read = [&] {
        if (enteredNote_ && enteredNote_->first == itemNumber) return enteredNote_->second;
        // An empty code cell, and a screen with no bill (emptied after a
        // command, which has told its outcome), read nothing.
        till::StockNote none;
        if (itemNumber.empty() || mNota.State() == StateNone) return none;
        if (!gAdoConnection || !gAdoConnection->provider().live())
            throw rt::Error(ado::dbErrFail, "Catatan stok barang " + itemNumber +
                                                " tidak dibaca: hubungan ke server database terputus, atau hasil "
                                                "perintah sebelumnya belum diketahui.");
        if (const auto item = ItemLookup().Find(itemNumber, rt::Now())) return till::StockNote::Of(*item);
        // A code that is no item's: what stands on open bills under it all the same.
        if (!mOpenBillQty || !mOpenBillQty->On(gAdoConnection))
            mOpenBillQty = std::make_unique<till::OpenBillQuantity>(gAdoConnection);
        none.ordered = mOpenBillQty->Of(itemNumber);
        return none;
    };
    std::string text;  // none when the note cannot be read
    try {
        text = read().Text();
    } catch (const std::exception& e) {
        modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "ShowStockNote", "TOLVANE");
    }
    lblMsg->setText(QString::fromStdString(text));
}

// ---- starting, committing and dropping an edit ------------------------------------------

void frmPos::grdItems_KeyPress(QKeyEvent* event) {
    try {
        const QString typed = event->text();
        // A key with Ctrl is a command of the screen (Ctrl+P), never typed into a cell.
        if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier)) return;
        const char16_t c = typed.at(0).unicode();
        if (!(c == '/' || c == '-' || c == '%' || (c >= 48 && c <= 90) || c >= 96)) return;
        // No line is typed where no bill is open.
        if (mNota.NoBillTold()) return;
        const int row = grdItems->Row(), col = grdItems->Col();
        if (c == '/') {
            const win::InputBoxResult answer = win::InputBoxEx("Enter Qty");
            if (answer.cancelled) return;
            // An empty answer changes nothing.
            if (rt::Trim(answer.text).empty()) return;
            const till::Typed<rt::Exact> qty = TypedLineQuantity(answer.text);
            if (!qty.Taken()) {
                RefuseNumber(qty.refusal);
                return;
            }
            if (!ChangeBill([&] { mBill.SetQuantity(row - 1, qty.value); })) return;
            CalcLineAmount();
            SetGridCell(row, colKode);
            return;
        }
        const QPoint mouse = grdItems->viewport()->mapFromGlobal(QCursor::pos());
        if (grdItems->viewport()->rect().contains(mouse) && grdItems->columnAt(mouse.x()) == colLine) return;
        if ((col == colHarga && !gAllowChangePrice) || (col == colDiscPrc && !gAllowChangeDiscItem) || col >= colJumlah)
            return;
        ShowEditor(typed.left(1), false);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "Keypress", "TOLVANE");
    }
}

void frmPos::grdItems_DblClick() {
    const int col = grdItems->Col();
    if (col >= colHarga || col <= colLine || mNota.NoBillTold()) return;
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
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            CommitCell();
        else if (event->key() == Qt::Key_Escape)
            HideEditor();
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

void frmPos::Text1_LostFocus() {
    if (editorClosing_ || !Text1->isVisible()) return;
    LeaveEditor();
    if (grdItems->isEnabled()) grdItems->setFocus();
}

void frmPos::LeaveEditor() {
    if (!Text1->isVisible()) return;
    if (IsNumberCol(editCol_))
        TakeEditedNumber();
    else
        HideEditor();
}

bool frmPos::IsNumberCol(int col) { return col == colQty || col == colHarga || col == colDisc || col == colDiscPrc; }

bool frmPos::TakeEditedNumber() {
    if (!Text1->isVisible() || !IsNumberCol(editCol_)) return true;
    const int row = editRow_, col = editCol_;
    const std::string text = Text1->text().toStdString();
    // The editor goes first: the box that tells a refusal takes the focus
    // from it, and the cell then shows the line as the bill keeps it.
    const bool hadFocus = Text1->hasFocus();
    HideEditor();
    if (hadFocus && grdItems->isEnabled()) grdItems->setFocus();
    try {
        // An emptied cell is no number typed: the line stays as it is.
        if (rt::Trim(text).empty() || !TakeCellNumber(row, col, text)) {
            ShowLine(row);
            return rt::Trim(text).empty();
        }
        // A discount amount typed is worked out again from the rate.
        CalcLineAmount(row);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "TakeEditedNumber", "TOLVANE");
    }
    return true;
}

bool frmPos::TakeTyped() {
    // A number typed over the bill's in the number box only asks to open
    // that bill (a double click): the command acts on the bill's own, which
    // the box shows again.
    if (mNota.State() != StateNone) ShowNotaNo();
    // A code refused by a No to the customer check stops the command.
    if (!mCustomerBox->TakeCustomer()) return false;
    return TakeEditedNumber() && RecalcNota();
}

void frmPos::CommitCell() {
    try {
        const int row = grdItems->Row(), col = grdItems->Col();
        std::string text = Text1->text().toStdString();
        if (!TakeEditedText(text)) return;
        switch (col) {
        case colKode: FillItemRow(text); break;
        case colNama: SetDescription(text); break;
        case colQty:
        case colHarga:
        case colDisc:
        case colDiscPrc: {
            if (!TakeEditedNumber()) {
                // Refused: the cell shows the line as the bill keeps it, and the cursor stays.
                grdItems->setFocus();
                break;
            }
            // The editor is gone: the next row's code cell keeps the pick
            // button that entering it shows.
            SetGridCell(row + 1, colKode);
            grdItems->setFocus();
            break;
        }
        default:
            HideEditor();
            if (col == colSatuan) {
                mBill.SetUnit(row - 1, text);
                ShowLine(row);
            } else {
                if (col == colLine) mBill.SetLineNumber(row - 1, rt::CLng(rt::Variant(rt::Val(text))));
                grdItems->setTextMatrix(row, col, QString::fromStdString(text));  // as typed
            }
            grdItems->setFocus();
            break;
        }
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "", "TOLVANE");
    }
}

bool frmPos::StorableBill(const till::Bill& bill) {
    const auto held = [](rt::Currency amount) { return ado::ExactlyStorable(amount); };
    for (int i = 0; i < bill.Count(); ++i) {
        const till::BillLine& l = bill.Line(i);
        if (!held(l.price) || !held(l.discount) || !held(l.amount)) return false;
    }
    try {
        const till::BillTotals t = bill.Totals();
        return held(t.subTotal) && held(t.discount) && held(t.service) && held(t.tax) && held(t.total);
    } catch (const rt::Error& e) {
        if (e.Number != rt::errOverflow) throw;
        return false;
    }
}

bool frmPos::TryChangeBill(const std::function<void()>& change) {
    const till::Bill before = mBill;
    try {
        change();
        if (StorableBill(mBill)) return true;
    } catch (const rt::Error& e) {
        if (e.Number != rt::errOverflow) throw;
    }
    mBill = before;
    return false;
}

bool frmPos::ChangeBill(const std::function<void()>& change) {
    if (TryChangeBill(change)) return true;
    RefuseNumber(till::kBillTooLarge);
    return false;
}

bool frmPos::TakeCellNumber(int row, int col, const std::string& text) {
    // A return note takes its quantities and prices negative.
    const auto signedForNote = [this](auto v) { return mRetur && v > decltype(v)() ? -v : v; };
    if (col == colHarga) {
        const till::Typed<rt::Currency> price = till::TypedStoredAmount(text);
        if (!price.Taken()) {
            RefuseNumber(price.refusal);
            return false;
        }
        return ChangeBill([&] { mBill.SetPrice(row - 1, signedForNote(price.value)); });
    }
    // The Disc% cell reads a rate as every rate box does: 1 or more a
    // percent, below 1 a fraction, past 100 % refused.
    const till::Typed<rt::Exact> typed = col == colQty       ? TypedLineQuantity(text)
                                         : col == colDiscPrc ? till::TypedPercent(text, "Discount")
                                                             : till::TypedRate(text);
    if (!typed.Taken()) {
        RefuseNumber(typed.refusal);
        return false;
    }
    if (col == colQty) return ChangeBill([&] { mBill.SetQuantity(row - 1, signedForNote(typed.value)); });
    if (col == colDiscPrc) {
        // A Regular Nominal promotion's line takes the promotion's amount off
        // each unit: its Disc% only shows that, and no other rate is charged.
        const till::BillLine& line = mBill.Line(row - 1);
        if (till::NominalOffEachUnit(line.promo) && signedForNote(typed.value) != line.rate) {
            RefuseNumber(kNominalLineRate);
            return false;
        }
        return ChangeBill([&] { mBill.SetRate(row - 1, signedForNote(typed.value)); });
    }
    return true;
}

void frmPos::SetDescription(const std::string& text) {
    if (text.empty()) return;
    const int row = grdItems->Row();
    if (rt::Trim(mBill.Line(row - 1).item) == "999") {
        mBill.SetDescription(row - 1, text);
        ShowLine(row);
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
            SetGridCell(row + 1, colKode);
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
                mNota.Rewritten(modNota::DeleteLine(Db(), mNota.Number(), line, mNota.Loaded()));
            } catch (const BillStamp::BillChanged&) {
                BillChangedElsewhere();
                return;
            } catch (const modNota::SaveFailed& f) {
                TellNotStored(f, "Baris tidak dihapus.", false);
                DropBillClosedElsewhere();
                return;
            }
        }
        RemoveGridRow();
        RecalcNota();
        HideEditor();
        grdItems->setFocus();
        // The line after it has come up into the cursor's cell: the cell
        // shows it as the cursor entering it does (its stock note, the code
        // cell's list button), not the deleted line.
        grdItems_EnterCell(grdItems->Row(), grdItems->Col());
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

void frmPos::RemoveGridRow() {
    Text1->clear();
    const int row = grdItems->Row();
    const int last = static_cast<int>(mBill.Lines().size());
    mBill.Remove(row - 1);
    ShowLines(row, last);
}
