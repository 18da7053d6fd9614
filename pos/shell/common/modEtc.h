#pragma once
// The closing animation of the program's windows and the amount in
// Indonesian words.
#include <string>

#include "platform/runtime/Currency.h"

class QWidget;

namespace modEtc {

// Collapses a visible window to a thin bar in the middle of the screen, then
// closes it. A hidden window is left as it is.
void CloseForm(QWidget* form);

// "Seribu lima ratus 50/100"; 0 gives "Nol". Raises for a negative amount.
std::string AmountInWords(rt::Currency amount);

}  // namespace modEtc
