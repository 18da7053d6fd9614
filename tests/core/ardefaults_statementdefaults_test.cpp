// CustomerStatementDefaults: the customer selection is set by the column's
// spelling, and the aging date finds its own row on a day/month machine.
#include "core/ardefaults/CustomerStatementDefaults.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using rt::DateTime;
using tol::CustomerStatementDefaults;

TEST(StatementDefaultsFields, CustomerIsSetByTheColumnsSpellingOnly) {
    struct Case {
        const char* name;
        bool sets;
    };
    const Case cases[] = {{"Customer", true}, {"customer", false}, {"CUSTOMER", false}};
    for (const Case& k : cases) {
        CustomerStatementDefaults d;
        d.SetDataByName(k.name, rt::Variant("C-100"));
        EXPECT_EQ(d.customer(), k.sets ? "C-100" : "") << k.name;
        EXPECT_EQ(d.IsDirty(), k.sets) << k.name;
    }
    CustomerStatementDefaults d;
    d.SetData(4, rt::Variant("C-200"));
    EXPECT_EQ(d.customer(), "C-200");
    for (const char* name : {"Customer", "customer"})
        EXPECT_TRUE(d.GetDataByName(name) == rt::Variant("C-200")) << name;
}

class StatementDefaultsDates : public fwtest::FrameworkDb {
protected:
    static bool Store(DateTime aging, const std::string& message) {
        CustomerStatementDefaults d;
        d.setAgingDate(aging);
        d.setCurrentMessage(message);
        d.setNumberofCopies(2);
        return d.Save();
    }
    rt::RegionalScope keepRegional;
    const DateTime march5 = DateTime::fromParts(2024, 3, 5);
    const DateTime may3 = DateTime::fromParts(2024, 5, 3);
};

// On a machine set to day before month the aging date still reaches SQL
// month first, and the list's keys are the machine's text: 5 March is found
// as 5 March, never as 3 May.
TEST_F(StatementDefaultsDates, AgingDateFindsItsOwnRowOnADayMonthMachine) {
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    ASSERT_EQ(rt::CStr(rt::Variant(march5)), "05/03/2024");
    ASSERT_TRUE(Store(march5, "March"));
    ASSERT_TRUE(Store(may3, "May"));
    EXPECT_TRUE(Scalar("SELECT [Current Message] FROM [Customer Statement Defaults] WHERE [Aging Date]=#2024-03-05#") ==
                rt::Variant("March"));

    CustomerStatementDefaults d;
    ASSERT_TRUE(d.Load(rt::Variant(march5)));
    EXPECT_EQ(d.CurrentMessage(), "March");
    d.setOver30Message("Segera dibayar");
    ASSERT_TRUE(d.Save());
    EXPECT_TRUE(Scalar("SELECT [Over 30 Message] FROM [Customer Statement Defaults] WHERE [Current Message]='March'") ==
                rt::Variant("Segera dibayar"));
    EXPECT_TRUE(Scalar("SELECT [Over 30 Message] FROM [Customer Statement Defaults] WHERE [Current Message]='May'") ==
                rt::Variant(""));

    auto list = d.LoadList(" ORDER BY a.[Aging Date]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Key(*list->Item(1)), ":05/03/2024");  // the machine's text
    EXPECT_EQ(list->Item(":03/05/2024")->CurrentMessage(), "May");
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
