#pragma once
// Currency: a fixed-point amount, int64 scaled by 10^4, as the original
// language keeps money. Arithmetic stays exact and every operation checks
// its range (Overflow past +-922,337,203,685,477.5807, never a wrapped
// amount); conversion from floating point rounds half to even at the fourth
// place.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace rt {

// Raises Overflow (error 6): an operation left the range of its type.
[[noreturn]] void RaiseOverflow();
// Sums, differences and products of raw fixed-point values; Overflow past
// the range (the one place the fixed-point types check their arithmetic).
constexpr int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) RaiseOverflow();
    return r;
}
constexpr int64_t CheckedSub(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) RaiseOverflow();
    return r;
}
constexpr int64_t CheckedMul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) RaiseOverflow();
    return r;
}

struct Currency {
    static constexpr int64_t Scale = 10000;
    int64_t raw = 0;  // value * 10^4

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t r) {
        Currency c;
        c.raw = r;
        return c;
    }
    static Currency fromDouble(double d);  // rounds half to even; raises Overflow
    // The amount nearest to d, read from all of its digits (fromDouble reads
    // the 15 a Double shows): a REAL that holds an amount gives it back exactly
    // up to 2^39. Rounds half to even; raises Overflow.
    static Currency nearest(double d);
    static constexpr Currency fromInt(int64_t i) { return fromRaw(CheckedMul(i, Scale)); }
    // The amount a text writes, read from every digit (no Double between):
    // blanks around it, a sign, "," between groups, a "." and its fraction,
    // an exponent; places past the fourth round once, half to even. False
    // when the text is no number or lies out of range.
    static bool parse(const std::string& text, Currency& out);
    // The amount the text starts with, as Val reads it ("." point, no
    // groups, blanks ignored), rounded as parse rounds: 0 when it starts
    // with no number. Raises Overflow.
    static Currency val(const std::string& text);
    double toDouble() const { return static_cast<double>(raw) / Scale; }

    Currency operator+(Currency o) const { return fromRaw(CheckedAdd(raw, o.raw)); }
    Currency operator-(Currency o) const { return fromRaw(CheckedSub(raw, o.raw)); }
    Currency operator-() const { return Currency() - *this; }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency operator*(Currency o) const;  // exact product, rounded half to even
    Currency operator/(Currency o) const;
    auto operator<=>(const Currency&) const = default;
};

// How an amount goes to a whole number of units: the nearest, halves to even
// or away from zero; or any part of a unit up (away from zero) or down
// (toward zero).
enum class Rounding { HalfEven = 0, HalfAway = 1, Up = 2, Down = 3 };
// a as a whole number of `unit` (> 0). Raises Overflow past the range.
Currency RoundToUnit(Currency a, Currency unit, Rounding how);
// a x n / d worked out whole and rounded once, half to even at the fourth
// place (a price times a rate given as a fraction). Raises Division by zero
// for d = 0 and Overflow past the range.
Currency ScaleBy(Currency a, int64_t n, int64_t d);
// a x n / d + b worked out whole and rounded once to a whole number of `unit`
// (> 0) as `how` says: no rounding at the fourth place on the way (a price
// worked out from a rate, rounded to the cent or to a whole number). Raises
// Division by zero for d = 0 and Overflow past the range.
Currency ScaleToUnit(Currency a, int64_t n, int64_t d, Currency b, Currency unit, Rounding how);

// Readable values in test failure messages.
void PrintTo(const Currency& c, std::ostream* os);

}  // namespace rt
