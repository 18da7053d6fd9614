#pragma once
// Fixed-width text for receipts and report lines, Jet date literals and
// control-character removal. Widths count characters, not bytes (a text is
// UTF-8; "é" takes one column), and a text is cut only between characters.
// Every padding routine raises "Invalid use of Null" for a Null value.
#include <string>

#include "platform/runtime/Variant.h"

namespace modString {

// Right-aligned in width; width asterisks when the text is longer.
std::string PadLeft(const rt::Variant& value, long width);
// Cut to width, blanks added on the right.
std::string PadRight(const rt::Variant& value, long width);
// Leading blanks (half the difference of the lengths) and the text cut to width.
std::string PadCenter(const rt::Variant& value, long width);
// Formatted with the till's number picture ([Main] FormatNumeric), then as PadLeft.
std::string PadNumber(const rt::Variant& value, long width);
// Formatted "###,###,###,##0.00", then as PadLeft.
std::string PadAmount(const rt::Variant& value, long width);
// Formatted "###########", then as PadLeft.
std::string PadInteger(const rt::Variant& value, long width);
// The leading number of the value's text with width leading zeros.
std::string ZeroPad(const rt::Variant& value, long width);
// "Null" for a null value or the empty text, else "#dd-mmm-yyyy hh:nn:ss#".
std::string SqlDateTime(const rt::Variant& value);
// Drops every control character (C0, DEL, C1: rt::IsControlCharacter).
// Whatever the till prints from its data or settings passes it before it is
// laid out, so that no stored text reaches the printer as a command; the
// printout's own codes are added around it.
std::string StripControlChars(const std::string& text);
// Lines of whole words, each ended by a blank and a line feed.
std::string WrapWords(const std::string& text, long width);
// The text without any of the characters of chars.
std::string RemoveChars(const std::string& text, const std::string& chars);

}  // namespace modString
