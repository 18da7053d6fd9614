#pragma once
// The till's "Windows printer" mode: the bill and receipt lines drawn on the
// system printer (the slip printer when one is named, else the default
// printer), each line with the font in force. EndDoc sends the document; a
// printer that cannot print is reported once for that document.
#include <string>

namespace ui {
class SystemTextPrinter;
}

namespace WinPrinter {

// The till's one system printer; its last document can be read back.
ui::SystemTextPrinter& Printer();

// Makes the named printer the current one (empty: the current one stays).
void SetPrinter(const std::string& printerName);
// Font name and size; bold, italic, underline and strike-through off.
void SetFont(const std::string& name, int size);
void SetFontSize(int size);
void PrintLine(const std::string& text);
void EndDoc();

}  // namespace WinPrinter
