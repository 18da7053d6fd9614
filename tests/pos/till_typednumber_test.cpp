// How the till reads what a cashier types into a number box.
#include <gtest/gtest.h>

#include <limits>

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

// A stored rate is the decimal its column holds, whatever reads it: a
// single-precision column's seven significant digits (0.1f is 10 %, never
// the 0.100000001490116 it gains widened), a double's fifteen, a text as
// written. A Single that no decimal of seven digits gives back is refused,
// never taken as the neighbour those digits give; a text past the range or
// no number is refused, never read as 0; each refusal in words true for it.
TEST(TypedNumber, AStoredRateIsTheDecimalItsColumnHolds) {
    const std::string tooExact =
        "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    const struct {
        const char* what;
        rt::Variant stored;
        const char* rate;  // the fraction taken; empty when refused
        std::string refusal;
    } cases[] = {
        {"0.1 in a Single", 0.1f, "0.1", ""},
        {"0.05 in a Single", 0.05f, "0.05", ""},
        {"0.005 in a Single", 0.005f, "0.005", ""},
        {"0.1234 in a Single", 0.1234f, "0.1234", ""},
        {"12.3 % in a Single", 12.3f, "0.123", ""},
        {"12.3456 % in a Single", 12.3456f, "0.123456", ""},
        {"0.0986 % in a Single: four places of a percent", 0.000986f, "0.000986", ""},
        {"100 % in a Single", 100.0f, "1", ""},
        {"a Single of eight digits, written by another tool", 48.458094f, "", tooExact},
        {"a Single of eight digits below 1", 0.12345678f, "", tooExact},
        {"seven places of a fraction", 0.1234567f, "", tooExact},
        {"a Single past 100 % of eight digits", 1234.5678f, "", "Discount paling besar 100 %."},
        {"a Single past any number", std::numeric_limits<float>::infinity(), "", "Discount paling besar 100 %."},
        {"a Single below any number", -std::numeric_limits<float>::infinity(), "",
         "Discount tidak boleh kurang dari 0."},
        {"no number in a Single", std::numeric_limits<float>::quiet_NaN(), "", "Discount tersimpan bukan angka."},
        {"0.1 in a Double", 0.1, "0.1", ""},
        {"a Double holding a Single widened", static_cast<double>(0.1f), "", tooExact},
        {"a Double past any number", 1e300, "", "Discount paling besar 100 %."},
        {"a text", std::string("12.5"), "0.125", ""},
        {"a text past the range", std::string("1e40"), "", "Discount paling besar 100 %."},
        {"a text below the range", std::string("-1e40"), "", "Discount tidak boleh kurang dari 0."},
        {"a text of digits past the range", std::string("99999999999999999999999"), "", "Discount paling besar 100 %."},
        {"a text that is no number", std::string("abc"), "", "Discount tersimpan \"abc\" bukan angka."},
        {"a blank text", std::string("  "), "0", ""},
        {"none", rt::Variant::Null(), "0", ""},
        {"a whole number", int16_t(15), "0.15", ""},
        {"an amount", rt::Currency::fromDouble(2.5), "0.025", ""},
        {"an amount past any rate", rt::Currency::fromInt(900000000000000), "", "Discount paling besar 100 %."},
    };
    for (const auto& c : cases) {
        const till::Typed<rt::Exact> r = till::StoredPercent(c.stored, "Discount");
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        if (*c.rate) {
            EXPECT_EQ(r.value.text(), c.rate) << c.what;
        }
    }
}
