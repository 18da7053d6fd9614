/*
 * Attach stores the form and picture kind and skins the window at once; the mouse handlers then
 * feed one drag state, which moves the form that Attach stored.
 */
#include "pos/shell/common/c_Skin.h"

#include <QLabel>

#include "platform/runtime/Error.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/shell/startup/modGlobal.h"

const QImage& c_Skin::SkinOf(int kind) {
    static const QImage none;
    switch (kind) {
    case 0: return gSkinBack2;
    case 1: return gSkinBack4;
    case 2: return gSkinBack;
    default: return none;
    }
}

void c_Skin::MouseDown(int, int, int x, int y) { drag_.Down(x, y); }
void c_Skin::MouseMove(int, int, int x, int y) { drag_.Move(form_, x, y); }
void c_Skin::MouseUp(int, int, int, int) { drag_.Up(); }

void c_Skin::Attach(QWidget* oForm, int nImgType) {
    form_ = oForm;
    kind_ = nImgType;
    ApplySkin();
}

void c_Skin::ApplySkin() {
    // form_ is a QPointer, so a form destroyed meanwhile reads as null and raises the same error
    // as one without the label.
    QLabel* box = form_ ? form_->findChild<QLabel*>("picMainSkin") : nullptr;
    if (!box) rt::Raise(438, "Object doesn't support this property or method");
    ui::ApplySkinTo(form_, box, SkinOf(kind_));
}
