/*
 * Asks for a password and hands the typed text back without judging it; the check is the caller's.
 * Accept and Cancel settle result_ before they close the dialog, since Ask reads it as soon as
 * exec() returns.
 */
#include "pos/shell/startup/frmPassword.h"

#include <QKeyEvent>

#include "platform/ui/Centre.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"

frmPassword::frmPassword(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmPassword");
    setWindowTitle("Enter Password");
    setModal(true);
    ApplySkin(gSkinBack2);
    bar->setText("Ketikkan password supervisor.");
    const int w = width();

    ui::Label(picMainSkin,
              "Untuk menjalankan modul ini anda diharuskan memasukkan terlebih dahulu password supervisor:",
              QRect(20, 40, w - 40, 48));
    txtPassword = ui::Box(picMainSkin, "txtPassword", QRect(20, 100, w - 40, 26), 0, true);  // the password shows as *
    // The two buttons stand either side of the middle: with w at 400, OK runs from 70 to 190 and
    // Cancel from 210 to 330.
    cmdOK = ui::Button(picMainSkin, "cmdOK", "&OK - F12", QRect(w / 2 - 130, 150, 120, 30), [this] { Accept(); });
    cmdCancel =
        ui::Button(picMainSkin, "cmdCancel", "&Batal - ESC", QRect(w / 2 + 10, 150, 120, 30), [this] { Cancel(); });
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { Accept(); }}, {Qt::Key_Escape, [this] { Cancel(); }}};

    connect(txtPassword, &QLineEdit::returnPressed, this, &frmPassword::Accept);
}

void frmPassword::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    txtPassword->setFocus();
}

void frmPassword::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmPassword::Accept() {
    result_ = txtPassword->text().toStdString();
    modEtc::CloseForm(this);
}

void frmPassword::Cancel() {
    result_.clear();
    modEtc::CloseForm(this);
}

std::string frmPassword::Ask() {
    frmPassword f;
    f.exec();
    // Password() gives a reference into f, which ends with this function; returning by value
    // copies the text first.
    return f.Password();
}
