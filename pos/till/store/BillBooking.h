#pragma once
// A bill's current table booking as the sale screen shows it when it loads
// the bill.
#include <optional>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/runtime/Variant.h"

namespace BillBooking {

struct Booking {
    rt::Variant room;
    rt::Variant totalPerson;
    rt::Variant waiter;
    rt::Variant startTime;
    rt::Variant totalHours;
};

// The bill's current booking: the first of its rows whose status is 0 or
// Null; none when it has none. Unless the booking's hours are fixed or
// readOnly is set (a paid bill opened for viewing), its end time becomes now
// and its amount its price times its hours first, in one transaction that
// runs again after a conflict with another till; when another till keeps
// the row (or the database file) all the while, the booking as stored.
std::optional<Booking> Current(ado::Connection& conn, const std::string& number, bool readOnly);

// The same inside the caller's transaction (a command that stored the bill
// and shows it from what it read before its commit): the booking brought up
// to now in that transaction, which raises on failure.
std::optional<Booking> CurrentIn(ado::Connection& conn, const std::string& number);

}  // namespace BillBooking
