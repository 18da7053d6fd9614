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
#include "platform/ado/Provider.h"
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

// "PARAMETERS [d1] DateTime, [d2] DateTime; SELECT ...": keeps the SELECT in
// q.sql and adds the names to q.parameters (for the providers).
void StripQueryParameters(SavedQuery& q);
// The parameter names of a saved query's stored row ("d1,d2") into q.parameters.
void ReadStoredParameters(SavedQuery& q, const std::string& stored);

// A call of a saved query: its name and its arguments, 'text' (apostrophes
// doubled inside), #date# (a Date), numbers and bare words (as text).
struct SavedQueryCall {
    std::string name;
    std::vector<rt::Variant> arguments;
    // "exec name ...", or a name followed by plain values (a text, a #date#, a
    // word without blanks): a call, never a statement of SQL.
    bool certain = false;
    // The place (from 1) of the first argument that is no value: an open text, a date that is none.
    int badArgument = 0;
};

// Splits a call. False when the text is no call: it starts with a statement
// word (SELECT, UPDATE...) or is no name followed by a list of values.
bool ParseSavedQueryCall(const std::string& text, SavedQueryCall& call);

}  // namespace ado
