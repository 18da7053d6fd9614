#pragma once
// The numbers a cashier types into the till's boxes (a quantity, a rate, an
// amount), read from every digit typed. A value the bill cannot hold as it
// was typed is refused with the reason in the cashier's words, never taken
// in part or rounded past what the screen shows.
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"

namespace till {

template <class T>
struct Typed {
    T value{};
    std::string refusal;  // why the value is not taken (Indonesian); empty when it is
    bool Taken() const { return refusal.empty(); }
};

// A number stored in a single-precision column comes back as the 7
// significant digits a Single shows: true when that gives e again. Seven
// digits are not always enough (8,589,973,000 comes back as 8,589,974,000),
// eight never are (16,777,217).
bool KeptBySingle(rt::Exact e);

// A quantity or a rate (the number the text starts with; "," between groups
// allowed): refused past six places, past what a Single column gives back,
// or past the range.
Typed<rt::Exact> TypedQuantity(const std::string& text);
Typed<rt::Exact> TypedRate(const std::string& text);
// An amount (the number the text starts with; "," between groups allowed):
// places past the fourth round once, half to even; refused past the range.
Typed<rt::Currency> TypedAmount(const std::string& text);

// The refusal of a value that the line or the bill's totals cannot hold.
extern const char* const kBillTooLarge;

}  // namespace till
