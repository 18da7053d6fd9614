// The commission tables' keys that are not text: a bracket's lower amount
// (Currency) and a commission record's creation stamp (Date). The statements
// that find a row write them as the database reads them, so a key finds its
// own row under any regional settings. A bracket's list key is the amount's
// ordinary text under the user's settings; a record's is its stamp's US text.
#include "core/salesmen/SalesmanGroupKomisi.h"
#include "core/salesmen/SalesmanKomisi.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::SalesmanGroupKomisi;
using tol::SalesmanKomisi;

class SalesmenKeys : public fwtest::FrameworkDb {
protected:
    rt::RegionalScope keepSettings;
};

TEST_F(SalesmenKeys, ABracketWithAFractionIsFoundUnderACommaDecimalSymbol) {
    rt::Regional().decimal = ',';
    rt::Regional().grouping = '.';
    SalesmanKomisi bracket;
    bracket.setLowAmount(rt::Currency::fromRaw(15005000));  // 1500.5
    bracket.setHighAmount(rt::Currency::fromInt(5000));
    bracket.setPersenKomisi(2.5f);
    ASSERT_TRUE(bracket.Save());

    SalesmanKomisi back;
    ASSERT_TRUE(back.Load(rt::Variant(rt::Currency::fromRaw(15005000))));
    EXPECT_EQ(back.HighAmount(), rt::Currency::fromInt(5000));
    auto list = back.LoadList("");
    ASSERT_TRUE(list);
    auto listed = list->Item(":1500,5");
    ASSERT_TRUE(listed);
    EXPECT_EQ(list->Key(*listed), ":1500,5");

    listed->setPersenKomisi(3.0f);
    ASSERT_TRUE(listed->Save());
    EXPECT_EQ(rt::CDbl(Scalar("SELECT [Persen Komisi] FROM [Salesman Komisi]")), 3.0);
    listed->Delete();
    ASSERT_TRUE(listed->Save());
    EXPECT_EQ(RowCount("Salesman Komisi"), 0);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(SalesmenKeys, ACommissionRecordIsFoundByItsStampOnADayFirstMachine) {
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    const rt::DateTime stamp = rt::DateTime::fromParts(2026, 3, 4, 9, 30, 15);
    const rt::DateTime midnight = rt::DateTime::fromParts(2026, 3, 4);
    for (rt::DateTime when : {stamp, midnight}) {
        SalesmanGroupKomisi k;
        k.setCreatedDate(when);
        k.setGroupID("G1");
        k.setKomisiAmount(rt::Currency::fromInt(when == stamp ? 750 : 500));
        ASSERT_TRUE(k.Save());
    }
    SalesmanGroupKomisi back;
    ASSERT_TRUE(back.Load(rt::Variant(stamp)));
    EXPECT_EQ(back.KomisiAmount(), rt::Currency::fromInt(750));
    ASSERT_TRUE(back.Load(rt::Variant(midnight)));  // the midnight row alone
    EXPECT_EQ(back.KomisiAmount(), rt::Currency::fromInt(500));
    EXPECT_FALSE(back.Load(rt::Variant(rt::DateTime::fromParts(2026, 4, 3, 9, 30, 15))));

    Exec("INSERT INTO [Salesman Group Komisi] ([GroupID]) VALUES ('G2')");  // no stamp
    auto list = back.LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 3);
    // The statements read dates month first; a list key is the date's text
    // under the machine's settings.
    EXPECT_EQ(list->Key(*list->Item(1)), ":04/03/2026 09:30:15");
    EXPECT_EQ(list->Key(*list->Item(2)), ":04/03/2026");
    EXPECT_EQ(list->Item(":00:00:00")->GroupID(), "G2");

    auto first = list->Item(1);
    first->setKeterangan("dibayar");
    ASSERT_TRUE(first->Save());
    EXPECT_EQ(Scalar("SELECT [Keterangan] FROM [Salesman Group Komisi] WHERE [Komisi Amount]=750").asString(),
              "dibayar");
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
