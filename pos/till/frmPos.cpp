/*
 * Builds the modal sale screen once and starts it on its first showing: the constructor lays out
 * the skin, user label and quit button, then the show event runs the load step, which takes the
 * working date and checks the regional setting. Quitting by the button sets a global flag that
 * other ways of closing leave alone.
 */
#include "pos/till/frmPos.h"

#include <QKeyEvent>
#include <QTimer>

#include "platform/runtime/Format.h"
#include "platform/ui/Centre.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modRegionalSetting.h"

frmPos::frmPos(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmPos");
    setWindowTitle("Nuvero Point Of Sales");
    setModal(true);
    ApplySkin(gSkinBack);
    bar->setText("Nuvero Point Of Sales");
    lblUser = new QLabel(picMainSkin);
    lblUser->setObjectName("lblUser");
    lblUser->setGeometry(20, 40, 400, 24);
    lblUser->setStyleSheet("QLabel { color: rgb(0, 0, 64); font-weight: bold; }");  // dark on the light skin
    cmdQuit = ui::Button(picMainSkin, "cmdQuit", "&Keluar", QRect(width() - 150, height() - 60, 120, 32),
                         [this] { cmdQuit_Click(); });
    // A dialog window closes on Esc; the sale screen has no such key.
    keys_ = ui::KeyMap{{Qt::Key_Escape, nullptr}};
}

void frmPos::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    // A show event comes again whenever the window is hidden and reshown; the flag keeps the bill
    // date and label from being reloaded.
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void frmPos::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmPos::Form_Load() {
    ui::CentreOnScreen(this);
    gCurrentForm = this;
    billDate_ = gWorkDate;
    lblUser->setText(QString::fromStdString("User: " + gUserID + "   Tanggal: " +
                                            rt::Format(rt::Variant(billDate_), "dd-mmm-yyyy")));
    // Loading runs inside the show event, so the close waits for the event loop; with the form as
    // context, the call is dropped if the form is destroyed first.
    if (!modRegionalSetting::IsCountryUnitedStates()) QTimer::singleShot(0, this, [this] { close(); });
}

void frmPos::cmdQuit_Click() {
    modEtc::CloseForm(this);
    gQuit = true;
}
