/*
 * Defines the two globals the till shares and one reset for both.
 */
#include "pos/till/bill/modTill.h"

std::string gCurrentNota;
bool gNewNota = false;

namespace modTill {
void ResetTillGlobals() {
    gCurrentNota.clear();
    gNewNota = false;
}
}  // namespace modTill
