#pragma once
// A borderless window that shows a skin picture, takes its size, is cut to
// its outline (ShapedRegion.h) and is dragged by its title label `bar`.
// Every control of the window sits on the picture label `picMainSkin`.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>

namespace ui {

// Applies a skin to any window whose controls sit on the label picMainSkin:
// the picture (unchanged when skin is null) at (0, 0), the window sized to it
// and cut to its outline.
void ApplySkinTo(QWidget* window, QLabel* picMainSkin, const QImage& skin);

// The drag of a window by its title label: mouse down (any button) remembers
// the mouse position in the label, each move shifts the window by the
// difference, mouse up ends it.
struct TitleDrag {
    bool dragging = false;
    int x = 0;
    int y = 0;
    void Down(int mouseX, int mouseY) {
        dragging = true;
        x = mouseX;
        y = mouseY;
    }
    void Move(QWidget* window, int mouseX, int mouseY) const {
        if (dragging && window) window->move(window->x() + (mouseX - x), window->y() + (mouseY - y));
    }
    void Up() { dragging = false; }
};

class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkinnedDialog(QWidget* parent = nullptr);

    // Puts the picture into picMainSkin, sizes the window to it and cuts the
    // window to the picture's outline.
    void ApplySkin(const QImage& skin);

    QLabel* picMainSkin = nullptr;
    QLabel* bar = nullptr;

    // The title-label drag (any mouse button), in the label's coordinates.
    void bar_MouseDown(int x, int y);
    void bar_MouseMove(int x, int y);
    void bar_MouseUp();
    bool Dragging() const { return drag_.dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window that was active when this one was shown gets the keyboard
    // back when this one closes: a window manager would give it; without
    // one (a till on a bare X display) the keys would go nowhere.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TitleDrag drag_;
    QPointer<QWidget> returnTo_;
};

}  // namespace ui
