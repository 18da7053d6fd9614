#include "pos/till/store/DeductStock.h"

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
    struct Sold {
        std::string item;
        float quantity;
        bool assembly;
    };
    std::vector<Sold> lines;
    {
        // Each line with its item's package flag, read in one statement (an
        // item no longer in [Inventory] counts as an ordinary item).
        auto rs = conn.Execute("select l.[Quantity], l.[Item Number] as [Kode Barang], (select top 1 i.Assembly from "
                               "[Inventory] i where i.[Item Number]=l.[Item Number]) as [Paket] from "
                               "[invoice lineitems] l where l.[invoice number] = " + tol::SqlQuote(billNo));
        for (; !rs->EOF_(); rs->MoveNext())
            lines.push_back({rt::CStr(rs->Fields("Kode Barang").Value()), rt::CSng(rs->Fields("Quantity").Value()),
                             rt::CBool(rt::Nz(rs->Fields("Paket").Value(), rt::Variant(false)))});
    }
    for (const Sold& line : lines) {
        // The product is taken from the quantities' texts, as they show.
        const double q = rt::CDbl(rt::Variant(rt::CStr(rt::Variant(line.quantity))));
        if (!line.assembly) {
            Lower(conn, line.item, q);
            continue;
        }
        std::vector<std::pair<std::string, double>> parts;
        {
            auto rs = conn.Execute("SELECT [Assembly Item Number],[Quantity] FROM [Inventory Assembly] WHERE [Item Number]=" +
                                   tol::SqlQuote(line.item));
            for (; !rs->EOF_(); rs->MoveNext())
                parts.emplace_back(rt::CStr(rs->Fields(0).Value()), rt::CDbl(rt::Variant(rt::CStr(rs->Fields(1).Value()))));
        }
        for (const auto& [component, each] : parts) Lower(conn, component, q * each);
    }
}
