// The cash book KasKasir: many movements per till and several per till and
// day under one key, the day kept at 00:00 so that the till's reports find
// its rows by the day, and a loaded movement that saves only its own row.
#include <gtest/gtest.h>

#include "core/posrecords/KasKasir.h"
#include "platform/runtime/Conversions.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::KasKasir;

const rt::DateTime kDay = rt::DateTime::fromParts(2026, 12, 14);
const rt::DateTime kDayBefore = rt::DateTime::fromParts(2026, 12, 13);

class CashBook : public fwtest::FrameworkDb {
protected:
    // One movement as the float and pick-up forms record it: a new object.
    bool Move(const std::string& till, const rt::DateTime& day, int64_t amount, const std::string& supervisor = "SPV") {
        KasKasir k;
        k.setComNo(till);
        k.setTanggal(day);
        k.setJumlah(rt::Currency::fromInt(amount));
        k.setSupervisor(supervisor);
        k.setJmlAkhir(rt::Currency::fromInt(0));
        return k.Save(true);
    }
    // The till's float and pick-ups of one till and day, as its reports sum them.
    rt::Currency Sum(const std::string& till, const std::string& sign, const std::string& day = "#12/14/2026#") {
        return rt::CCur(Scalar("Select Nz(Sum(Jumlah),0) From [Kas Kasir] Where ComNo='" + till +
                               "' And tanggal=" + day + " And Jumlah" + sign + "0"));
    }
};

TEST_F(CashBook, EveryMovementOfATillIsARowOfItsOwn) {
    ASSERT_TRUE(Move("1", kDay, 500000));
    ASSERT_TRUE(Move("1", kDay, -150000));
    ASSERT_TRUE(Move("1", kDay, -50000));
    ASSERT_TRUE(Move("1", kDayBefore, 300000));
    ASSERT_TRUE(Move("2", kDay, 250000));
    EXPECT_EQ(RowCount("Kas Kasir"), 5);
    EXPECT_EQ(Boxes().Count(), 0u);

    EXPECT_EQ(Sum("1", ">"), rt::Currency::fromInt(500000));
    EXPECT_EQ(Sum("1", "<"), rt::Currency::fromInt(-200000));
    EXPECT_EQ(Sum("1", ">", "#12/13/2026#"), rt::Currency::fromInt(300000));
    EXPECT_EQ(Sum("2", ">"), rt::Currency::fromInt(250000));

    // A list holds the first movement of each till the clause selects.
    auto all = KasKasir().LoadList();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 2);
    auto day = KasKasir().LoadList("WHERE a.[ComNo]='1' AND a.[Tanggal]=#12/13/2026#");
    ASSERT_TRUE(day);
    ASSERT_EQ(day->Count(), 1);
    EXPECT_EQ(day->Item(":1")->Jumlah(), rt::Currency::fromInt(300000));
}

TEST_F(CashBook, ADayGivenWithoutATimeIsFoundByTheDay) {
    KasKasir byValue;
    byValue.setComNo("1");
    byValue.setTanggal(kDay);
    byValue.setJumlah(rt::Currency::fromInt(100000));
    ASSERT_TRUE(byValue.Save());

    KasKasir byName;  // a day given as text, as a grid or a form hands it
    byName.SetDataByName("ComNo", rt::Variant("1"));
    byName.SetDataByName("Tanggal", rt::Variant("12/14/2026"));
    byName.SetDataByName("Jumlah", rt::Variant("-25000"));
    ASSERT_TRUE(byName.Save());
    EXPECT_TRUE(byName.Tanggal() == kDay);

    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Kas Kasir] Where tanggal=#12/14/2026#")), 2);
    EXPECT_EQ(Sum("1", ">"), rt::Currency::fromInt(100000));
    EXPECT_EQ(Sum("1", "<"), rt::Currency::fromInt(-25000));

    // The class keeps what it is given: a moment of the day stays one.
    KasKasir moment;
    moment.setComNo("1");
    moment.setTanggal(rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15));
    moment.setJumlah(rt::Currency::fromInt(7));
    ASSERT_TRUE(moment.Save());
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Kas Kasir] Where tanggal=#12/14/2026#")), 2);
}

TEST_F(CashBook, ALoadedMovementSavesAndDeletesOnlyItsOwnRow) {
    struct Row {
        std::string supervisor;
        rt::DateTime day;
        int64_t amount;
    };
    const Row rows[] = {{"ANI", kDay, 500000}, {"BUDI", kDay, -150000}, {"CICI", kDayBefore, 300000}};
    for (const Row& r : rows) ASSERT_TRUE(Move("1", r.day, r.amount, r.supervisor));
    auto stored = [&](const std::string& supervisor) {
        return rt::CCur(Scalar("Select Jumlah From [Kas Kasir] Where Supervisor='" + supervisor + "'"));
    };

    KasKasir k;
    ASSERT_TRUE(k.Load(rt::Variant("1")));
    const std::string mine = k.Supervisor();
    k.setJumlah(rt::Currency::fromInt(450000));
    ASSERT_TRUE(k.Save());
    EXPECT_EQ(RowCount("Kas Kasir"), 3);
    for (const Row& r : rows) {
        const int64_t expected = r.supervisor == mine ? 450000 : r.amount;
        EXPECT_EQ(stored(r.supervisor), rt::Currency::fromInt(expected)) << r.supervisor;
    }

    k.Delete();
    ASSERT_TRUE(k.Save());
    EXPECT_EQ(RowCount("Kas Kasir"), 2);
    for (const Row& r : rows) {
        if (r.supervisor == mine) continue;
        EXPECT_EQ(stored(r.supervisor), rt::Currency::fromInt(r.amount)) << r.supervisor;
    }
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
