#pragma once
// Decimal digits of a binary floating-point value, read the way the original
// language shows it (15 significant digits for a Double, 7 for a Single).
// Rounding is done on these digits, so 0.125 and 2.675 round as written,
// not as their nearest binary fractions happen to fall.
#include <cstdint>
#include <string>

namespace rt::detail {

struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros; empty for zero
    int exponent = 0;    // value = 0.<digits> x 10^exponent

    bool isZero() const { return digits.empty(); }
    // Digits before the decimal point ("0" when none) and after it (exactly `places` of them).
    std::string integerPart() const;
    std::string fractionPart(int places) const;
};

Decimal ToDecimal(double d, int significant = 15);
// The same digits read from the value printed in full ("%.14e"): the general
// path, and what ToDecimal's quick path for whole numbers and amounts with a
// few places must match.
Decimal PrintedDecimal(double d, int significant = 15);
// Rounds to `places` digits after the point: an exact half goes to the even
// neighbour (halfEven) or away from zero.
void RoundDecimal(Decimal& d, int places, bool halfEven);
// The exact value of a whole number scaled by 10^places (a Currency's raw value).
Decimal FromScaled(int64_t value, int places);
double ToDouble(const Decimal& d);
// num / den with the quotient rounded half to even (den != 0): the exact
// products and quotients of the fixed-point types.
__int128 DivideHalfEven(__int128 num, __int128 den);
// The value times 10^places as a whole number, after rounding; false when it
// does not fit in 64 bits.
bool ToScaledInt(const Decimal& d, int places, int64_t& out);

// Numeric text as typed, digit by digit: blanks around it, a sign, digits
// with the group separator between them, the decimal point and its
// fraction, an exponent ("1e3"). False when the text is not a number.
bool ParseText(const std::string& text, Decimal& out);
// The number the text starts with, as Val reads it ("." point, no groups,
// blanks ignored). False (and zero) when it starts with none.
bool ValText(const std::string& text, Decimal& out);

// The whole number a (>= 0) rounds to when its fraction lies clearly off one
// half, so that rounding its 15 digits and rounding the double itself agree;
// -1 when it is too near a half (or too large) to tell without the digits.
int64_t ClearWhole(double a);
// Round's answer worked out on the 15 digits alone (what its quick path must match).
double RoundDigits(double d, int places);

}  // namespace rt::detail
