#pragma once
// Exact: a fixed-point decimal for quantities and rates, int64 scaled by 10^6,
// as Currency is for amounts, each operation checked as Currency's are. A value comes in as the decimal it was written
// as: text as typed, a Single as the 7 digits it shows (0.05f is 0.05, not
// 0.0500000007), a Double as its 15. Sums are exact; products and quotients
// round half to even at the sixth place, and a rate or quantity times an
// amount gives the amount rounded half to even at the fourth place.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/runtime/Currency.h"

namespace rt {

class Variant;

struct Exact {
    static constexpr int Places = 6;
    static constexpr int64_t Scale = 1000000;
    int64_t raw = 0;  // value * 10^6: up to about 9.2 x 10^12, past any amount of the till

    constexpr Exact() = default;
    static constexpr Exact fromRaw(int64_t r) {
        Exact e;
        e.raw = r;
        return e;
    }
    static constexpr Exact fromInt(int64_t i) { return fromRaw(CheckedMul(i, Scale)); }
    // The decimal a Single shows (7 significant digits), and a Double (15);
    // places past the sixth round half to even. Raise Overflow when out of range.
    static Exact fromSingle(float f);
    static Exact fromDouble(double d);
    static Exact fromCurrency(Currency c);  // raises Overflow past the range
    Currency toCurrency() const;            // rounded half to even at 4 places
    // Numeric text as typed: blanks around it, a sign, digits with ","
    // between groups, a "." and its fraction, an exponent ("1e3"). False when
    // the text is not a number or lies out of range.
    static bool parse(const std::string& text, Exact& out);
    // The number the text starts with, as Val reads it ("." point, no
    // groups, blanks ignored): 0 when it starts with none. Raises Overflow.
    static Exact val(const std::string& text);

    double toDouble() const { return static_cast<double>(raw) / Scale; }
    float toSingle() const { return static_cast<float>(toDouble()); }
    // Plain text: "0.05", "-12.5", "3" (no groups, no trailing zeros).
    std::string text() const;
    bool isZero() const { return raw == 0; }

    // Sums and differences raise Overflow past the range, as Currency's do.
    Exact operator+(Exact o) const { return fromRaw(CheckedAdd(raw, o.raw)); }
    Exact operator-(Exact o) const { return fromRaw(CheckedSub(raw, o.raw)); }
    Exact operator-() const { return Exact() - *this; }
    Exact& operator+=(Exact o) { return *this = *this + o; }
    Exact& operator-=(Exact o) { return *this = *this - o; }
    Exact operator*(Exact o) const;        // rounded half to even at 6 places; raises Overflow
    Exact operator/(Exact o) const;        // the same; raises Division by zero
    Currency operator*(Currency c) const;  // the amount, rounded half to even at 4 places
    auto operator<=>(const Exact&) const = default;
};

inline Currency operator*(Currency c, Exact e) { return e * c; }

// a x b x c worked out whole and rounded once, half to even, at `places`
// after the point (0 to 4): a rate times a quantity times a price, to the
// fourth place, or to the whole unit without rounding at the fourth place on
// the way. Each caller names its places. Raises Overflow past the range.
Currency ExactProduct(Exact a, Exact b, Currency c, int places);

// A number read from a column or a cell as the decimal it was written as:
// Single and Double by their digits, Currency and whole numbers exactly,
// numeric text parsed; Null, Empty and other text give 0.
Exact ExactOf(const Variant& v);

// Readable values in test failure messages.
void PrintTo(const Exact& e, std::ostream* os);

}  // namespace rt
