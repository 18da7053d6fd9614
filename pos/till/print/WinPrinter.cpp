/*
 * Passes bill and receipt text to one shared system printer, converting UTF-8 strings to QString
 * on the way; a printer or font set by one call stays for later lines.
 */
#include "pos/till/print/WinPrinter.h"

#include "platform/ui/SystemTextPrinter.h"
#include "pos/shell/startup/modError.h"

namespace WinPrinter {

ui::SystemTextPrinter& Printer() {
    static ui::SystemTextPrinter printer;
    return printer;
}

void SetPrinter(const std::string& printerName) {
    if (!printerName.empty()) Printer().SelectPrinter(QString::fromStdString(printerName));
}

void SetFont(const std::string& name, int size) {
    ui::SystemTextPrinter& p = Printer();
    p.SetBold(false);
    p.SetItalic(false);
    p.SetUnderline(false);
    p.SetStrikethrough(false);
    p.SetFontName(QString::fromStdString(name));
    p.SetFontSize(size);
}

void SetFontSize(int size) { Printer().SetFontSize(size); }

void PrintLine(const std::string& text) { Printer().PrintLine(QString::fromStdString(text)); }

void EndDoc() {
    // A failure is only logged; the caller gets no result and carries on.
    if (!Printer().EndDoc()) modError::LogError(482, Printer().LastError().toStdString(), "EndDoc", "TOLVANE");
}

}  // namespace WinPrinter
