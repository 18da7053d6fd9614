/*
 * Turns a label's picture into a window outline; a null label gives an empty region.
 */
#include "pos/shell/common/modTransparant.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/ShapedRegion.h"

namespace modTransparant {

QRegion RegionFromPicture(const QLabel* box) {
    if (!box) return QRegion();
    return ui::RegionFromImage(box->pixmap().toImage());
}

}  // namespace modTransparant
