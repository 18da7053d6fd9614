#include "pos/till/store/BillBooking.h"

#include "core/framework/RowAccess.h"
#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/till/store/TillRetry.h"

namespace BillBooking {

std::optional<Booking> Current(ado::Connection& conn, const std::string& number, bool readOnly) {
    return TillRetry::Run(conn, number, "LoadRooms", [&] {
        return ado::InTransaction(conn, [&]() -> std::optional<Booking> {
            tol::RowReader rows(conn,
                                "select * from [FB Room Reservation] where [invoice number]=" + tol::SqlQuote(number));
            bool found = false;
            while (rows.Next()) {
                const rt::Variant status = rows.Value(rows.Column("Status"));
                if (status.isNull() || rt::CDbl(status) == 0) {
                    found = true;
                    break;
                }
            }
            if (!found) return std::nullopt;
            auto value = [&](const char* name) { return rows.Value(rows.Column(name)); };
            const rt::Variant fixed = value("Fixed Hours");
            if (!fixed.isNull() && !rt::CBool(fixed) && !readOnly && rows.RowId()) {
                tol::RowWrite row(&rows);
                row.Set("End Time", rt::Now());
                const double price =
                    rt::Val(rt::CStr(modNumeric::NullToDefault(value("Price"), rt::Variant(int32_t(0)))));
                row.Set("Amount", rt::Variant(price * rt::Val(rt::CStr(modNumeric::NullToDefault(
                                                          value("Total Hours"), rt::Variant(int32_t(0)))))));
                tol::UpdateRow(conn, "FB Room Reservation", *rows.RowId(), row);
            }
            return Booking{value("Room Number"), value("Total Person"), value("Waiter"), value("Start Time"),
                           value("Total Hours")};
        });
    });
}

}  // namespace BillBooking
