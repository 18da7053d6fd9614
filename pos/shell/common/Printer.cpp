/*
 * Hands every caller the same object, so its state carries over between calls.
 */
#include "pos/shell/common/Printer.h"

ui::SystemTextPrinter& Printer() {
    static ui::SystemTextPrinter printer;
    return printer;
}
