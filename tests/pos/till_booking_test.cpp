// The booking a bill loads with: which of the bill's rows is its current
// booking, and when its end time and amount are brought up to now.
#include <gtest/gtest.h>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/BillBooking.h"
#include "tests/pos/TillBillFixture.h"

namespace {

class BillBookingTest : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        Exec("INSERT INTO Invoice ([Invoice Number], Paid) VALUES ('N-1', 0)");
    }
    // A booking row of bill N-1.
    void Book(const char* room, const char* status, const char* fixed) {
        Exec(std::string("INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number],Status,[Fixed Hours],"
                         "Price,[Total Hours],[Total Person],Waiter,Amount) VALUES ('N-1','") +
             room + "'," + status + "," + fixed + ",5000,3,4,'ANI',0)");
    }
    double Amount(const char* room) {
        return rt::CDbl(
            gAdoConnection
                ->Execute(std::string("select Amount from [FB Room Reservation] where [Room Number]='") + room + "'")
                ->Fields(0L)
                .Value());
    }
    bool Ended(const char* room) {
        return !gAdoConnection
                    ->Execute(std::string("select [End Time] from [FB Room Reservation] where [Room Number]='") + room +
                              "'")
                    ->Fields(0L)
                    .Value()
                    .isNull();
    }
};

// A bill holds one booking: the current one while its status is 0 or Null.
TEST_F(BillBookingTest, TheCurrentBookingIsBroughtUpToNowUnlessItsHoursAreFixed) {
    struct Case {
        const char* status;
        const char* fixed;
        bool readOnly;
        bool current;
        double amount;  // price times hours when brought up to now
    };
    const Case cases[] = {
        {"0", "False", false, true, 15000}, {"Null", "False", false, true, 15000}, {"0", "True", false, true, 0},
        {"0", "False", true, true, 0},      {"1", "False", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.fixed + (c.readOnly ? " read only" : ""));
        Exec("DELETE FROM [FB Room Reservation]");
        Book("M2", c.status, c.fixed);
        const auto booking = BillBooking::Current(*gAdoConnection, "N-1", c.readOnly);
        ASSERT_EQ(booking.has_value(), c.current);
        if (booking) {
            EXPECT_EQ(rt::CStr(booking->room), "M2");
            EXPECT_EQ(rt::CLng(booking->totalPerson), 4);
            EXPECT_EQ(rt::CStr(booking->waiter), "ANI");
            EXPECT_EQ(rt::CLng(booking->totalHours), 3);
        }
        EXPECT_EQ(Amount("M2"), c.amount);
        EXPECT_EQ(Ended("M2"), c.amount != 0);
    }
    EXPECT_FALSE(BillBooking::Current(*gAdoConnection, "N-404", false));
}

// Another till keeps the booking from being brought up to now all the while
// (it holds the database file; on the server every try loses as a
// serialization failure): the booking comes back as stored, nothing written.
TEST_F(BillBookingTest, ABookingAnotherTillKeepsComesBackAsStored) {
    Book("M2", "0", "False");
    ado::ConnectionPtr otherTill;
    if (testsupport::OnPostgres()) {
        Native("",
               "CREATE FUNCTION refuse_booking() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION "
               "'could not serialize access due to concurrent update' USING ERRCODE = '40001'; END$$; "
               "CREATE TRIGGER refuse_booking BEFORE UPDATE ON \"fb room reservation\" FOR EACH ROW "
               "EXECUTE FUNCTION refuse_booking()");
    } else {
        otherTill = OtherTillHoldsTheFile();
    }
    const auto booking = BillBooking::Current(*gAdoConnection, "N-1", false);
    ASSERT_TRUE(booking.has_value());
    EXPECT_EQ(rt::CStr(booking->room), "M2");
    EXPECT_EQ(rt::CLng(booking->totalHours), 3);
    if (otherTill) otherTill->RollbackTrans();
    EXPECT_EQ(Amount("M2"), 0);
    EXPECT_FALSE(Ended("M2"));
}

}  // namespace
