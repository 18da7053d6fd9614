#pragma once
// Small window-system routines: colour translation, bars and frames, opening
// a web address, file or folder with the desktop.
#include <QColor>
#include <QRect>
#include <string>

class QPainter;

namespace modAPI {

// A colour value of the original form (&HBBGGRR, or a system colour
// &H800000nn) as a plain &HBBGGRR value; -1 when it is neither.
long TranslateColor(long colour, long palette = 0);
// A plain &HBBGGRR value as a Qt colour.
QColor BgrToColor(long bgr);

void FillBar(QPainter& hdc, int x, int y, int width, int height, long colour);
void Draw3DFrame(QPainter& hdc, const QRect& rectangle, long lightColour, long darkColour);

// Asks the desktop to open a web address, file or folder; an empty target or
// a failing call shows "Could not open URL " with the target.
void OpenUrl(const std::string& target);

// Hands a workbook just written to the desktop's spreadsheet program; when
// no program can be started for it, raises rt::Error (file not found) with a
// message that says where the file is.
void OpenWorkbook(const std::string& path);

}  // namespace modAPI
