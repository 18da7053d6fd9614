#include "pos/till/store/ItemEntry.h"

#include "core/framework/RowAccess.h"
#include "core/framework/SqlQuote.h"
#include "platform/runtime/Conversions.h"

namespace till {

std::string ItemForEntrySql(const std::string& itemNumber, const rt::DateTime& now) {
    return "SELECT i.[Description], i.[Unit of Measure], i.[Retail], i.[Discount Percent], a.[Category], a.[Tipe], "
           "a.[nilai], a.[qty], a.[Promosi_Code] FROM [Inventory] i LEFT JOIN ([Promosi_Item] b INNER JOIN "
           "[Promosi_Disc] a ON a.[Promosi_Code]=b.[Promosi_Code] AND " +
           tol::SqlLiteral(rt::Variant(now), tol::ColType::Date) +
           " BETWEEN a.[Date_From] AND a.[Date_To]) ON b.[Item Number]=i.[Item Number] WHERE i.[Item Number]=" +
           tol::SqlQuote(itemNumber);
}

std::optional<ItemForEntry> FindItemForEntry(ado::Connection& conn, const std::string& itemNumber,
                                             const rt::DateTime& now) {
    tol::RowReader rows(conn, ItemForEntrySql(itemNumber, now));
    if (!rows.Next()) return std::nullopt;
    auto text = [&](int c) {
        const rt::Variant v = rows.Value(c);
        return v.isNull() ? std::string() : rt::CStr(v);
    };
    ItemForEntry item;
    item.description = text(0);
    item.unit = text(1);
    const rt::Variant retail = rows.Value(2);
    item.retail = retail.isNull() ? rt::Currency() : rt::CCur(retail);
    item.discountPercent = rt::ExactOf(rows.Value(3));
    if (!rows.Value(8).isNull()) {
        Promotion p;
        p.category = rows.Value(4);
        p.tipe = rows.Value(5);
        p.nilai = rows.Value(6);
        p.qty = rows.Value(7);
        p.code = text(8);
        item.promotion = p;
    }
    return item;
}

}  // namespace till
