/*
 * Builds a frameless dialog from a picture label with a title label on top of it. The picture
 * decides the size and the mask of the window, mouse events on the title label pass through the
 * event filter into the drag state, and showing and hiding take note of the previously active
 * window and give the activation back to it.
 */
#include "platform/ui/SkinnedDialog.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/ui/ShapedRegion.h"

namespace ui {

SkinnedDialog::SkinnedDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    picMainSkin = new QLabel(this);
    picMainSkin->setObjectName("picMainSkin");
    picMainSkin->move(0, 0);
    bar = new QLabel(picMainSkin);
    bar->setObjectName("bar");
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setStyleSheet("QLabel { color: white; font-weight: bold; padding-left: 8px; }");
    bar->installEventFilter(this);
}

void ApplySkinTo(QWidget* window, QLabel* picMainSkin, const QImage& skin) {
    if (!skin.isNull()) picMainSkin->setPixmap(QPixmap::fromImage(skin));
    // Read back from the label, so that a null skin still sizes and cuts the window by the picture
    // already there.
    const QPixmap picture = picMainSkin->pixmap();
    picMainSkin->setFrameShape(QFrame::NoFrame);
    picMainSkin->resize(picture.size());
    picMainSkin->move(0, 0);
    window->setFixedSize(picture.size());
    const QRegion outline = RegionFromImage(picture.toImage());
    // A one-colour or missing picture gives an empty region; clearing then removes the outline an
    // earlier skin may have left.
    if (outline.isEmpty())
        window->clearMask();
    else
        window->setMask(outline);
}

void SkinnedDialog::ApplySkin(const QImage& skin) {
    ApplySkinTo(this, picMainSkin, skin);
    // Must follow ApplySkinTo, which gives the window the width used here.
    bar->setGeometry(0, 0, width(), 24);
}

void SkinnedDialog::bar_MouseDown(int x, int y) { drag_.Down(x, y); }
// The press point stays fixed during a drag because the label travels with the window: pressed at
// x 10 and moved to x 13, the window shifts by 3 and the mouse is at 10 in the label again.
void SkinnedDialog::bar_MouseMove(int x, int y) { drag_.Move(this, x, y); }
void SkinnedDialog::bar_MouseUp() { drag_.Up(); }

bool SkinnedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            bar_MouseDown(p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            bar_MouseMove(p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: bar_MouseUp(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SkinnedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget* active = QApplication::activeWindow();
    // Never remembers itself, or hideEvent would have no other window to go back to.
    if (active != this) returnTo_ = active;
}

void SkinnedDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Only while this window held the keyboard: one the person moved to since keeps it.
    const QWidget* active = QApplication::activeWindow();
    // The QPointer turns null if that window was destroyed in the meantime.
    if (returnTo_ && returnTo_->isVisible() && (!active || active == this)) returnTo_->activateWindow();
    returnTo_.clear();
}

}  // namespace ui
