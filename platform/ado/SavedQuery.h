#pragma once
// Saved queries kept in the database file. One without parameters is stored
// as a view; one with parameters as a row of the system table
// sys_saved_query (name, sql, parameters), whose Jet SQL names its
// parameters ([d1], [d2]). Connection::Execute recognises a call by name
// ("sp_name 'x'", "exec qry_name #1/2/2026#,#1/31/2026#", "qry_CheckItem a,b")
// and runs the stored statement with the arguments bound, never pasted.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Variant.h"

namespace ado {

// Stores (or replaces) a saved query. The SQL may begin with Jet's
// "PARAMETERS [d1] DateTime, ...;" clause, which gives the parameter names.
void SaveQuery(Connection& connection, const std::string& name, const std::string& jetSql,
               const std::vector<std::string>& parameters = {});
inline void SaveQuery(const ConnectionPtr& connection, const std::string& name, const std::string& jetSql,
                      const std::vector<std::string>& parameters = {}) {
    if (!connection) throw Error(adErrInvalidConnection, "The connection cannot be used to perform this operation.");
    SaveQuery(*connection, name, jetSql, parameters);
}

// Splits a call into the query name and its arguments: 'text' (apostrophes
// doubled inside), #date# (a Date), numbers and bare words (as text). False
// when the text starts with a statement word (SELECT, UPDATE...).
bool ParseSavedQueryCall(const std::string& text, std::string& name, std::vector<rt::Variant>& arguments);

}  // namespace ado
