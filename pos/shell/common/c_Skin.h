#pragma once
// Skins a window from outside: finds its picture box picMainSkin, puts the
// skin picture of the given kind into it and cuts the window to its outline.
// Kinds: 0 dialogs and small windows (back2.gif), 1 back-office forms
// (back4.gif), 2 the sale screen (back.gif).
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/ui/SkinnedDialog.h"

class c_Skin {
public:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // Raises error 438 when the form has no picMainSkin.
    void Attach(QWidget* oForm, int nImgType);

    // The skin picture of a kind; a null image for any other kind.
    static const QImage& SkinOf(int kind);

private:
    void ApplySkin();
    QPointer<QWidget> form_;
    int kind_ = 0;
    ui::TitleDrag drag_;
};
