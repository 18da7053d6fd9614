// Room prices and partner prices: keyed by the session, their rows told apart
// by the room (by partner and department) as well, and read in the order the
// rows were added.
#include <algorithm>

#include "core/venue/FBPartnersPrice.h"
#include "core/venue/FBRoomPrice.h"
#include "platform/runtime/Strings.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::FBRoomPrice;

class PriceDb : public fwtest::FrameworkDb {
protected:
    void Seed(const tol::TableDef& d, const std::vector<std::string>& rows) {
        Exec("DELETE * FROM [" + d.table + "]");
        std::vector<std::string> names;
        for (const auto& c : d.columns) names.push_back("[" + c.name + "]");
        for (const std::string& values : rows)
            Exec("INSERT INTO [" + d.table + "] (" + rt::Join(names, ", ") + ") VALUES " + values);
    }
    // Every row, its columns joined by "/", sorted (a server keeps no order of its own).
    std::vector<std::string> Rows(const tol::TableDef& d) {
        std::vector<std::string> out;
        auto rs = conn->Execute("Select * From [" + d.table + "]");
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::vector<std::string> values;
            for (const auto& c : d.columns) values.push_back(rt::CStr(rs->Fields(c.name).Value()));
            out.push_back(rt::Join(values, "/"));
        }
        rs->Close();
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::vector<std::string> Sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct NewPrice {
    const tol::TableDef& def;
    std::vector<std::string> seed;      // rows in the table beforehand
    std::vector<rt::Variant> values;    // the new object's columns
    std::vector<std::string> expected;  // the table after its Save
};

TEST_F(PriceDb, ANewPriceWritesTheRowOfItsRoomOrPartnerAndSession) {
    const tol::TableDef& room = FBRoomPrice::Def();
    const tol::TableDef& partner = tol::FBPartnersPrice::Def();
    const std::vector<std::string> rooms = {"('M01', 'Regular', 100)", "('M02', 'Regular', 200)",
                                            "('M01', 'Happy Hour', 50)", "('M01', '', 5)"};
    const std::vector<std::string> partners = {"(1, 'P1', 'BAR', 'Regular', 10)", "(2, 'P2', 'BAR', 'Regular', 20)",
                                               "(3, 'P1', 'KTV', 'Regular', 30)"};
    auto v = [](const char* s) { return rt::Variant(s); };
    auto n = [](int32_t i) { return rt::Variant(i); };
    const NewPrice cases[] = {
        // The price of a room in a session replaces the one stored.
        {room,
         rooms,
         {v("M02"), v("Regular"), n(250)},
         {"M01/Regular/100", "M02/Regular/250", "M01/Happy Hour/50", "M01//5"}},
        // Codes compare without regard to case; the stored session stays.
        {room,
         rooms,
         {v("m02"), v("REGULAR"), n(250)},
         {"M01/Regular/100", "m02/Regular/250", "M01/Happy Hour/50", "M01//5"}},
        {room,
         rooms,
         {v("M03"), v("Regular"), n(300)},
         {"M01/Regular/100", "M02/Regular/200", "M01/Happy Hour/50", "M01//5", "M03/Regular/300"}},
        // An empty session names no row: a price without one is added.
        {room,
         rooms,
         {v("M01"), v(""), n(10)},
         {"M01/Regular/100", "M02/Regular/200", "M01/Happy Hour/50", "M01//5", "M01//10"}},
        {partner,
         partners,
         {n(7), v("P1"), v("KTV"), v("Regular"), n(35)},
         {"1/P1/BAR/Regular/10", "2/P2/BAR/Regular/20", "7/P1/KTV/Regular/35"}},
        {partner,
         partners,
         {n(8), v("P2"), v("KTV"), v("Regular"), n(40)},
         {"1/P1/BAR/Regular/10", "2/P2/BAR/Regular/20", "3/P1/KTV/Regular/30", "8/P2/KTV/Regular/40"}},
        {partner,
         partners,
         {n(9), v("P1"), v("BAR"), v("Happy Hour"), n(5)},
         {"1/P1/BAR/Regular/10", "2/P2/BAR/Regular/20", "3/P1/KTV/Regular/30", "9/P1/BAR/Happy Hour/5"}},
    };
    for (const NewPrice& c : cases) {
        SCOPED_TRACE(c.def.className + " " + c.expected.back());
        Seed(c.def, c.seed);
        tol::TableRecordPtr price = c.def.create();
        for (size_t i = 0; i < c.values.size(); ++i) price->Let(static_cast<int>(i), c.values[i]);
        ASSERT_TRUE(price->Save());
        EXPECT_EQ(Rows(c.def), Sorted(c.expected));

        // From then on the object stands for that row.
        const int last = static_cast<int>(c.def.columns.size()) - 1;
        price->Let(last, n(1));
        ASSERT_TRUE(price->Save());
        std::vector<std::string> rows = Rows(c.def);
        ASSERT_EQ(rows.size(), c.expected.size());
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return rt::Right(r, 2) == "/1"; }),
                  1);
        price->Delete();
        ASSERT_TRUE(price->Save());
        EXPECT_EQ(Rows(c.def).size(), c.expected.size() - 1);
    }
    // A new object marked deleted removes nothing.
    Seed(room, rooms);
    FBRoomPrice gone;
    gone.setRoomCode("M02");
    gone.setSession("Regular");
    gone.Delete();
    ASSERT_TRUE(gone.Save());
    EXPECT_EQ(Rows(room).size(), rooms.size());
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(PriceDb, RowsOfOneSessionReadInTheOrderTheyWereAdded) {
    Seed(FBRoomPrice::Def(), {"('M09', 'Regular', 900)", "('M01', 'Regular', 100)", "('M02', 'Regular', 200)"});
    FBRoomPrice first;
    ASSERT_TRUE(first.Load(rt::Variant("regular")));
    EXPECT_EQ(first.RoomCode(), "M09");

    // A loaded price writes the row it was read from, not the session's first.
    auto list = FBRoomPrice().LoadList(" WHERE a.[Room Code]='M02'");
    ASSERT_TRUE(list);
    auto m02 = list->Item(":Regular");
    ASSERT_TRUE(m02);
    m02->setPrice(rt::Currency::fromInt(250));
    ASSERT_TRUE(m02->Save());
    EXPECT_EQ(Rows(FBRoomPrice::Def()),
              (std::vector<std::string>{"M01/Regular/100", "M02/Regular/250", "M09/Regular/900"}));

    // A list of every price holds each session's first row; the order stays
    // after rows are written, and the next row comes first once that one goes.
    auto all = FBRoomPrice().LoadList("");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), 1);
    EXPECT_EQ(all->Item(":Regular")->RoomCode(), "M09");
    first.Delete();
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(first.Load(rt::Variant("Regular")));
    EXPECT_EQ(first.RoomCode(), "M01");
    EXPECT_EQ(FBRoomPrice().LoadList("")->Item(1)->RoomCode(), "M01");
}

}  // namespace
