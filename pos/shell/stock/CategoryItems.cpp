/*
 * Builds and runs the item query. Where and Open both test the code for emptiness, so the
 * parameter is bound exactly when the clause names it.
 */
#include "pos/shell/stock/CategoryItems.h"

#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Recordset.h"

namespace CategoryItems {

std::string Where(const std::string& code) {
    return code.empty() ? std::string()
                        : " WHERE (Category = [pKategori] OR Category IN (SELECT [Category] FROM "
                          "[Inventory Categories] WHERE [Kode] = [pKategori]))";
}

ado::RecordsetPtr Open(ado::Connection& conn, const std::string& columns, const std::string& code) {
    const std::string sql = "SELECT " + columns + " FROM Inventory" + Where(code);
    if (code.empty()) return conn.Execute(sql);
    // One bound value serves both places of [pKategori]; columns joins the SQL text as it stands.
    return ado::PreparedCommand(conn, sql, {"pKategori"}).Open({rt::Variant(code)});
}

}  // namespace CategoryItems
