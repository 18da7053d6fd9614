#pragma once
// Plain statements of the till's bill commands on the shared connection;
// a failing statement raises to the caller (whose transaction rolls back).
#include <string>

namespace TillSql {

void Exec(const std::string& sql);
// The first column of the first row as a number (0 when there is no row).
long Count(const std::string& sql);
// Whether a bill of that number is stored; paidOnly: a paid one.
bool BillExists(const std::string& number, bool paidOnly = false);

}  // namespace TillSql
