/*
 * Takes the cashier from the date, user and password boxes to one of two ends: cmdOK_Click or
 * cmdCancel_Click, reached by button, by function key or, for OK, by Enter in the last box.
 * Results leave through globals: gWorkDate and gUserID after a login, gQuit when the program is to
 * end. Both ends close through Unload, whose flag unloading_ lets closeEvent tell an agreed close
 * from one that must still pass through Cancel.
 */
#include "pos/shell/startup/frmLogin.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "db/schema/PasswordHash.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Centre.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/frmPassword.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

frmLogin::frmLogin(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmLogin");
    setWindowTitle("Userlogin");
    setModal(true);
    bar->setText("Login Information");

    ui::Label(picMainSkin,
              "Untuk memakai program ini anda diharuskan untuk mengisi userid dan password anda dibawah ini:",
              QRect(20, 36, 380, 40));
    ui::Label(picMainSkin, "Tanggal:", QRect(40, 86, 90, 24));
    ui::Label(picMainSkin, "User ID:", QRect(40, 118, 90, 24));
    ui::Label(picMainSkin, "Password:", QRect(40, 150, 90, 24));
    // The limit of 9 characters is the length of the date filled in below as dd-mmm-yy, for
    // instance 05-Mar-24.
    txtTanggal = ui::Box(picMainSkin, "txtTanggal", QRect(140, 86, 110, 24), 9);
    txtUsername = ui::Box(picMainSkin, "txtUsername", QRect(140, 118, 160, 24), modPOS::UserIdMaxLength);
    txtPassword = ui::Box(picMainSkin, "txtPassword", QRect(140, 150, 160, 24), modPOS::PasswordMaxLength, true);
    cmdOK = ui::Button(picMainSkin, "cmdOK", "&Teruskan - F6", QRect(80, 200, 130, 30), [this] { cmdOK_Click(); });
    cmdCancel =
        ui::Button(picMainSkin, "cmdCancel", "&Batal - F4", QRect(220, 200, 130, 30), [this] { cmdCancel_Click(); });
    ui::HighlightOnFocus({txtTanggal, txtUsername, txtPassword});
    // Esc and Enter are taken: the form has no cancel or default key of its own.
    keys_ = ui::KeyMap{{Qt::Key_F6, [this] { cmdOK_Click(); }},
                       {Qt::Key_F4, [this] { cmdCancel_Click(); }},
                       {Qt::Key_Escape, nullptr},
                       {Qt::Key_Return, nullptr},
                       {Qt::Key_Enter, nullptr}};

    connect(txtTanggal, &QLineEdit::returnPressed, this, [this] { txtUsername->setFocus(); });
    connect(txtUsername, &QLineEdit::returnPressed, this, [this] { txtPassword->setFocus(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);

    // Load
    txtTanggal->setText(QString::fromStdString(rt::Format(rt::Variant(rt::Date()), "dd-mmm-yy")));
    ApplySkin(gSkinBack2);
    bar->setText("Login Information");
}

void frmLogin::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    activateWindow();
    txtUsername->setFocus();
}

void frmLogin::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmLogin::cmdOK_Click() {
    try {
        // The login is checked before the date is converted, and the date is converted before a
        // global is set. A text that CDate rejects therefore goes to the catch with gWorkDate and
        // gUserID unchanged, the password still in its box and the form open.
        if (modPOS::CheckLogin(txtUsername->text().toStdString(), txtPassword->text().toStdString())) {
            const rt::DateTime workDate = rt::CDate(rt::Variant(txtTanggal->text().toStdString()));
            gWorkDate = workDate;
            gUserID = txtUsername->text().toStdString();
            txtPassword->clear();
            Unload();
        } else {
            win::MsgBox("UserID atau Password salah.\n", win::vbExclamation);
            // Confirmed with the mouse, the button holds the focus: the
            // password is typed again, as after Enter in its box.
            const QWidget* last = focusWidget();
            // After F6 or Enter the focus is still in one of the three boxes and stays there.
            if (last != txtTanggal && last != txtUsername && last != txtPassword) txtPassword->setFocus();
        }
    } catch (const rt::Error& e) {
        // A date that is no date in its words; a failure of the database in the till's.
        win::MsgBox(modError::CashierText(e, "frmLogin.cmdOK_Click"), win::vbExclamation);
    }
}

void frmLogin::cmdCancel_Click() {
    try {
        // An error in reading or converting this setting goes to the catch before gQuit is set, so
        // the form stays open.
        if (!rt::CBool(rt::Variant(modSetting::ReadIni("POS", "AskAdminPassForExit")))) {
            gQuit = true;
            Unload();
            return;
        }
        const std::string typed = frmPassword::Ask();
        // A cancelled prompt answers an empty text, which fails the first test and gets the same
        // message as a wrong password. Trim serves this blank test alone: the text is verified
        // exactly as typed.
        if (!rt::Trim(typed).empty() && db::VerifyPassword(gAdminPassword, typed)) {
            gQuit = true;
            Unload();
        } else {
            win::MsgBox("Password  salah.", win::vbExclamation);
        }
    } catch (...) {
        // Takes the error from the catch block being run, so it must be called inside one.
        modError::ShowError();
    }
}

void frmLogin::Unload() {
    // Set before the close starts: a closeEvent that found it false would run cmdCancel_Click
    // again.
    unloading_ = true;
    modEtc::CloseForm(this);
}

void frmLogin::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        SkinnedDialog::closeEvent(event);
        return;
    }
    // A close by the window system is a Cancel: the form closes only when
    // Cancel lets the program end.
    cmdCancel_Click();
    // Tested a second time because cmdCancel_Click may have set it through Unload; if it is still
    // false, Cancel was refused and the window stays.
    if (unloading_)
        SkinnedDialog::closeEvent(event);
    else
        event->ignore();
}
