#pragma once
// The outline of a window from its skin picture box.
#include <QRegion>

class QLabel;

namespace modTransparant {

// Pixels of the colour at (0, 0) are holes; an empty region when the picture
// has that colour only.
QRegion RegionFromPicture(const QLabel* box);

}  // namespace modTransparant
