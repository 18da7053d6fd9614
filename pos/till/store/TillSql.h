#pragma once
// Plain statements of the till's bill commands on the shared connection;
// a failing statement raises to the caller (whose transaction rolls back).
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/Variant.h"

namespace TillSql {

void Exec(const std::string& sql);
// The first column of the first row as a number (0 when there is no row).
long Count(const std::string& sql);
// Whether a bill of that number is stored; paidOnly: a paid one.
bool BillExists(const std::string& number, bool paidOnly = false);

// Locks the bill's row for the rest of the caller's transaction with a write
// of the value it holds: on a server another till's command on the bill waits
// until this one ends, on a database file the transaction holds the file's
// write lock from here.
void LockBill(ado::Connection& conn, const std::string& number);
// LockBill's statement, for a command that sends it with the reads after it.
std::string LockBillSql(const std::string& number);

// How a stored bill stands: open, paid, or closed by a void, a split or a
// join ('CANCELED' and paid), or not stored at all. A command refusing a
// closed bill says which of the two it is. Called inside the command's
// transaction, it locks the bill's row first (LockBill): the state read is
// the one the command acts on, so a till that lost a race to another reads
// the bill as the other left it (paid, cancelled), not as changed.
enum class BillState { Missing, Open, Paid, Cancelled };
BillState StateOf(ado::Connection& conn, const std::string& number);
// The same read without the lock, outside a command: how the bill stands now.
BillState StateNow(ado::Connection& conn, const std::string& number);
// The state of a stored bill from its [Paid] and [Payment Terms].
BillState StateOf(const rt::Variant& paid, const rt::Variant& terms);

// Locks the rows of the tables the bill occupies or is booked on (with a
// table named, that one alone) for the rest of the caller's transaction,
// with a write of the values they hold, as LockBill locks a bill. Every
// command that hands a table over or renames its bill takes it first: on a
// server two such commands on one table run one after the other, and the
// second reads the table and its bills as the first left them.
std::string LockTablesSql(const std::string& number, const std::string& table = "");

// The statements that let go of the tables of a bill that closes (paid or
// voided): each table the bill occupies, or is booked on while no bill
// occupies it, passes to another open bill booked on it (the one of the
// lowest number), and is free only when no open bill is booked on it.
// With a table named, that table alone (the one a moving bill leaves). The
// first is LockTablesSql: two bills of one table closing at once hand it
// over one after the other, so the second sees the first closed, never a
// table handed to a bill that is closing meanwhile.
std::vector<std::string> LeaveTablesSql(const std::string& number, const std::string& table = "");

}  // namespace TillSql
