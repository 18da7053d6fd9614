#pragma once
// Joining several unpaid bills into one new bill. The first bill of the list
// is the master: its header and table booking are copied under the new
// number, the lines of every listed bill are copied to the new bill, the
// listed bills are cancelled, the tables of the listed bills are freed and
// the master's booked table is given the new bill. All of it one
// transaction of its own statements: nothing is shared with another till's
// join. The new bill's number is drawn as a save draws it, and its header
// holds what the joined lines charge at the master's rates.
#include <optional>
#include <string>
#include <vector>

#include "pos/till/store/BillBooking.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/modNota.h"

namespace BillJoin {

// The list as the IN clauses and the log read it: 'B1','B2','B3'.
std::string QuotedList(const std::vector<std::string>& bills);

// The joined bill as the join's transaction left it: what the sale screen
// shows of it, read in that transaction (the header and the lines with its
// commit), so that nothing is read after the commit.
struct Joined {
    std::string number;
    BillStamp::Committed bill;                    // its stamp, header and lines
    std::optional<BillBooking::Booking> booking;  // its table booking, brought up to now
};

// Joins the bills (the master first), each as the join window listed it,
// under the numbering's next free number; the activity log's entry is
// written in the same transaction. Refused, with nothing written, when the
// list is empty or a listed bill is missing, already paid or cancelled
// (checked inside the transaction, so a bill paid meanwhile at another till
// is never joined); a failing step rolls everything back. Raises rt::Error
// with the reason, or BillStamp::BillChanged when a bill was changed at
// another till since it was listed.
Joined Join(const std::vector<BillStamp::Stamp>& bills, const modNota::Numbering& numbering);

}  // namespace BillJoin
