// Exchange rates found by the date of their last update, on a machine that
// writes the day first; the asset-type table's one column.
#include "core/assets/ExchangeRate.h"
#include "core/assets/FixedAssetsType.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::ExchangeRate;
using tol::FixedAssetsType;

using AssetsTables = fwtest::FrameworkDb;

// Two pairs' rates entered for one date share the key: each loaded object
// writes and deletes its own row.
TEST_F(AssetsTables, RatesOfOneDateAreEachSavedInTheirOwnRow) {
    rt::RegionalScope keep;
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    const rt::DateTime when = rt::DateTime::fromParts(2026, 3, 4, 16, 0, 0);
    for (const char* target : {"USD", "SGD"}) {
        ExchangeRate rate;
        rate.setERCode(std::string("IDR") + target);
        rate.setSourceCurrency("IDR");
        rate.setTargetCurrency(target);
        rate.setCurrencyRate(rt::Currency::fromRaw(6));  // 0.0006
        rate.setLastUpdate(when);
        ASSERT_TRUE(rate.Save());
    }
    ExchangeRate first;
    ASSERT_TRUE(first.Load(rt::Variant(when)));
    EXPECT_EQ(first.TargetCurrency(), "USD");
    EXPECT_FALSE(first.Load(rt::Variant(rt::DateTime::fromParts(2026, 4, 3, 16, 0, 0))));

    auto all = first.LoadList("");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 1);  // one list key for the date
    EXPECT_TRUE(all->Item(":04/03/2026 16:00:00"));
    auto sgd = first.LoadList("WHERE a.[TargetCurrency]='SGD'");
    ASSERT_TRUE(sgd);
    ASSERT_EQ(sgd->Count(), 1);
    auto rate = sgd->Item(1);
    rate->setCurrencyRate(rt::Currency::fromRaw(7));
    ASSERT_TRUE(rate->Save());
    EXPECT_EQ(rt::CCur(Scalar("SELECT [Currency Rate] FROM [Exchange Rate] WHERE [TargetCurrency]='SGD'")),
              rt::Currency::fromRaw(7));
    EXPECT_EQ(rt::CCur(Scalar("SELECT [Currency Rate] FROM [Exchange Rate] WHERE [TargetCurrency]='USD'")),
              rt::Currency::fromRaw(6));

    rate->Delete();
    ASSERT_TRUE(rate->Save());
    EXPECT_EQ(RowCount("Exchange Rate"), 1);
    EXPECT_EQ(Scalar("SELECT [TargetCurrency] FROM [Exchange Rate]").asString(), "USD");
    EXPECT_EQ(Boxes().Count(), 0u);
}

// The table has one column, [TypeX]: the key, the value and the field name.
TEST_F(AssetsTables, AnAssetTypeIsItsOneColumn) {
    Exec("INSERT INTO [Fixed Assets Type] ([TypeX]) VALUES ('Gedung')");
    FixedAssetsType type;
    ASSERT_TRUE(type.Load(rt::Variant("Gedung")));
    EXPECT_EQ(type.GetFieldCount(), 1);
    EXPECT_EQ(type.GetFieldName(1), "TypeX");
    EXPECT_TRUE(type.GetDataByName("TypeX") == rt::Variant("Gedung"));
    EXPECT_TRUE(type.GetDataByName("Type").isEmpty());
    type.SetDataByName("Type", rt::Variant("Mesin"));
    EXPECT_FALSE(type.IsDirty());

    FixedAssetsType added;
    added.setTypeX("Kendaraan");
    ASSERT_TRUE(added.Save());
    auto list = added.LoadList("ORDER BY a.[TypeX]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":gedung")->TypeX(), "Gedung");
    EXPECT_TRUE(list->GetData(1, 2) == rt::Variant("Kendaraan"));
}

}  // namespace
