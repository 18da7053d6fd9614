// CustomerBeginningBalance: keyed by a date. The date reaches SQL and the
// list's keys in the US form, month first, whatever the machine's locale and
// regional settings: on a day/month machine 5 March is still 3/5/2024 and the
// database finds 5 March, never 3 May.
#include "core/customers/CustomerBeginningBalance.h"
#include "core/framework/SqlQuote.h"
#include "platform/runtime/Regional.h"
#include "platform/win/Locale.h"
#include "tests/core/FrameworkDb.h"
#include "tests/support/ScopedEnv.h"

namespace {

using rt::DateTime;
using tol::CustomerBeginningBalance;

class OpeningBalances : public fwtest::FrameworkDb {
protected:
    // A machine set to British English: day before month, a 24-hour clock.
    void DayMonthMachine() {
        rt::Regional().shortDate = "dd/MM/yyyy";
        rt::Regional().longTime = "HH:mm:ss";
    }
    static bool Balance(DateTime date, const std::string& customer, int64_t amount) {
        CustomerBeginningBalance b;
        b.setTanggal(date);
        b.setCustomerNumber(customer);
        b.setPiutangAwal(rt::Currency::fromInt(amount));
        b.setflagawal(true);
        return b.Save();
    }

    testsupport::ScopedEnv locale{"LC_ALL", "en_GB.UTF-8"};
    rt::RegionalScope keepRegional;
    const DateTime march5 = DateTime::fromParts(2024, 3, 5);
    const DateTime may3 = DateTime::fromParts(2024, 5, 3);
};

// The statements read a date month first whatever the machine's settings; a
// list's key is the date's text in those settings.
TEST_F(OpeningBalances, DateLiteralIsUsAndTheListKeyTheMachinesText) {
    DayMonthMachine();
    ASSERT_EQ(win::UserCountryName(), "United Kingdom");
    ASSERT_EQ(rt::CStr(rt::Variant(march5)), "05/03/2024");  // the machine's own text
    struct Case {
        DateTime date;
        const char* literal;
        const char* key;
    };
    const Case cases[] = {
        {march5, "3/5/2024", "05/03/2024"},
        {DateTime::fromParts(2024, 3, 15, 10, 30, 0), "3/15/2024 10:30:00 AM", "15/03/2024 10:30:00"},
        {DateTime::fromParts(2024, 12, 31, 23, 59, 59), "12/31/2024 11:59:59 PM", "31/12/2024 23:59:59"},
        {DateTime(), "12:00:00 AM", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tol::SqlLiteral(rt::Variant(c.date), tol::ColType::Date), "#" + std::string(c.literal) + "#");
        CustomerBeginningBalance b;
        b.setTanggal(c.date);
        EXPECT_EQ(tol::CustomerBeginningBalanceList().Key(b), ":" + std::string(c.key));
    }
}

TEST_F(OpeningBalances, DayMonthMachineStoresLoadsAndListsTheDateMeant) {
    DayMonthMachine();
    ASSERT_TRUE(Balance(march5, "C001", 100));
    ASSERT_TRUE(Balance(may3, "C002", 200));
    EXPECT_TRUE(Scalar("SELECT [Customer Number] FROM [Customer Beginning Balance] WHERE [Tanggal]=#2024-03-05#") ==
                rt::Variant("C001"));

    CustomerBeginningBalance b;
    ASSERT_TRUE(b.Load(rt::Variant(march5)));
    EXPECT_EQ(b.CustomerNumber(), "C001");
    EXPECT_EQ(b.Tanggal(), march5);
    b.setPiutangAkhir(rt::Currency::fromInt(150));
    ASSERT_TRUE(b.Save());  // writes the 5 March row, not the 3 May one
    EXPECT_TRUE(Scalar("SELECT [Piutang Akhir] FROM [Customer Beginning Balance] WHERE [Customer Number]='C001'") ==
                rt::Variant(rt::Currency::fromInt(150)));
    EXPECT_TRUE(Scalar("SELECT [Piutang Akhir] FROM [Customer Beginning Balance] WHERE [Customer Number]='C002'") ==
                rt::Variant(rt::Currency()));

    auto list = b.LoadList("ORDER BY a.[Tanggal]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":05/03/2024")->CustomerNumber(), "C001");
    EXPECT_EQ(list->Item(":03/05/2024")->CustomerNumber(), "C002");
    EXPECT_EQ(list->Key(*list->Item(1)), ":05/03/2024");

    auto may = b.LoadList("WHERE a.[Tanggal]=" + tol::SqlLiteral(rt::Variant(may3), tol::ColType::Date));
    ASSERT_TRUE(may);
    ASSERT_EQ(may->Count(), 1);
    EXPECT_EQ(may->Item(1)->CustomerNumber(), "C002");
    EXPECT_EQ(Boxes().Count(), 0u);
}

// A date with a time of day keeps it: the bare date does not find it, and it
// lists under a key of its own beside the midnight row of the same day.
TEST_F(OpeningBalances, ATimeOfDayIsPartOfTheKey) {
    const DateTime morning = DateTime::fromParts(2024, 3, 5, 10, 30, 0);
    ASSERT_TRUE(Balance(morning, "C001", 100));
    CustomerBeginningBalance b;
    EXPECT_FALSE(b.Load(rt::Variant(march5)));
    ASSERT_TRUE(b.Load(rt::Variant(morning)));
    ASSERT_TRUE(Balance(march5, "C002", 200));
    auto list = b.LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":3/5/2024 10:30:00 AM")->CustomerNumber(), "C001");
    EXPECT_EQ(list->Item(":3/5/2024")->CustomerNumber(), "C002");
}

}  // namespace
