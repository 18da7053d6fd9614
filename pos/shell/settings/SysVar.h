#pragma once
// SysVar: the program's named values in [system variabel], and the document
// numbers formed from a numbering pattern stored there.
//
// A pattern is split at "~" into tokens; the first character of a token is
// its kind, the rest its body:
//   !text  @text     fixed text (identification, separator)
//   #DD #MM #YY      today's day, month, two-digit year; any other body: the
//                    month in roman numerals
//   $00001           the counter, zero-padded to the body's width
//   ?MM11            restarts the counter when that date part of today
//                    differs from the value kept (only after a "$" and a
//                    "#DD", "#MM" or "#YY")
// Names and values reach the statements through the quoting helper.
#include <string>

#include "platform/ado/Connection.h"
#include "platform/runtime/DateTime.h"

namespace SysVar {

// The value stored under the name; "" when there is none. A failing read is
// reported (SQLINTO) and reads "".
std::string ReadVar(const std::string& name);
std::string GetVar(const std::string& name);
// Inserts the named value, or changes the known one. Reports nothing.
void SetVar(const std::string& name, const std::string& value);
// Changes the value of a known name; a failure raises to the caller.
void UpdateVar(const std::string& name, const std::string& value);

// The current number of the pattern stored under the name, changing
// nothing; "" when the pattern is missing or empty.
std::string FormatNumbering(const std::string& name);
// Advances the pattern's counter (restarting it when its date part changed)
// and stores the pattern back. The read and the write are one transaction,
// so two tills advancing at once advance twice.
void AdvanceNumbering(const std::string& name);
// Draws a number: forms the current number and advances the counter past it
// in one transaction, and answers that number. Two tills drawing at once
// never get the same number (after a restart the counter is stored past the
// 1 just drawn). A failure raises to the caller, with nothing changed.
std::string TakeNumbering(const std::string& name);
std::string TakeNumbering(const std::string& name, ado::Connection& conn);
// The pattern stored under the name, read with its row held until the
// caller's transaction ends ("" when there is none): no other till advances
// it meanwhile, so an advance computed from it may be stored blind with
// StoreAdvanced. A failure raises to the caller.
std::string HeldPattern(const std::string& name);
// Stores the pattern's advanced text; on the server it goes with the next
// statement or the commit.
void StoreAdvanced(const std::string& name, const std::string& advanced);

// One walk over a pattern on a given day: the number it forms, the pattern
// after an advance, and whether the counter restarted.
struct NumberingWalk {
    std::string number;
    std::string advanced;
    bool restarted = false;
};
NumberingWalk WalkPattern(const std::string& pattern, const rt::DateTime& today);

}  // namespace SysVar
