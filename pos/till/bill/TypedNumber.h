#pragma once
// The numbers a cashier types into the till's boxes (a quantity, a rate, an
// amount), read from every character typed. A value is taken exactly as it
// was typed or refused with the reason in the cashier's words, never taken
// in part, read as another number or rounded past what the screen shows:
// letters are no number, and the group separator stands only between groups
// of three digits ("1,500" is fifteen hundred; "1,5" is refused where the
// point is the decimal sign, and is one and a half where the comma is).
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Variant.h"

namespace till {

template <class T>
struct Typed {
    T value{};
    std::string refusal;  // why the value is not taken (Indonesian); empty when it is
    bool empty = false;   // nothing but blanks was typed: the value is 0
    bool Taken() const { return refusal.empty(); }
};

// A number stored in a single-precision column comes back as the 7
// significant digits a Single shows: true when that gives e again. Seven
// digits are not always enough (8,589,973,000 comes back as 8,589,974,000),
// eight never are (16,777,217).
bool KeptBySingle(rt::Exact e);

// A quantity (its sign kept: a return note counts back) or a rate (refused
// below 0): refused past six places, past what a Single column gives back,
// or past the range.
Typed<rt::Exact> TypedQuantity(const std::string& text);
Typed<rt::Exact> TypedRate(const std::string& text);
// An amount: places past the fourth round once, half to even; refused below
// 0 and past the range.
Typed<rt::Currency> TypedAmount(const std::string& text);
// An amount that goes into an amount column: refused as well past what the
// column holds exactly ("Angka terlalu besar untuk disimpan.").
Typed<rt::Currency> TypedStoredAmount(const std::string& text);

// A rate typed into any box or cell that takes one, as the fraction the bill
// computes with and stores: 1 or more is a percent ("1" is 1 %), below 1 a
// fraction (0.1 is 10 %), whatever key or button leaves the box. Refused as
// TypedRate refuses, past 100 % ("<what> paling besar 100 %."), and when a
// percent carries more places than the fraction keeps: a rate is taken
// exactly as typed, never rounded.
Typed<rt::Exact> TypedPercent(const std::string& text, const std::string& what);

// A rate as stored (1 or less a fraction, above 1 a percent: older files
// and rows keep that reading) as the fraction; refused below 0, past 100 %
// and, as a typed one is, when a percent carries more than four places.
Typed<rt::Exact> StoredPercent(rt::Exact stored, const std::string& what);
// The same of a value as a column or a settings file gives it, read as the
// decimal its column holds: a Single (a single-precision column) by its seven
// significant digits, so 0.1f is 0.1 and never the 0.100000001490116 it
// gains widened to a Double; a Double by its fifteen; a text as written.
// Every reader of a stored rate hands the value over with its column's type.
// Refused as well: a Single that no decimal of seven digits gives back (no
// neighbour is taken for it), a text that is no number, and one past any
// number (1e20, "1e40"), out of range, never raised nor read as 0.
Typed<rt::Exact> StoredPercent(const rt::Variant& stored, const std::string& what);

// An amount as stored (a promotion's amount off each unit or off a line, or
// its set price) as it is; refused below 0, as a typed one is.
Typed<rt::Exact> StoredAmount(rt::Exact stored, const std::string& what);

// The refusal of a value that the line or the bill's totals cannot hold.
extern const char* const kBillTooLarge;

}  // namespace till
