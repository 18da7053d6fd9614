// A class with a column of every type and a number key, declared here only
// so that the conformance cases meet each type (the system tables have no
// Integer, Double, Currency or Variant column and no number or non-key date),
// and the pattern's reading and writing of values at the edges of their types.
#include "core/framework/TableRecord.h"

namespace fwtest {

#define EVERYTYPE_COLUMNS(X)        \
    X("Line ID", LineID, Long)      \
    X("Name Text", NameText, Text)  \
    X("Small", Small, Integer)      \
    X("Rate", Rate, Single)         \
    X("Ratio", Ratio, Double)       \
    X("Amount", Amount, Currency)   \
    X("Flag", Flag, Boolean)        \
    X("When", When, Date)           \
    X("Picture", Picture, Variant)  \
    X("qty_awal", qty_awal, Double) \
    X("Tally", Tally, Long)

class EveryTypeList;
class TOL_API EveryType : public tol::TableRecord {
    TOL_RECORD(EveryType, EVERYTYPE_COLUMNS)
};
TOL_LIST(EveryType, EVERYTYPE_COLUMNS)

TOL_DEFINE_RECORD(EveryType, EVERYTYPE_COLUMNS, .table = "Test Every Type", .key = "Line ID")

}  // namespace fwtest

#include <gtest/gtest.h>

#include "tests/core/FrameworkDb.h"

