// Item prices, line discounts and promotions on the sale screen: what an
// item code puts into its row, and the line's discount and amount.
#include <QColor>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/ItemEntry.h"
#include "pos/till/store/TillDb.h"

std::optional<till::Promotion> frmPos::ActivePromotion(const std::string& itemNumber) {
    // Active from Date_From to Date_To, both included, at the present moment.
    const ado::RecordsetPtr rs = Db().Execute(
        "SELECT a.* FROM [Promosi_Disc] a INNER JOIN [Promosi_Item] b ON a.[Promosi_Code]=b.[Promosi_Code] "
        "WHERE b.[Item Number]=" +
        tol::SqlQuote(itemNumber) + " AND " + tol::SqlLiteral(rt::Variant(rt::Now()), tol::ColType::Date) +
        " BETWEEN a.[Date_From] AND a.[Date_To]");
    // Only the first row is read, however many promotions match; no match gives nullopt, not an
    // empty promotion.
    if (!rs || rs->EOF_()) return std::nullopt;
    till::Promotion p;
    p.category = (*rs)["Category"];
    p.tipe = (*rs)["Tipe"];
    p.nilai = (*rs)["nilai"];
    p.qty = (*rs)["qty"];
    const rt::Variant code = (*rs)["Promosi_Code"];
    p.code = rt::IsNull(code) ? "" : rt::CStr(code);
    return p;
}

void frmPos::FillItemRow(const std::string& itemNumber) {
    try {
        Db();  // raises without a connection
        // The lookup is kept between entries and built anew only when gAdoConnection is no longer
        // the connection it works on.
        if (!mItemLookup || !mItemLookup->On(gAdoConnection))
            mItemLookup = std::make_unique<till::ItemEntryLookup>(gAdoConnection);
        const std::optional<till::ItemForEntry> item = mItemLookup->Find(itemNumber, rt::Now());
        // An unknown code leaves the bill line untouched and opens the item list; the choice comes
        // back through ItemChosen, which calls this method again.
        if (!item) {
            DaftarStock(static_cast<int16_t>(grdItems->Col()), Text1->text().toStdString());
            return;
        }
        const int row = grdItems->Row();
        // The item's own discount is a percent; the line's rate a fraction.
        const till::ItemPrice price =
            till::PriceItem(item->retail, till::RateFraction(item->discountPercent), item->promotion);
        mBill.EnterItem(row - 1, itemNumber, item->description, item->unit, price, mRetur);
        // Must run before the cursor moves on: it takes its row from the grid and leaves the
        // cursor on that row's code cell.
        CalcLineAmount();
        grdItems->setFocus();
        if (gAfterChangeItemNumber == 1) SetGridCell(row + 1, colKode);
        else SetGridCell(row, colQty);
        HideEditor();
    } catch (const std::exception&) {
        // The row stays as far as it was written.
    }
}

// Kept in a field so that ShowLine need not read the setting for each amount; TambahNota renews it
// when a new bill opens.
void frmPos::ReadAmountFormat() { amountFormat_ = modSetting::GetFormatNumeric(); }

void frmPos::ShowLine(int row) {
    const till::BillLine& l = mBill.Line(row - 1);
    auto put = [&](int col, const std::string& text) {
        const QString q = QString::fromStdString(text);
        if (grdItems->TextMatrix(row, col) != q) grdItems->setTextMatrix(row, col, q);
    };
    auto padded = [](const rt::Variant& v) { return modString::PadLeft(rt::Variant(rt::CStr(v)), 15); };
    // A row that holds nothing shows empty.
    const bool blank = l.item.empty() && l.qty.isZero() && l.price.raw == 0 && l.rate.isZero();
    put(colLine, l.lineNumber ? std::to_string(l.lineNumber) : "");
    put(colKode, l.item);
    put(colNama, l.description);
    // A line with an item but a zero quantity is not blank, so its figures are still shown.
    put(colQty, blank ? "" : l.qty.text());
    put(colSatuan, l.unit);
    put(colHarga, blank ? "" : padded(rt::Variant(l.price)));
    put(colDisc, blank ? "" : padded(rt::Variant(l.discount)));
    put(colDiscPrc, blank ? "" : modString::PadLeft(rt::Variant(l.rate.text()), 15));
    put(colJumlah, blank ? "" : rt::Format(rt::Variant(l.amount), amountFormat_));
    put(colPromo, l.promo);
    const QColor code = l.promotion ? QColor(Qt::red) : QColor(Qt::black);
    if (grdItems->CellForeColor(row, colKode) != code) grdItems->setCellForeColor(row, colKode, code);
}

// Both ends are included, but painting stops at row GridRows - 1. An empty bill asks for 1 to 0
// and paints nothing.
void frmPos::ShowLines(int from, int to) {
    for (int row = from; row <= to && row < GridRows; ++row) ShowLine(row);
}

void frmPos::CalcLineAmount() {
    try {
        const int row = grdItems->Row();
        mBill.Recompute(row - 1);
        ShowLine(row);
        SetGridCell(row, colKode);
    } catch (const std::exception&) {
    }
    // Outside the try, so the totals are renewed even when the line could not be recomputed.
    RecalcNota();
}
