#pragma once
// The program's current printer (the original's Printer object): the system
// printer the receipt goes to when it is not printed as text, with its font.
#include "platform/ui/SystemTextPrinter.h"

// The one printer object of the program, made on first use.
ui::SystemTextPrinter& Printer();
