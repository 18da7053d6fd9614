// Item prices, line discounts and promotions on the sale screen: what an
// item code puts into its row, and the line's discount and amount.
#include <QColor>

#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/screen/frmPos.h"

std::optional<till::Promotion> frmPos::ActivePromotion(const std::string& itemNumber) {
    // Active from Date_From to Date_To, both included, at the present moment.
    const ado::RecordsetPtr rs = Db().Execute(
        "SELECT a.* FROM [Promosi_Disc] a INNER JOIN [Promosi_Item] b ON a.[Promosi_Code]=b.[Promosi_Code] "
        "WHERE b.[Item Number]=" +
        tol::SqlQuote(itemNumber) + " AND " + tol::SqlLiteral(rt::Variant(rt::Now()), tol::ColType::Date) +
        " BETWEEN a.[Date_From] AND a.[Date_To]");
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
        tol::Inventory item;
        if (!item.Load(rt::Variant(itemNumber), true)) {
            DaftarStock(static_cast<int16_t>(grdItems->Col()), Text1->text().toStdString());
            return;
        }
        const int row = grdItems->Row();
        const float typed = static_cast<float>(rt::Val(grdItems->TextMatrix(row, colQty).toStdString()));
        const int32_t qty = typed == 0 ? (mRetur ? -1 : 1) : rt::CLng(rt::Variant(typed));
        // The item's own discount is a percent; the line's rate a fraction.
        const till::ItemPrice price = till::PriceItem(item.Retail().toDouble(),
                                                      till::RateFraction(item.DiscountPercent()),
                                                      ActivePromotion(itemNumber));
        WriteItemRow(itemNumber, item.Description(), qty, item.UnitofMeasure(), price.rate, price.price, price.promo);
        grdItems->setFocus();
        if (gAfterChangeItemNumber == 1) SetGridCell(row + 1, colKode);
        else SetGridCell(row, colQty);
        HideEditor();
    } catch (const std::exception&) {
        // The row stays as far as it was written.
    }
}

void frmPos::WriteItemRow(const std::string& itemNumber, const std::string& description, int32_t qty,
                          const std::string& unit, float rate, double price, const std::string& promo) {
    const int row = grdItems->Row();
    auto put = [&](int col, const std::string& text) { grdItems->setTextMatrix(row, col, QString::fromStdString(text)); };
    put(colKode, itemNumber);
    put(colNama, modString::StripControlChars(description));
    put(colQty, std::to_string(qty));
    put(colSatuan, unit);
    put(colHarga, modString::PadLeft(rt::Variant(static_cast<float>(price)), 15));
    // Two decimals: a rate of 100 or more shows as "*****", which reads as 0.
    put(colDiscPrc, modString::PadLeft(rt::Variant(rt::Format(rt::Variant(rate), "0.00")), 5));
    put(colPromo, modString::PadLeft(rt::Variant(promo), 50));
    CalcLineAmount();
}

void frmPos::ReadAmountFormat() { amountFormat_ = modSetting::GetFormatNumeric(); }

void frmPos::CalcLineAmount() {
    try {
        const int row = grdItems->Row();
        auto cell = [&](int col) { return grdItems->TextMatrix(row, col).toStdString(); };
        const till::LineAmount line = till::CalcLine(cell(colQty), cell(colHarga), cell(colDiscPrc), cell(colPromo));
        grdItems->setCellForeColor(row, colKode, line.promotion ? QColor(Qt::red) : QColor(Qt::black));
        SetGridCell(row, colKode);
        grdItems->setTextMatrix(row, colDisc,
                                QString::fromStdString(modString::PadLeft(rt::Variant(rt::CStr(rt::Variant(line.discount))), 15)));
        grdItems->setTextMatrix(row, colDiscPrc,
                                QString::fromStdString(modString::PadLeft(rt::Variant(rt::CStr(rt::Variant(line.rate))), 15)));
        grdItems->setTextMatrix(row, colJumlah,
                                QString::fromStdString(rt::Format(rt::Variant(line.amount), amountFormat_)));
    } catch (const std::exception&) {
    }
    RecalcNota();
}
