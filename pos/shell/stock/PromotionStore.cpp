/*
 * Turns a promotion into Jet SQL and back. Load collects the header row and the item lists into
 * one Promotion; Save builds the rows again from such a value, with the kind deciding which rule
 * columns are written. Texts, numbers and dates enter a statement as literals made by SqlQuote or
 * SqlLiteral. Save and Delete wrap their statements in one transaction, while DeleteExtraItem
 * works at once, outside the editor's save. Entry and FromEntry touch no database: they pack an
 * item into a list line and take it apart again.
 */
#include "pos/shell/stock/PromotionStore.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"

namespace PromotionStore {
namespace {

using tol::SqlQuote;
// Entry writes this separator and FromEntry searches for it and skips its length, so both must go
// on using the same constant.
const std::string kSplit = "\t  ";

std::string SqlNumber(double v) { return tol::SqlLiteral(rt::Variant(v), tol::ColType::Double); }
std::string Date(const rt::DateTime& d) { return tol::SqlLiteral(rt::Variant(d), tol::ColType::Date); }
// Null counts as 0, so a rule column that was never filled for the promotion's kind loads as 0
// instead of raising an error.
double Number(const rt::Variant& v) { return rt::CDbl(rt::Nz(v, rt::Variant(0))); }

bool Any(ado::Connection& conn, const std::string& sql) {
    ado::RecordsetPtr rs = conn.Execute(sql);
    const bool any = !rs->EOF_();
    rs->Close();
    return any;
}

// The table name goes into the statement as it is, so it must be a fixed name from the code, as in
// Load. There is no ORDER BY: the order of the items is whatever the database returns.
std::vector<Item> Items(ado::Connection& conn, const std::string& table, const std::string& code) {
    std::vector<Item> items;
    ado::RecordsetPtr rs =
        conn.Execute("SELECT [Item Number], [Description] FROM [" + table + "] WHERE [Promosi_Code]=" + SqlQuote(code));
    for (; !rs->EOF_(); rs->MoveNext())
        items.push_back({rt::TextOf(rs->Fields(0L).Value()), rt::TextOf(rs->Fields(1L).Value())});
    rs->Close();
    return items;
}

// The columns that carry the rule of the promotion's kind.
std::vector<std::pair<std::string, std::string>> RuleColumns(const Promotion& p) {
    // Lists just the columns the kind uses. On an update the columns left out keep their stored
    // values: a kind 3 promotion saved again as kind 1 still has its old [qty].
    switch (p.kind) {
    case 1: return {{"Category", "1"}, {"Tipe", SqlNumber(p.tipe)}, {"nilai", SqlNumber(p.nilai)}};
    case 2:
        return {{"Category", "2"},
                {"qty", SqlNumber(p.qty)},
                {"nilai", SqlNumber(p.nilai)},
                {"isSameItem", p.isSameItem ? "1" : "0"}};
    case 3:
        return {
            {"Category", "3"}, {"Tipe", SqlNumber(p.tipe)}, {"qty", SqlNumber(p.qty)}, {"nilai", SqlNumber(p.nilai)}};
    // A kind outside 1 to 3 is stored as category 4, whatever its number was.
    default: return {{"Category", "4"}, {"nilai", SqlNumber(p.nilai)}};
    }
}

}  // namespace

std::string Entry(const Item& item) { return item.code + kSplit + item.description; }

// Cuts at the first separator, so a description may contain one but a code may not. "A1", the
// separator and "Soap" give code "A1" and description "Soap"; a text without a separator is taken
// whole as the code.
Item FromEntry(const std::string& entry) {
    const size_t at = entry.find(kSplit);
    if (at == std::string::npos) return {entry, ""};
    return {entry.substr(0, at), entry.substr(at + kSplit.size())};
}

bool Exists(ado::Connection& conn, const std::string& code) {
    return Any(conn, "SELECT [Promosi_Code] FROM [Promosi_Disc] WHERE [Promosi_Code]=" + SqlQuote(code));
}

// The header fields are read while the recordset is open; the item lists follow through recordsets
// of their own.
std::optional<Promotion> Load(ado::Connection& conn, const std::string& code) {
    ado::RecordsetPtr rs = conn.Execute("SELECT * FROM [Promosi_Disc] WHERE [Promosi_Code]=" + SqlQuote(code));
    if (rs->EOF_()) return std::nullopt;
    Promotion p;
    p.code = rt::TextOf(rs->Fields("Promosi_Code").Value());
    p.description = rt::TextOf(rs->Fields("Description").Value());
    // A Null date becomes a default DateTime, because CDate is given the replacement and not the
    // Null.
    p.dateFrom = rt::CDate(rt::Nz(rs->Fields("Date_From").Value(), rt::Variant(rt::DateTime())));
    p.dateTo = rt::CDate(rt::Nz(rs->Fields("Date_To").Value(), rt::Variant(rt::DateTime())));
    p.kind = static_cast<int>(Number(rs->Fields("Category").Value()));
    p.tipe = static_cast<int>(Number(rs->Fields("Tipe").Value()));
    p.nilai = Number(rs->Fields("nilai").Value());
    p.qty = Number(rs->Fields("qty").Value());
    // A number other than 0 counts as true, so both the 1 that Save writes and the -1 Jet uses for
    // a Yes/No field are understood.
    p.isSameItem = Number(rs->Fields("isSameItem").Value()) != 0;
    rs->Close();
    p.items = Items(conn, "Promosi_Item", code);
    // Free items are read for kind 2 alone; for the other kinds extraItems stays empty even if
    // rows exist under the code.
    if (p.kind == 2) p.extraItems = Items(conn, "Promosi_Extra_Item", code);
    return p;
}

std::string OtherPromotionOf(ado::Connection& conn, const std::string& item, const std::string& code) {
    // The values go to the saved query as quoted texts, bound by the connection.
    ado::RecordsetPtr rs = conn.Execute("qry_CheckItem " + SqlQuote(item) + "," + SqlQuote(code));
    // The first row is enough to name a conflicting promotion. It must be copied out before the
    // recordset is closed.
    std::string other = rs->EOF_() ? std::string() : rt::TextOf(rs->Fields("Promosi_Code").Value());
    rs->Close();
    return other;
}

bool ExtraItemExists(ado::Connection& conn, const std::string& item, const std::string& code) {
    return Any(conn, "SELECT * FROM [Promosi_Extra_Item] WHERE [Item Number]=" + SqlQuote(item) +
                         " AND [Promosi_Code]=" + SqlQuote(code));
}

void DeleteExtraItem(ado::Connection& conn, const std::string& item, const std::string& code) {
    conn.Execute("DELETE FROM [Promosi_Extra_Item] WHERE [Item Number]=" + SqlQuote(item) +
                 " AND [Promosi_Code]=" + SqlQuote(code));
}

void Save(ado::Connection& conn, const Promotion& p, bool isNew) {
    ado::InTransaction(conn, [&] {
        auto columns = RuleColumns(p);
        // The common columns go in front of the kind's own, so one list serves both the INSERT and
        // the UPDATE.
        columns.insert(columns.begin(), {{"Promosi_Code", SqlQuote(p.code)},
                                         {"Description", SqlQuote(p.description)},
                                         {"Date_From", Date(p.dateFrom)},
                                         {"Date_To", Date(p.dateTo)}});
        std::string names, values, sets;
        // Builds three texts in step. From [qty] = 5 and [nilai] = 10 come "[qty], [nilai]", "5,
        // 10" and "[qty]=5, [nilai]=10"; the empty check leaves out the comma before the first
        // one.
        for (const auto& [name, value] : columns) {
            names += (names.empty() ? "[" : ", [") + name + "]";
            values += (values.empty() ? "" : ", ") + value;
            sets += (sets.empty() ? "[" : ", [") + name + "]=" + value;
        }
        if (isNew)
            conn.Execute("INSERT INTO [Promosi_Disc] (" + names + ") VALUES (" + values + ")");
        else
            conn.Execute("UPDATE [Promosi_Disc] SET " + sets + " WHERE [Promosi_Code]=" + SqlQuote(p.code));
        // Free items are only added here. One taken off the list stays stored until
        // DeleteExtraItem removes it, and a stored one keeps its old description.
        if (p.kind == 2 && !p.isSameItem)
            for (const Item& x : p.extraItems)
                if (!ExtraItemExists(conn, x.code, p.code))
                    conn.Execute(
                        "INSERT INTO [Promosi_Extra_Item] ([Item Number], [Description], [Promosi_Code]) "
                        "VALUES (" +
                        SqlQuote(x.code) + ", " + SqlQuote(x.description) + ", " + SqlQuote(p.code) + ")");
        // The ordinary items are deleted and written anew, so an item dropped from the list
        // disappears without being compared. The transaction keeps the old rows if one of the
        // inserts fails.
        conn.Execute("DELETE FROM [Promosi_Item] WHERE [Promosi_Code]=" + SqlQuote(p.code));
        for (const Item& x : p.items)
            conn.Execute("INSERT INTO [Promosi_Item] ([Promosi_Code], [Item Number], [Description]) VALUES (" +
                         SqlQuote(p.code) + ", " + SqlQuote(x.code) + ", " + SqlQuote(rt::Trim(x.description)) + ")");
    });
}

void Delete(ado::Connection& conn, const std::string& code) {
    ado::InTransaction(conn, [&] {
        for (const char* table : {"Promosi_Disc", "Promosi_Item", "Promosi_Extra_Item"})
            conn.Execute(std::string("DELETE FROM [") + table + "] WHERE [Promosi_Code]=" + SqlQuote(code));
    });
}

}  // namespace PromotionStore
