#include "pos/till/store/DeductStock.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"

namespace {

// The most items one statement names (each is a bound literal and one
// comparison of the condition).
constexpr size_t kItemsPerStatement = 100;

// "update ... -(n) where [item number]=... or [item number]=..." with n bound
// as a literal of its own; the brackets keep a negative n from making "--",
// which would end the statement. The items are compared one by one rather
// than in an IN list: the server's planner reckons an IN list on a case-blind
// column as cheap per row and scans a table of a few thousand items whole,
// each row compared case-blind with every item; the equalities it takes
// through the index on [Item Number], as SQLite does either way.
void Lower(ado::Connection& conn, const std::vector<std::string>& items, double quantity) {
    for (size_t first = 0; first < items.size(); first += kItemsPerStatement) {
        std::string condition;
        for (size_t i = first; i < items.size() && i < first + kItemsPerStatement; ++i)
            condition += (condition.empty() ? "[item number]=" : " or [item number]=") + tol::SqlQuote(items[i]);
        // Nothing waits for the answer: on the server it goes with the next statement or the commit.
        conn.ExecuteLater("update [inventory] set [quantity in stock]=[quantity in stock]-(" +
                          tol::SqlLiteral(rt::Variant(quantity), tol::ColType::Double) + ") where " + condition);
    }
}

// Takes the deductions out in as few statements as keep their arithmetic:
// each still lowers its item by its own quantity, and an item's deductions
// apply in the bill's order (its second one in a later round than its
// first); within a round, the items lowered by the same quantity share one
// statement. A bill of items sold once each in whole pieces takes one.
void LowerAll(ado::Connection& conn, const std::vector<std::pair<std::string, double>>& deductions) {
    std::unordered_map<std::string, size_t, rt::NoCaseHash, rt::NoCaseEqual> taken;  // item -> deductions so far
    std::vector<std::vector<std::pair<double, std::vector<std::string>>>> rounds;    // quantity -> items, in order
    for (const auto& [item, quantity] : deductions) {
        const size_t round = taken[item]++;
        if (rounds.size() <= round) rounds.resize(round + 1);
        auto& groups = rounds[round];
        auto group = std::find_if(groups.begin(), groups.end(), [q = quantity](const auto& g) { return g.first == q; });
        if (group == groups.end()) group = groups.insert(groups.end(), {quantity, {}});
        group->second.push_back(item);
    }
    for (const auto& groups : rounds)
        for (const auto& [quantity, items] : groups) Lower(conn, items, quantity);
}

}  // namespace

// Each line with its item's package flag, read in one statement (an item no
// longer in [Inventory] counts as an ordinary item).
std::string SoldLinesSql(const std::string& billNo) {
    return "select l.[Quantity], l.[Item Number] as [Kode Barang], (select top 1 i.Assembly from "
           "[Inventory] i where i.[Item Number]=l.[Item Number]) as [Paket] from "
           "[invoice lineitems] l where l.[invoice number] = " +
           tol::SqlQuote(billNo);
}

void DeductStock(ado::Connection& conn, const std::string& billNo) {
    DeductStock(conn, *conn.Execute(SoldLinesSql(billNo)));
}

void DeductStock(ado::Connection& conn, ado::Recordset& rs) {
    struct Sold {
        std::string item;
        float quantity;
        bool assembly;
    };
    std::vector<Sold> lines;
    for (; !rs.EOF_(); rs.MoveNext())
        lines.push_back({rt::CStr(rs.Fields("Kode Barang").Value()), rt::CSng(rs.Fields("Quantity").Value()),
                         rt::CBool(rt::Nz(rs.Fields("Paket").Value(), rt::Variant(false)))});
    std::vector<std::pair<std::string, double>> deductions;
    for (const Sold& line : lines) {
        // The product is taken from the quantities' texts, as they show.
        const double q = rt::CDbl(rt::Variant(rt::CStr(rt::Variant(line.quantity))));
        if (!line.assembly) {
            deductions.emplace_back(line.item, q);
            continue;
        }
        std::vector<std::pair<std::string, double>> parts;
        {
            auto rs =
                conn.Execute("SELECT [Assembly Item Number],[Quantity] FROM [Inventory Assembly] WHERE [Item Number]=" +
                             tol::SqlQuote(line.item));
            for (; !rs->EOF_(); rs->MoveNext())
                parts.emplace_back(rt::CStr(rs->Fields(0).Value()),
                                   rt::CDbl(rt::Variant(rt::CStr(rs->Fields(1).Value()))));
        }
        for (const auto& [component, each] : parts) deductions.emplace_back(component, q * each);
    }
    LowerAll(conn, deductions);
}
