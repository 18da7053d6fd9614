#pragma once
// The till's "Windows printer" mode: the bill and receipt lines drawn on a
// system printer (QPrinter) one under the other, each with the font it was
// given. Lines gather into a document that EndDoc sends to the printer (the
// slip printer when one is named, else the default printer).
#include <functional>
#include <string>
#include <vector>

namespace WinPrinter {

struct Line {
    std::string text;
    std::string fontName;
    int fontSize = 0;
};
struct Document {
    std::string printerName;  // empty: the default printer
    std::vector<Line> lines;
};

// Chooses the printer and font of the document under way.
void SetPrinter(const std::string& printerName);
void SetFont(const std::string& name, int size);
void SetFontSize(int size);
void PrintLine(const std::string& text);
// Sends the document to the printer and starts a new one; an empty document
// prints nothing.
void EndDoc();

// Receives each ended document in place of the printer (tests).
void SetSink(std::function<void(const Document&)> sink);

}  // namespace WinPrinter
