// How the till reads what a cashier types into a number box.
#include <gtest/gtest.h>

#include "platform/runtime/Regional.h"
#include "pos/till/bill/TypedNumber.h"

namespace {

const char* const kUnclear =
    " bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka (1,500).";

std::string Unclear(const char* typed) { return "\"" + std::string(typed) + "\"" + kUnclear; }

}  // namespace

// Each typed text against the three readings: the value taken, or the
// refusal. A comma that does not start a group of three digits is no group
// separator, and letters are no number.
TEST(TypedNumber, EveryTextIsTakenAsTypedOrRefused) {
    const struct {
        const char* typed;
        double value;         // when taken
        std::string refusal;  // of the amount and the quantity
    } cases[] = {
        {"1.5", 1.5, ""},
        {" 1,500.25 ", 1500.25, ""},
        {"12,345", 12345, ""},
        {".5", 0.5, ""},
        {"1e3", 1000, ""},
        {"1,5", 0, Unclear("1,5")},
        {"1,50", 0, Unclear("1,50")},
        {"1,5000", 0, Unclear("1,5000")},
        {"1234,567", 0, Unclear("1234,567")},
        {"12,34,567", 0, Unclear("12,34,567")},
        {",500", 0, Unclear(",500")},
        {"1,", 0, Unclear("1,")},
        {"1.5,0", 0, Unclear("1.5,0")},
        {"abc", 0, "\"abc\" bukan angka."},
        {"12abc", 0, "\"12abc\" bukan angka."},
        {"1.2.3", 0, "\"1.2.3\" bukan angka."},
        {"-", 0, "\"-\" bukan angka."},
        {".", 0, "\".\" bukan angka."},
        {"1 000", 0, "\"1 000\" bukan angka."},
    };
    for (const auto& c : cases) {
        const auto amount = till::TypedAmount(c.typed);
        const auto qty = till::TypedQuantity(c.typed);
        const auto rate = till::TypedRate(c.typed);
        EXPECT_EQ(amount.refusal, c.refusal) << c.typed;
        EXPECT_EQ(qty.refusal, c.refusal) << c.typed;
        EXPECT_EQ(rate.refusal, c.refusal) << c.typed;
        if (c.refusal.empty()) {
            EXPECT_EQ(amount.value, rt::Currency::fromDouble(c.value)) << c.typed;
            EXPECT_EQ(qty.value.toDouble(), c.value) << c.typed;
            EXPECT_EQ(rate.value.toDouble(), c.value) << c.typed;
        }
    }
}

// A sign: a quantity keeps it (a return note counts back), a rate and an
// amount refuse it; blank text reads as 0 and says it was blank.
TEST(TypedNumber, SignsAndBlankText) {
    EXPECT_EQ(till::TypedQuantity("-2").value, rt::Exact::fromInt(-2));
    EXPECT_EQ(till::TypedRate("-1").refusal, "Persen tidak boleh kurang dari 0.");
    EXPECT_EQ(till::TypedAmount("-1").refusal, "Jumlah tidak boleh kurang dari 0.");
    EXPECT_TRUE(till::TypedAmount("-0").Taken());
    EXPECT_TRUE(till::TypedRate("+5").Taken());
    const auto blank = till::TypedAmount("  ");
    EXPECT_TRUE(blank.Taken());
    EXPECT_TRUE(blank.empty);
    EXPECT_EQ(blank.value, rt::Currency());
    EXPECT_FALSE(till::TypedAmount("0").empty);
}

// Where the comma is the decimal sign, "1,5" is one and a half and the
// point stands between groups of three.
TEST(TypedNumber, ADecimalCommaReadsOneAndAHalf) {
    rt::RegionalScope scope;
    rt::Regional().decimal = ',';
    rt::Regional().grouping = '.';
    EXPECT_EQ(till::TypedRate("1,5").value.toDouble(), 1.5);
    EXPECT_EQ(till::TypedAmount("1.500,25").value, rt::Currency::fromDouble(1500.25));
    EXPECT_EQ(till::TypedQuantity("1.5").refusal,
              "\"1.5\" bukan angka yang jelas: pakai koma untuk desimal (1,5), titik hanya di antara kelompok tiga "
              "angka (1.500).");
}