namespace {

using fwtest::EveryType;

TEST(EveryTypeColumns, AnUnderscoreInTheColumnNameHidesItsPropertyFromReads) {
    EveryType o;
    o.setqty_awal(2.5);
    EXPECT_TRUE(o.GetData(10).isEmpty());
    EXPECT_TRUE(o.GetDataByName("qty_awal").isEmpty());
    o.SetDataByName("qty_awal", rt::Variant(4.0));  // setting by property name reaches it
    EXPECT_EQ(o.qty_awal(), 4.0);
}

TEST(EveryTypeColumns, AVariantColumnTakesAnyValueUnchanged) {
    EveryType o;
    EXPECT_EQ(o.Picture().type(), rt::VarType::Integer);
    o.SetData(9, rt::Variant("bytes"));
    EXPECT_TRUE(o.Picture() == rt::Variant("bytes"));
    o.SetData(9, rt::Variant::Null());
    EXPECT_TRUE(o.Picture().isNull());
    o.SetData(3, rt::Variant("7"));
    EXPECT_EQ(o.Small(), 7);
    EXPECT_THROW(o.SetData(3, rt::Variant(int32_t(70000))), rt::Error);  // overflow of a 16-bit column
}

class EveryTypeEdges : public fwtest::FrameworkDb {
protected:
    // Rows as another program (or a file made before its columns refused
    // such values) may hold them: no check, and each value an expression,
    // stored as it is.
    void StoreUnchecked(const std::vector<std::string>& inserts) {
        Exec("PRAGMA ignore_check_constraints=ON");
        for (const std::string& sql : inserts) Exec(sql);
        Exec("PRAGMA ignore_check_constraints=OFF");
    }
    void ExpectOneErrorBox(long number, const std::string& text, const std::string& function) {
        ASSERT_EQ(Boxes().Count(), 1u);
        const std::string& prompt = Boxes().Shown()[0].prompt;
        EXPECT_EQ(prompt.rfind("Error Number:" + std::to_string(number) + "\r\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(text), std::string::npos) << prompt;
        EXPECT_NE(prompt.find(fwtest::ErrorBoxTail("EveryType", function)), std::string::npos) << prompt;
        Boxes().Clear();
    }
};

// A stored whole number that does not fit its property's type is never
// wrapped: Load leaves that property cleared and reads the rest, LoadList
// shows the error box and gives no list. A fraction reads rounded half to
// even, as CInt and CLng convert.
TEST_F(EveryTypeEdges, AStoredWholeNumberBeyondItsTypeIsAnOverflow) {
    const long overflow = rt::errOverflow, mismatch = ado::dbErrTypeMismatch;
    struct C {
        const char* column;
        const char* stored;
        int32_t value;
        long error;
    };
    const C cases[] = {
        {"Small", "32767", 32767, 0},
        {"Small", "-32768", -32768, 0},
        {"Small", "32768", 0, overflow},
        {"Small", "-32769", 0, overflow},
        {"Small", "40000", 0, overflow},
        {"Small", "2.5", 2, 0},
        {"Small", "-3.5", -4, 0},
        {"Small", "'abc'", 0, mismatch},
        {"Tally", "2147483647", 2147483647, 0},
        {"Tally", "-2147483648", -2147483647 - 1, 0},
        {"Tally", "2147483648", 0, overflow},
        {"Tally", "-2147483649", 0, overflow},
        {"Tally", "4294967301", 0, overflow},
        {"Tally", "0.5", 0, 0},
        {"Tally", "1.5", 2, 0},
        {"Tally", "'12 x'", 0, mismatch},
    };
    std::vector<std::string> inserts;
    for (size_t k = 0; k < std::size(cases); ++k)
        inserts.push_back("INSERT INTO [Test Every Type] ([Line ID], [Name Text], [" + std::string(cases[k].column) +
                          "]) VALUES (" + std::to_string(k + 1) + ", 'row " + std::to_string(k + 1) + "', (" +
                          cases[k].stored + "))");
    StoreUnchecked(inserts);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const C& c = cases[k];
        const std::string column = c.column;
        SCOPED_TRACE(column + " holding " + c.stored);
        const rt::Variant key(static_cast<int32_t>(k + 1));
        auto read = [&](const EveryType& o) { return column == "Small" ? int32_t(o.Small()) : o.Tally(); };

        EveryType o;
        ASSERT_TRUE(o.Load(key));
        EXPECT_EQ(read(o), c.value);  // the cleared value where it cannot be read
        EXPECT_EQ(o.NameText(), "row " + std::to_string(k + 1));
        EXPECT_EQ(Boxes().Count(), 0u);

        auto list = EveryType().LoadList(" WHERE a.[Line ID]=" + std::to_string(k + 1));
        if (c.error) {
            EXPECT_EQ(list, nullptr);
            ExpectOneErrorBox(c.error, "field '" + column + "'", "LoadList");
        } else {
            ASSERT_TRUE(list);
            ASSERT_EQ(list->Count(), 1);
            EXPECT_EQ(read(*list->Item(1)), c.value);
        }
    }
}

// An amount beyond what the column gives back exactly is refused by Save
// (error box, False), also in a file whose columns carry no check; the row
// is never written, so nothing reads back as another amount.
TEST_F(EveryTypeEdges, SaveRefusesAnAmountTheColumnCannotHoldExactly) {
    const int64_t limit = int64_t(549755813888) * 10000;
    struct C {
        int64_t raw;
        bool saved;
    };
    const C cases[] = {
        {limit, true},      {-limit, true},      {limit - 1, true},  {1000000000000001, true},
        {limit + 1, false}, {-limit - 1, false}, {INT64_MAX, false},
    };
    for (bool checked : {true, false}) {
        Exec(checked ? "PRAGMA ignore_check_constraints=OFF" : "PRAGMA ignore_check_constraints=ON");
        for (const C& c : cases) {
            SCOPED_TRACE(std::to_string(c.raw) + (checked ? "" : " (no check)"));
            Exec("DELETE * FROM [Test Every Type]");
            EveryType o;
            o.setLineID(7);
            o.setAmount(rt::Currency::fromRaw(c.raw));
            EXPECT_EQ(o.Save(), c.saved);
            if (!c.saved) {
                ExpectOneErrorBox(rt::errOverflow, "field 'Amount'", "Save");
                EXPECT_EQ(RowCount("Test Every Type"), 0);
                EXPECT_TRUE(o.IsNew());
                continue;
            }
            EveryType back;
            ASSERT_TRUE(back.Load(rt::Variant(int32_t(7))));
            EXPECT_EQ(back.Amount(), rt::Currency::fromRaw(c.raw));
            auto list = EveryType().LoadList();
            ASSERT_TRUE(list);
            ASSERT_EQ(list->Count(), 1);
            EXPECT_EQ(list->Item(1)->Amount(), rt::Currency::fromRaw(c.raw));
            // a stored row keeps its amount when a larger one is refused
            back.setAmount(rt::Currency::fromRaw(limit + 10000));
            EXPECT_FALSE(back.Save());
            ExpectOneErrorBox(rt::errOverflow, "field 'Amount'", "Save");
            EXPECT_EQ(Scalar("SELECT [Amount] FROM [Test Every Type]"), rt::Variant(rt::Currency::fromRaw(c.raw)));
        }
    }
    Exec("PRAGMA ignore_check_constraints=OFF");
}

}  // namespace
