#pragma once
// The outline of a skin picture: every pixel whose colour differs from the
// top-left pixel's belongs to the window; the others become holes.
#include <QImage>
#include <QRegion>

namespace ui {

// One rectangle per run of opaque pixels in a row; rows with the same runs
// are joined into one band. An image of one colour gives an empty region
// (the window then keeps its full rectangle).
QRegion RegionFromImage(const QImage& image);

}  // namespace ui
