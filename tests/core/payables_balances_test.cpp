// SupplierBeginningBalance: keyed by the date alone, which every supplier's
// row of that day shares. On a day/month machine the date is still read
// month first, and a loaded row writes and deletes itself, never the other
// suppliers' rows of its date.
#include "core/payables/SupplierBeginningBalance.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using rt::DateTime;
using tol::SupplierBeginningBalance;

class SupplierBalances : public fwtest::FrameworkDb {
protected:
    static bool Balance(DateTime date, const std::string& supplier, int64_t amount) {
        SupplierBeginningBalance b;
        b.setTanggal(date);
        b.setSupplierNumber(supplier);
        b.setHutangAwal(rt::Currency::fromInt(amount));
        return b.Save();
    }
    rt::Variant HutangOf(const std::string& supplier) {
        return Scalar("SELECT [Hutang] FROM [Supplier Beginning Balance] WHERE [Supplier Number]='" + supplier + "'");
    }
    rt::RegionalScope keepRegional;
    const DateTime march2 = DateTime::fromParts(2024, 3, 2);
    const DateTime feb3 = DateTime::fromParts(2024, 2, 3);
};

TEST_F(SupplierBalances, EachRowOfADateKeepsToItselfOnADayMonthMachine) {
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    ASSERT_TRUE(Balance(march2, "S1", 100));
    ASSERT_TRUE(Balance(march2, "S2", 200));
    ASSERT_TRUE(Balance(feb3, "S3", 300));
    EXPECT_EQ(rt::CLng(Scalar("SELECT Count(*) FROM [Supplier Beginning Balance] WHERE [Tanggal]=#2024-03-02#")), 2);

    SupplierBeginningBalance first;
    ASSERT_TRUE(first.Load(rt::Variant(feb3)));
    EXPECT_EQ(first.SupplierNumber(), "S3");

    // The list files a date once, under its text in the machine's settings.
    auto all = first.LoadList(" ORDER BY a.[Tanggal]");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), 2);
    EXPECT_EQ(all->Key(*all->Item(1)), ":03/02/2024");
    ASSERT_TRUE(all->Item(":02/03/2024"));
    EXPECT_EQ(all->Item(":02/03/2024")->Tanggal(), march2);

    // S2's row, listed by its supplier, is changed and then deleted; S1's row
    // of the same date is left as it was.
    auto s2 = first.LoadList(" WHERE a.[Supplier Number]='S2'");
    ASSERT_TRUE(s2);
    ASSERT_EQ(s2->Count(), 1);
    auto b = s2->Item(":02/03/2024");
    ASSERT_TRUE(b);
    b->setHutang(rt::Currency::fromInt(250));
    ASSERT_TRUE(b->Save());
    EXPECT_TRUE(HutangOf("S2") == rt::Variant(rt::Currency::fromInt(250)));
    EXPECT_TRUE(HutangOf("S1") == rt::Variant(rt::Currency()));
    b->Delete();
    ASSERT_TRUE(b->Save());
    EXPECT_EQ(RowCount("Supplier Beginning Balance"), 2);
    EXPECT_TRUE(HutangOf("S2").isEmpty());
    EXPECT_EQ(
        rt::CStr(Scalar("SELECT [Supplier Number] FROM [Supplier Beginning Balance] WHERE [Tanggal]=#2024-03-02#")),
        "S1");
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
