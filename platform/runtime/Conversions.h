#pragma once
// The conversion functions of the original language, with its rules:
// banker's rounding for CInt/CLng, overflow and type-mismatch errors
// (rt::Error 6 and 13), Null giving "Invalid use of Null" (94).
#include <string>

#include "platform/runtime/Variant.h"

namespace rt {

std::string CStr(const Variant& v);  // Single: shortest 7-digit form; Boolean "True"/"False";
                                     // Date: short date + long time, time left out at midnight,
                                     // date left out on the zero date
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
DateTime CDate(const Variant& v);  // US order (M/d/yyyy), two-digit years 00-29 -> 20xx
bool CBool(const Variant& v);      // "True"/"False" in any case, numbers (0 is False)
double Val(const std::string& s);  // leading number, stops at the first other character, never fails

bool IsNumeric(const Variant& v);  // also numeric text
bool IsDate(const Variant& v);
bool IsNull(const Variant& v);
bool IsEmpty(const Variant& v);

// Nz: Null or Empty gives the fallback (Empty gives "" when no fallback).
Variant Nz(const Variant& v, const Variant& fallback = Variant());
// The text of a value; Null and Empty give "".
std::string TextOf(const Variant& v);

// Converts a value to a given subtype, the way assigning to a typed variable does.
Variant ConvertTo(const Variant& v, VarType t);

// Reads numeric text the way the conversions do: blanks around it, a leading
// "$", a sign in front or behind, "(...)" for a negative amount, "," group
// separators, a decimal point, an exponent, "&H"/"&O" hexadecimal and octal.
// False when the text is not a number.
bool ParseNumber(const std::string& s, double& out);
// Reads date text the way CDate does: M/d/yyyy (d/M when the month cannot be
// one), yyyy-mm-dd, "25-Dec-2006", "December 25, 2006", with or without a time
// "h:mm[:ss] [AM|PM]", or a time alone (on the zero date).
bool ParseDate(const std::string& s, DateTime& out);

// Round half to even, as the original's Round does.
double Round(double d, int places = 0);
Currency Round(Currency c, int places = 0);
// Int: the whole number at or below; Fix: the whole number toward zero.
double Int(double d);
double Fix(double d);

}  // namespace rt
