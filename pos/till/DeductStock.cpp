/*
 * Lowers the stock on hand by what a bill sold. The bill's lines are read into memory, then each
 * item is looked up: a plain item is lowered itself, while an assembly has its components lowered
 * instead and its own stock left alone. Each call subtracts the full quantities again, so a bill
 * should pass through here once.
 */
#include "pos/till/DeductStock.h"

#include <utility>
#include <vector>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"

namespace {

// "update ... -(n) where ..." with n bound as a literal of its own; the
// brackets keep a negative n from making "--", which would end the statement.
void Lower(ado::Connection& conn, const std::string& item, double quantity) {
    conn.Execute("update [inventory] set [quantity in stock]=[quantity in stock]-(" +
                 tol::SqlLiteral(rt::Variant(quantity), tol::ColType::Double) +
                 ") where [item number]=" + tol::SqlQuote(item));
}

}  // namespace

void DeductStock(ado::Connection& conn, const std::string& billNo) {
    std::vector<std::pair<std::string, float>> lines;
    {
        // The lines are copied out so that this recordset goes out of scope before the loop below
        // runs its own statements on the same connection.
        auto rs = conn.Execute("select [Quantity],[Item Number] as [Kode Barang] from [invoice lineitems] "
                               "where [invoice number] = " + tol::SqlQuote(billNo));
        for (; !rs->EOF_(); rs->MoveNext())
            lines.emplace_back(rt::CStr(rs->Fields("Kode Barang").Value()), rt::CSng(rs->Fields("Quantity").Value()));
    }
    for (const auto& [item, quantity] : lines) {
        bool assembly = false;
        {
            auto rs = conn.Execute("SELECT Assembly FROM Inventory WHERE [Item Number]=" + tol::SqlQuote(item));
            // An item with no row, or with a Null flag, counts as a plain item.
            if (!rs->EOF_()) assembly = rt::CBool(rt::Nz(rs->Fields(0).Value(), rt::Variant(false)));
        }
        if (!assembly) {
            // By way of text the double takes the float's decimal form; widened directly, 0.1f
            // would give 0.100000001490116.
            Lower(conn, item, rt::CDbl(rt::Variant(rt::CStr(rt::Variant(quantity)))));
            continue;
        }
        std::vector<std::pair<std::string, double>> parts;
        {
            auto rs = conn.Execute("SELECT [Assembly Item Number],[Quantity] FROM [Inventory Assembly] WHERE [Item Number]=" +
                                   tol::SqlQuote(item));
            for (; !rs->EOF_(); rs->MoveNext())
                parts.emplace_back(rt::CStr(rs->Fields(0).Value()), rt::CDbl(rt::Variant(rt::CStr(rs->Fields(1).Value()))));
        }
        const double q = rt::CDbl(rt::Variant(rt::CStr(rt::Variant(quantity))));
        // Components are taken one level down: 2 sold with 0.5 each lowers the component by 1.
        for (const auto& [component, each] : parts) Lower(conn, component, q * each);
    }
}
