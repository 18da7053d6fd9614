/*
 * Reads what a bill line needs of an item in one SELECT and turns the first row into an
 * ItemForEntry. One builder makes the statement text for both uses: ItemForEntrySql puts quoted
 * literals into it, while ItemEntryLookup puts parameter names into it, prepares it once and binds
 * values on each Find. Find reads the columns by position, so the select list and the indexes
 * there must change together.
 */
#include "pos/till/store/ItemEntry.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/till/store/StockNote.h"

namespace till {

namespace {

// The statement with the moment and the code as given: values or parameter names.
std::string itemEntryStatement(const std::string& now, const std::string& itemNumber) {
    // The date test stands in the join, not in WHERE: an item whose promotions have all lapsed
    // still gives its row, with the promotion columns null. Two active promotions give two rows.
    return "SELECT i.[Description], i.[Unit of Measure], i.[Retail], i.[Discount Percent], a.[Category], a.[Tipe], "
           "a.[nilai], a.[qty], a.[Promosi_Code], i.[Taxable], i.[Quantity in Stock], " +
           OpenBillQuantitySql("i.[Item Number]") +
           " FROM [Inventory] i LEFT JOIN ([Promosi_Item] b INNER JOIN "
           "[Promosi_Disc] a ON a.[Promosi_Code]=b.[Promosi_Code] AND " +
           now + " BETWEEN a.[Date_From] AND a.[Date_To]) ON b.[Item Number]=i.[Item Number] WHERE i.[Item Number]=" +
           itemNumber;
}

}  // namespace

std::string ItemForEntrySql(const std::string& itemNumber, const rt::DateTime& now) {
    return itemEntryStatement(tol::SqlLiteral(rt::Variant(now), tol::ColType::Date), tol::SqlQuote(itemNumber));
}

ItemEntryLookup::ItemEntryLookup(ado::ConnectionPtr conn)
    : conn_(std::move(conn)), statement_(*conn_, itemEntryStatement("[pNow]", "[pKode]"), {"pNow", "pKode"}) {}

std::optional<ItemForEntry> ItemEntryLookup::Find(const std::string& itemNumber, const rt::DateTime& now) {
    // The values go in the order of the names given to the constructor: moment, then code.
    const ado::RecordsetPtr rs = statement_.Open({rt::Variant(now), rt::Variant(itemNumber)});
    if (!rs || rs->EOF_()) return std::nullopt;
    auto value = [&](long c) { return rs->Fields(c).Value(); };
    auto text = [&](long c) {
        const rt::Variant v = value(c);
        return v.isNull() ? std::string() : rt::CStr(v);
    };
    ItemForEntry item;
    item.description = text(0);
    item.unit = text(1);
    const rt::Variant retail = value(2);
    item.retail = retail.isNull() ? rt::Currency() : rt::CCur(retail);
    item.discountPercent = value(3);
    const rt::Variant taxable = value(9);
    item.taxable = !taxable.isNull() && rt::CBool(taxable);
    const rt::Variant stock = value(10);
    item.stock = stock.isNull() ? 0.0f : static_cast<float>(rt::CDbl(stock));
    // The sum is null, not 0, when no occupied table's bill holds the item.
    const rt::Variant ordered = value(11);
    item.ordered = ordered.isNull() ? 0 : rt::CDbl(ordered);
    // Column 8 comes from the outer-joined side, so null here means that no active promotion
    // matched.
    if (!value(8).isNull()) {
        Promotion p;
        p.category = value(4);
        p.tipe = value(5);
        p.nilai = value(6);
        p.qty = value(7);
        p.code = text(8);
        item.promotion = p;
    }
    return item;
}

}  // namespace till
