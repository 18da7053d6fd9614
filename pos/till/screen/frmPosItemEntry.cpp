// The item entry of the sale screen: what an item code puts into its line of
// the bill model (price, discount, promotion), the line's amount worked out
// again, the item lists and the item search for a code that is not found.
#include <QApplication>
#include <QColor>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/TillEnd.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/ItemEntry.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/TillQueries.h"

till::ItemEntryLookup& frmPos::ItemLookup() {
    if (!mItemLookup || !mItemLookup->On(gAdoConnection))
        mItemLookup = std::make_unique<till::ItemEntryLookup>(gAdoConnection);
    return *mItemLookup;
}

void frmPos::FillItemRow(const std::string& itemNumber) {
    try {
        Db();  // raises without a connection
        const std::optional<till::ItemForEntry> item = ItemLookup().Find(itemNumber, rt::Now());
        if (!item) {
            // The search takes what the cell editor holds, nothing when it is hidden.
            const std::string typed = Text1->isVisible() ? Text1->text().toStdString() : std::string();
            DaftarStock(static_cast<int16_t>(grdItems->Col()), typed);
            return;
        }
        mBillSettings.NoteTaxable(itemNumber, item->taxable);
        // What the entry read serves the stock note shown on the way (the
        // code cell's, as the grid gets the focus), for this entry only.
        enteredNote_.emplace(rt::Trim(itemNumber), till::StockNote::Of(*item));
        struct Forget {
            decltype(enteredNote_)& note;
            ~Forget() { note.reset(); }
        } forget{enteredNote_};
        // The row, the totals and the cursor's move are painted once.
        const ui::FlexGrid::Batch batch(*grdItems);
        const int row = grdItems->Row();
        // The item's and its promotion's stored rates as the line's fraction;
        // one out of range is told once the line shows what it charges.
        const till::ItemPrice price =
            till::PriceStoredItem(itemNumber, item->retail, item->discountPercent, item->promotion);
        if (!ChangeBill([&] { mBill.EnterItem(row - 1, itemNumber, item->description, item->unit, price, mRetur); })) {
            HideEditor();
            ShowLine(row);
            grdItems->setFocus();
            return;
        }
        CalcLineAmount();
        // An item chosen from the list by description comes back to its code
        // cell first: entering it shows the item's stock note.
        if (grdItems->Col() != colKode) SetGridCell(row, colKode);
        grdItems->setFocus();
        if (gAfterChangeItemNumber == 1)
            SetGridCell(row + 1, colKode);
        else
            SetGridCell(row, colQty);
        HideEditor();
        if (!price.refusal.empty()) RefuseNumber(price.refusal);
    } catch (const std::exception& e) {
        // The bill changed whole or not at all (ChangeBill); what failed
        // after it is the row's painting, and the row stays as far as it was
        // painted.
        modError::LogError(0, e.what(), "EnterItem", "TOLVANE");
    }
}

void frmPos::CalcLineAmount() { CalcLineAmount(grdItems->Row()); }

void frmPos::CalcLineAmounts() {
    // Every line, so that a bill stored under an older rule is charged by
    // one rule throughout; one that cannot be worked out stays as stored.
    if (!mNota.ViewingPaidBill())
        for (int i = 0; i < mBill.Count(); ++i) {
            try {
                mBill.Recompute(i);
            } catch (const std::exception& e) {
                modError::LogError(0, e.what(), "CalcLineAmounts", "TOLVANE");
            }
        }
    ShowLines(1, mBill.Count());
    RecalcNota();
}

void frmPos::CalcLineAmount(int row) {
    // The cursor stays: each caller moves it where the cashier goes on.
    try {
        // A paid bill on view is shown as it was stored and charged.
        if (!mNota.ViewingPaidBill()) mBill.Recompute(row - 1);
        ShowLine(row);
    } catch (const std::exception& e) {
        // The totals below are worked out from the bill's lines all the same.
        modError::LogError(0, e.what(), "CalcLineAmount", "TOLVANE");
    }
    RecalcNota();
}

// ---- the item lists -----------------------------------------------------------------

std::string frmPos::DaftarStockSql(int16_t col, const std::string& text) {
    return TillQueries::ItemPickSql(col == colKode, text);
}

std::string frmPos::ItemListSql() { return TillQueries::ItemListSql(modSetting::GetDatabaseType()); }

void frmPos::OpenItemList(const std::string& sql) {
    if (mNota.NoBillTold()) return;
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
    TillEnd::LetEventsRun();
    grdItems->viewport()->update();
}
