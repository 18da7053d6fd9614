// FBRoomReservation: one booking row per bill, and a bill moved to another
// table with FBRoom and FBRoomReservation saved inside the caller's
// transaction, done whole or not at all.
#include "core/bookings/FBRoomReservation.h"
#include "core/venue/FBRoom.h"
#include "platform/ado/Transaction.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::FBRoom;
using tol::FBRoomReservation;

class BookingDb : public fwtest::FrameworkDb {
protected:
    void SetUp() override {
        fwtest::FrameworkDb::SetUp();
        for (const char* room : {"('M01', 1, 'B-0001')", "('M02', 0, '')", "('M03', 1, 'B-0002')"})
            Exec(std::string("INSERT INTO [FB Room] ([Room Code], [Status], [Nota]) VALUES ") + room);
        // Bookings as the till's bill save writes them with its own statements.
        for (const char* booking : {"'B-0001', 'M01', 'C-01', 'Rina'", "'B-0002', 'M03', 'C-02', 'NIL'"})
            Exec(std::string("INSERT INTO [FB Room Reservation] ([Invoice Number], [Room Number], [Customer Code], "
                             "[Waiter], [Start Time], [End Time], [Total Hours], [Dept], [Total Person]) VALUES (") +
                 booking + ", #12/14/2026 08:05:00#, #12/14/2026 09:00:00#, 1, 'RESTO', 3)");
    }
    std::string Occupancy(const std::string& code) {
        return rt::CStr(Scalar("Select [Status] & '/' & [Nota] From [FB Room] Where [Room Code]='" + code + "'"));
    }
    // The columns of a bill's booking that the move touches or must keep.
    std::string Booking(const std::string& bill) {
        return rt::CStr(
            Scalar("Select [Room Number] & '/' & [Session] & '/' & [Cewek] & '/' & [Mamih] & '/' & "
                   "[Customer Code] & '/' & [Waiter] & '/' & [Total Person] & '/' & [Price] "
                   "From [FB Room Reservation] Where [Invoice Number]='" +
                   bill + "'"));
    }
};

TEST_F(BookingDb, AMoveInsideTheCallersTransactionIsDoneWholeOrNotAtAll) {
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        {
            ado::Transaction tx(*conn);
            FBRoom room;
            FBRoomReservation booking;
            ASSERT_TRUE(room.Load(rt::Variant("M02")));
            EXPECT_EQ(room.Status(), 0);
            ASSERT_TRUE(room.Load(rt::Variant("M01")));
            room.setStatus(0);
            room.setNota("");
            ASSERT_TRUE(room.Save(false));
            ASSERT_TRUE(booking.Load(rt::Variant("B-0001")));
            booking.setRoomNumber("M02");
            booking.setSession("None");
            booking.setCewek("None");
            booking.setMamih("None");
            ASSERT_TRUE(booking.Save(false));
            ASSERT_TRUE(room.Load(rt::Variant("M02")));
            room.setStatus(1);
            room.setNota("B-0001");
            ASSERT_TRUE(room.Save(false));
            EXPECT_EQ(conn->TransactionLevel(), 1);
            if (commit) tx.Commit();
        }
        EXPECT_EQ(conn->TransactionLevel(), 0);
        if (commit) {
            EXPECT_EQ(Occupancy("M01"), "0/");
            EXPECT_EQ(Occupancy("M02"), "1/B-0001");
            // The booking keeps its customer, waiter and guests; a price it
            // did not hold is written as the 0 that Load gave it.
            EXPECT_EQ(Booking("B-0001"), "M02/None/None/None/C-01/Rina/3/0");
            EXPECT_EQ(Scalar("Select [Date Trn] From [FB Room Reservation] Where [Invoice Number]='B-0001'").asDate(),
                      rt::Date());
        } else {
            EXPECT_EQ(Occupancy("M01"), "1/B-0001");
            EXPECT_EQ(Occupancy("M02"), "0/");
            EXPECT_EQ(Booking("B-0001"), "M01////C-01/Rina/3/");
        }
        EXPECT_EQ(Occupancy("M03"), "1/B-0002");
        EXPECT_EQ(Booking("B-0002"), "M03////C-02/NIL/3/");
        EXPECT_EQ(RowCount("FB Room Reservation"), 2);
    }
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(BookingDb, ABillHasOneBookingRow) {
    // The booking of a bill that a split creates.
    auto split = [](const std::string& bill) {
        FBRoomReservation booking;
        booking.setInvoiceNumber(bill);
        booking.setRoomNumber("M03");
        booking.setCustomerCode("C-02");
        booking.setWaiter("NIL");
        booking.setStartTime(rt::Now());
        booking.setEndTime(rt::Now());
        booking.setTotalHours(1);
        booking.setDept("RESTO");
        booking.setTotalPerson(2);
        booking.setSession("DEFAULT");
        booking.setCewek("DEFAULT");
        booking.setMamih("DEFAULT");
        return booking.Save(true);
    };
    EXPECT_TRUE(split("B-0003"));
    EXPECT_EQ(Booking("B-0003"), "M03/DEFAULT/DEFAULT/DEFAULT/C-02/NIL/2/0");
    FBRoomReservation back;
    ASSERT_TRUE(back.Load(rt::Variant("B-0003")));
    EXPECT_EQ(back.StartTime(), rt::Now());
    EXPECT_EQ(back.DateTrn(), rt::Date());
    EXPECT_EQ(Boxes().Count(), 0u);

    // A second booking for a bill that has one is refused and changes nothing.
    EXPECT_FALSE(split("b-0001"));
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail("FBRoomReservation", "Save")), std::string::npos);
    EXPECT_EQ(RowCount("FB Room Reservation"), 3);
    EXPECT_EQ(Booking("B-0001"), "M01////C-01/Rina/3/");
}

}  // namespace
