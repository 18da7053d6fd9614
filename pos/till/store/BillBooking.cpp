#include "pos/till/store/BillBooking.h"

#include "core/framework/RowAccess.h"
#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/till/store/TillRetry.h"

namespace BillBooking {
namespace {

// Moves rows to the bill's current booking; false when it has none.
bool ToCurrent(tol::RowReader& rows) {
    while (rows.Next()) {
        const rt::Variant status = rows.Value(rows.Column("Status"));
        if (status.isNull() || rt::CDbl(status) == 0) return true;
    }
    return false;
}

rt::Variant ValueOf(tol::RowReader& rows, const char* name) { return rows.Value(rows.Column(name)); }

// A Null counts as 0.
double NumberOf(tol::RowReader& rows, const char* name) {
    return rt::Val(rt::CStr(modNumeric::NullToDefault(ValueOf(rows, name), rt::Variant(int32_t(0)))));
}

Booking BookingOf(tol::RowReader& rows) {
    return Booking{ValueOf(rows, "Room Number"), ValueOf(rows, "Total Person"), ValueOf(rows, "Waiter"),
                   ValueOf(rows, "Start Time"), ValueOf(rows, "Total Hours")};
}

// Whether the current booking of rows is brought up to now.
bool RunsOn(tol::RowReader& rows, bool readOnly) {
    const rt::Variant fixed = ValueOf(rows, "Fixed Hours");
    return !fixed.isNull() && !rt::CBool(fixed) && !readOnly && rows.RowId();
}

std::string BookingSql(const std::string& number) {
    return "select * from [FB Room Reservation] where [invoice number]=" + tol::SqlQuote(number);
}

// The current booking read and, unless readOnly, brought up to now, inside
// the caller's transaction.
std::optional<Booking> UpToNow(ado::Connection& conn, const std::string& number, bool readOnly) {
    tol::RowReader rows(conn, BookingSql(number));
    if (!ToCurrent(rows)) return std::nullopt;
    if (RunsOn(rows, readOnly)) {
        tol::RowWrite row(&rows);
        row.Set("End Time", rt::Now());
        row.Set("Amount", rt::Variant(NumberOf(rows, "Price") * NumberOf(rows, "Total Hours")));
        tol::UpdateRow(conn, "FB Room Reservation", *rows.RowId(), row);
    }
    return BookingOf(rows);
}

}  // namespace

std::optional<Booking> CurrentIn(ado::Connection& conn, const std::string& number) {
    return UpToNow(conn, number, false);
}

std::optional<Booking> Current(ado::Connection& conn, const std::string& number, bool readOnly) {
    const std::string sql = BookingSql(number);
    // Read first, outside a transaction: a booking that is not brought up to
    // now writes nothing, so another till's write is never in its way.
    std::optional<Booking> stored;
    {
        tol::RowReader rows(conn, sql);
        if (!ToCurrent(rows)) return std::nullopt;
        stored = BookingOf(rows);
        if (!RunsOn(rows, readOnly)) return stored;
    }
    try {
        return TillRetry::Run(conn, number, "LoadRooms", [&] {
            return ado::InTransaction(conn, [&] { return UpToNow(conn, number, readOnly); });
        });
    } catch (const BillStamp::BillChanged&) {
        // Another till kept the booking's row (or the database file) all the
        // while: the bill shows its booking as stored, and the next load brings
        // it up to now. The log holds the database's text.
        return stored;
    } catch (const TillRetry::FileBusy&) {
        return stored;  // the same
    }
}

}  // namespace BillBooking
