// The merge of a bill's equal items. The till runs MergedLinesSql; the two
// saved queries stay in a new database for programs that call them:
// sp_gabung_item_sama builds the scratch table tmp_item_gabung with one row
// per group, and sp_gabung_item_result writes the merged rows back as new
// lines, in the order of their first lines.
#include "db/schema/MergeItemQueries.h"

#include "db/schema/Schema.h"

namespace mergeitemqueries {

// Added up over the group.
const char* const kSummed[] = {"Quantity",         "Ship Qty",          "BO Qty",       "MU Qty",      "Amount",
                               "Discount Amount",  "Discount Addition", "PPN Amount",   "Nett Amount", "SC Amount",
                               "Base Curr Amount", "Disc_Amount_2",     "Disc_Amount_3"};
// Taken from the group's first line.
const char* const kKept[] = {"Invoice Number",
                             "Item Number",
                             "Unit",
                             "Description",
                             "Price",
                             "Discount",
                             "Taxable",
                             "Shipped",
                             "Ship Date",
                             "Serial Number",
                             "Job Reference",
                             "Comments",
                             "Cost",
                             "Color",
                             "Size",
                             "Warehouse Code",
                             "Revenue Acct ID",
                             "Currency Code",
                             "Currency Rate",
                             "Quality",
                             "Packing Material",
                             "Multi Unit",
                             "MU Harga",
                             "Forex Price",
                             "Disc_2",
                             "Disc_3",
                             "employee_id",
                             "line_order_type",
                             "start_time",
                             "duration_minute"};

std::string Bracketed(const char* name) { return std::string("[") + name + "]"; }

// The columns a merged line is written with.
std::string MergedColumns() {
    std::string names;
    for (const char* c : kKept) names += (names.empty() ? "" : ", ") + Bracketed(c);
    for (const char* c : kSummed) names += ", " + Bracketed(c);
    return names;
}

// One row per group: its first line's [Line Number] and kept columns, its sums;
// into the scratch table, or as a SELECT of its own.
std::string MergedRowsSql(const std::string& into) {
    std::string sql = "SELECT a.[Line Number]";
    for (const char* c : kKept) sql += ", a." + Bracketed(c);
    for (const char* c : kSummed) sql += ", s." + Bracketed((std::string("Sum ") + c).c_str()) + " AS " + Bracketed(c);
    sql += into + " FROM [Invoice Lineitems] AS a INNER JOIN (SELECT Min([Line Number]) AS [First Line]";
    for (const char* c : kSummed)
        sql += ", Sum(" + Bracketed(c) + ") AS " + Bracketed((std::string("Sum ") + c).c_str());
    sql +=
        " FROM [Invoice Lineitems] WHERE [Invoice Number]=[pNota]"
        " GROUP BY [Item Number], [Price], [Discount], Nz([Comments], '')) AS s"
        " ON a.[Line Number]=s.[First Line]";
    return sql;
}

std::string MergeTableSql() { return MergedRowsSql(" INTO tmp_item_gabung"); }

std::string MergeResultSql() {
    const std::string names = MergedColumns();
    return "INSERT INTO [Invoice Lineitems] (" + names + ") SELECT " + names +
           " FROM tmp_item_gabung WHERE [Invoice Number]=[pNota] ORDER BY [Line Number]";
}

const db::Query kMergeTable{"sp_gabung_item_sama", {"pNota"}, MergeTableSql()};
const db::Query kMergeResult{"sp_gabung_item_result", {"pNota"}, MergeResultSql()};

}  // namespace mergeitemqueries

std::string db::MergedLinesSql() {
    using namespace mergeitemqueries;
    const std::string names = MergedColumns();
    return "INSERT INTO [Invoice Lineitems] (" + names + ") SELECT " + names + " FROM (" + MergedRowsSql("") +
           ") AS m ORDER BY m.[Line Number]";
}
