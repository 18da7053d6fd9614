/*
 * Writes text lines to a printer port or a file. OpenPort has to succeed before PrintLN, which
 * otherwise drops the line without an error. The style methods return control codes for the caller
 * to place in its text; FontReset alone also queues its code in pending_, which goes out ahead of
 * the next printed line.
 */
#include "pos/shell/stock/DoSPrinter.h"

#include "platform/runtime/Characters.h"
#include "platform/win/Paths.h"

namespace {

const std::string kEsc = "\x1b";
// Takes a byte list because some codes hold 0x00, as FontDraft's last byte, where a string literal
// would be cut short.
std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// The first line printed carries the reset; opening the port again queues no new one.
DoSPrinter::DoSPrinter() : pending_(kEsc + "@") {}

std::string DoSPrinter::PortPath() { return printing::PortTarget("LPT1:"); }

bool DoSPrinter::OpenPort() {
    try {
        // Destination 2 is the port, any other value the file. A failure or an exception gives
        // false and leaves open_ as it was.
        if (!port_.Open(destination_ == 2 ? std::string("LPT1:") : win::MapPath(filename_))) return false;
        open_ = true;
        return true;
    } catch (...) {
        return false;
    }
}

void DoSPrinter::ClosePort() {
    port_.Close();
    open_ = false;
    // The viewer that file output opened on c:\output.txt is a desktop
    // program of the original's platform; here the file is the result.
}

void DoSPrinter::PrintLN(const std::string& text) {
    // Leaves before pending_ is taken, so a queued reset waits for a line that can be written.
    if (!open_ || !port_.IsOpen()) return;
    std::string out = pending_;
    pending_.clear();
    // The cut sees only the text, so pending codes use up none of the page width.
    out += rt::LeftCharacters(text, static_cast<long>(pageWidth_));
    port_.WriteLine(out);
}

std::string DoSPrinter::FontReset() {
    pending_ += kEsc + "@";
    return kEsc + "@";
}
std::string DoSPrinter::FontCondens() { return Bytes({0x1B, 0x0F}); }
std::string DoSPrinter::FontNoCondens() { return Bytes({0x12}); }
std::string DoSPrinter::FontDouble() { return kEsc + "G"; }
std::string DoSPrinter::FontNoDouble() { return kEsc + "H"; }
std::string DoSPrinter::FontDraft() { return Bytes({0x1B, 0x78, 0x00}); }
std::string DoSPrinter::FontRoman() { return Bytes({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x00}); }
std::string DoSPrinter::FontSSerif() { return Bytes({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x01}); }
// FontSize4's code followed by 0x0F; FontSize2 does the same with FontSize5's.
std::string DoSPrinter::FontSize1() { return Bytes({0x1B, 0x4D, 0x0F}); }
std::string DoSPrinter::FontSize2() { return Bytes({0x1B, 0x50, 0x0F}); }
std::string DoSPrinter::FontSize3() { return kEsc + "g"; }
std::string DoSPrinter::FontSize4() { return kEsc + "M"; }
std::string DoSPrinter::FontSize5() { return kEsc + "P"; }
// Sizes 6 to 9 share this code too, so changing FontSize5 changes them all.
std::string DoSPrinter::FontNormal() { return FontSize5(); }
std::string DoSPrinter::FontSize6() { return FontSize5(); }
std::string DoSPrinter::FontSize7() { return FontSize5(); }
std::string DoSPrinter::FontSize8() { return FontSize5(); }
std::string DoSPrinter::FontSize9() { return FontSize5(); }
std::string DoSPrinter::FontSize10() { return Bytes({0x1B, 0x0E}); }
std::string DoSPrinter::FontBarcode() {
    return Bytes({0x1B, 0x28, 0x42, 0x12, 0x01, 0x00, 0x02, 0xFE, 0x46, 0x00, 0x05});
}
std::string DoSPrinter::Bold() { return kEsc + "E"; }
std::string DoSPrinter::NoBold() { return kEsc + "F"; }
std::string DoSPrinter::Italic() { return kEsc + "4"; }
std::string DoSPrinter::NoItalic() { return kEsc + "5"; }
std::string DoSPrinter::Underline() { return ""; }
std::string DoSPrinter::NoUnderline() { return ""; }
