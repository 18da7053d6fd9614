#pragma once
// Joining several unpaid bills into one new bill. The first bill of the list
// is the master: its header and table booking are copied under the new
// number, the lines of every listed bill are copied to the new bill, the
// listed bills are cancelled, the tables of the other bills are freed and
// the master's table is given the new bill. All of it one transaction,
// through the scratch tables TMP_BILL, TMP_ROOM and TMP_ITEMS.
#include <string>
#include <vector>

#include "pos/till/store/modNota.h"

namespace BillJoin {

// The list as the IN clauses and the log read it: 'B1','B2','B3'.
std::string QuotedList(const std::vector<std::string>& bills);

// Joins the bills (the master first) under the numbering's next free
// number, which comes back. Refused, with nothing written, when the list is
// empty or a listed bill is missing or already paid (checked inside the
// transaction, so a bill paid meanwhile at another till is never joined);
// a failing step rolls everything back. Raises rt::Error with the reason.
std::string Join(const std::vector<std::string>& bills, const modNota::Numbering& numbering);

}  // namespace BillJoin
