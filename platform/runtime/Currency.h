#pragma once
// Currency: a fixed-point amount, int64 scaled by 10^4, as the original
// language keeps money. Arithmetic stays exact; conversion from floating
// point rounds half to even at the fourth place.
#include <compare>
#include <cstdint>
#include <iosfwd>

namespace rt {

struct Currency {
    static constexpr int64_t Scale = 10000;
    int64_t raw = 0;  // value * 10^4

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t r) { Currency c; c.raw = r; return c; }
    static Currency fromDouble(double d);  // rounds half to even; raises Overflow
    // The amount nearest to d, read from all of its digits (fromDouble reads
    // the 15 a Double shows): a REAL that holds an amount gives it back exactly
    // up to 2^39. Rounds half to even; raises Overflow.
    static Currency nearest(double d);
    static constexpr Currency fromInt(int64_t i) { return fromRaw(i * Scale); }
    double toDouble() const { return static_cast<double>(raw) / Scale; }

    Currency operator+(Currency o) const { return fromRaw(raw + o.raw); }
    Currency operator-(Currency o) const { return fromRaw(raw - o.raw); }
    Currency operator-() const { return fromRaw(-raw); }
    Currency& operator+=(Currency o) { raw += o.raw; return *this; }
    Currency& operator-=(Currency o) { raw -= o.raw; return *this; }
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

// Readable values in test failure messages.
void PrintTo(const Currency& c, std::ostream* os);

}  // namespace rt
