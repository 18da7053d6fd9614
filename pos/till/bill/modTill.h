#pragma once
// Globals of the till: the bill whose header was last stored, and whether
// the bill on the sale screen is a new one not yet stored.
#include <string>

// The number under which the bill's header was last saved; its lines and its
// table booking are written under it.
extern std::string gCurrentNota;
// A new bill was opened on the sale screen and has not been saved yet.
extern bool gNewNota;

namespace modTill {
// Both back to their values at program start.
void ResetTillGlobals();
}  // namespace modTill
