/*
 * Turns colour numbers into Qt colours, paints bars and frames with them, and hands files and
 * addresses to the desktop. Draw3DFrame paints through FillBar, which sends its colour through
 * TranslateColor and then BgrToColor. OpenUrl ends a raised error in a message box, while
 * OpenWorkbook raises to its caller.
 */
#include "pos/shell/common/modAPI.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Shell.h"

namespace modAPI {
namespace {

// Red goes in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
long ToBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The system colours by their index (&H800000nn) as the palette has them.
bool SystemColour(long index, QColor& out) {
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 5: out = pal.color(QPalette::Base); return true;         // window background
    case 8: out = pal.color(QPalette::Text); return true;         // window text
    case 15: out = pal.color(QPalette::Button); return true;      // button face
    case 18: out = pal.color(QPalette::ButtonText); return true;  // button text
    case 13: out = pal.color(QPalette::Highlight); return true;   // highlight
    case 14: out = pal.color(QPalette::HighlightedText); return true;
    case 16: out = pal.color(QPalette::Dark); return true;   // button shadow
    case 20: out = pal.color(QPalette::Light); return true;  // button highlight
    case 17: out = pal.color(QPalette::Disabled, QPalette::Text); return true;
    default:
        // Indexes up to 30 without a case of their own share the window colour; beyond that
        // TranslateColor answers -1.
        if (index >= 0 && index <= 30) {
            out = pal.color(QPalette::Window);
            return true;
        }
        return false;
    }
}

}  // namespace

long TranslateColor(long colour, long /*palette*/) {
    // Where long has 32 bits a system colour is negative, so the tests below work on the unsigned
    // 32-bit pattern.
    const unsigned long c = static_cast<unsigned long>(colour) & 0xFFFFFFFFul;
    if (c <= 0xFFFFFFul) return static_cast<long>(c);
    if ((c & 0xFF000000ul) == 0x80000000ul) {
        QColor sys;
        if (SystemColour(static_cast<long>(c & 0xFFFFFFul), sys)) return ToBgr(sys);
    }
    return -1;
}

QColor BgrToColor(long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void FillBar(QPainter& hdc, int x, int y, int width, int height, long colour) {
    // A negative width or height runs back from the start point: x 100 with width -1 covers column
    // 99.
    hdc.fillRect(QRect(x, y, width, height).normalized(), BgrToColor(TranslateColor(colour)));
}

void Draw3DFrame(QPainter& hdc, const QRect& r, long lightColour, long darkColour) {
    const int w = r.width();
    const int h = r.height();
    FillBar(hdc, r.left(), r.top(), w - 1, 1, lightColour);
    FillBar(hdc, r.left(), r.top(), 1, h - 1, lightColour);
    // The dark edges start just outside the rectangle and run inwards, and being drawn last at
    // full length they own the corners they share with the light edges.
    FillBar(hdc, r.left() + w, r.top(), -1, h, darkColour);
    FillBar(hdc, r.left(), r.top() + h, w, -1, darkColour);
}

void OpenUrl(const std::string& target) {
    try {
        // Raised inside the try so that an empty target ends in the same message box.
        if (target.empty()) rt::Raise(100);
        win::OpenDocument(target);
    } catch (...) {
        win::MsgBox("Could not open URL \n" + target, win::vbCritical, "Hyperlink");
    }
}

void OpenWorkbook(const std::string& path) {
    if (!win::OpenDocument(path))
        rt::Raise(rt::errFileNotFound,
                  "Program pembuka lembar kerja tidak dapat dijalankan. File tersimpan di " + path);
}

}  // namespace modAPI
