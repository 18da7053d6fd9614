/*
 * Scans a picture row by row into runs of pixels that differ in colour from the corner pixel, and
 * joins equal rows into bands, so that the region is built from few rectangles.
 */
#include "platform/ui/ShapedRegion.h"

#include <vector>

namespace ui {

QRegion RegionFromImage(const QImage& source) {
    if (source.isNull()) return QRegion();
    // One QRgb per pixel lets the scan read each line as an array; the masks drop the top byte, so
    // alpha plays no part.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const QRgb transparent = image.pixel(0, 0) & 0x00FFFFFF;

    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> prev, runs;  // [start, end) of the previous / current row
    int bandTop = 0;
    auto flush = [&](int bottom) {  // closes the band of rows [bandTop, bottom)
        // Rows 0 to 9 with the single run [2, 5) become one rectangle at x 2, y 0, 3 wide and 10
        // high.
        for (const auto& r : prev) rects.emplace_back(r.first, bandTop, r.second - r.first, bottom - bandTop);
    };
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        runs.clear();
        int start = -1;
        for (int x = 0; x < w; ++x) {
            const bool opaque = (line[x] & 0x00FFFFFF) != transparent;
            if (opaque && start < 0)
                start = x;
            else if (!opaque && start >= 0) {
                runs.emplace_back(start, x);
                start = -1;
            }
        }
        // A run that touches the right edge has no transparent pixel after it to close it.
        if (start >= 0) runs.emplace_back(start, w);
        if (y == 0 || runs != prev) {
            if (y > 0) flush(y);
            prev.swap(runs);
            bandTop = y;
        }
    }
    // The last band has no differing row below it, so it is closed here.
    flush(h);
    QRegion region;
    // setRects needs rectangles sorted by top, then left, without overlap; the scan order gives
    // just that.
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace ui
