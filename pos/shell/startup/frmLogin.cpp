#include "pos/shell/startup/frmLogin.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "db/schema/PasswordHash.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/frmPassword.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

namespace {

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setStyleSheet("QLineEdit { background: white; }");
    return box;
}

QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmLogin::frmLogin(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmLogin");
    setWindowTitle("Userlogin");
    setModal(true);
    bar->setText("Login Information");

    MakeLabel(picMainSkin,
              "Untuk memakai program ini anda diharuskan untuk mengisi userid dan password anda dibawah ini:",
              QRect(20, 36, 380, 40));
    MakeLabel(picMainSkin, "Tanggal:", QRect(40, 86, 90, 24));
    MakeLabel(picMainSkin, "User ID:", QRect(40, 118, 90, 24));
    MakeLabel(picMainSkin, "Password:", QRect(40, 150, 90, 24));
    txtTanggal = MakeBox(picMainSkin, "txtTanggal", QRect(140, 86, 110, 24));
    txtTanggal->setMaxLength(9);
    txtUsername = MakeBox(picMainSkin, "txtUsername", QRect(140, 118, 160, 24));
    txtUsername->setMaxLength(10);
    txtPassword = MakeBox(picMainSkin, "txtPassword", QRect(140, 150, 160, 24));
    txtPassword->setMaxLength(modPOS::PasswordMaxLength);
    txtPassword->setEchoMode(QLineEdit::Password);
    setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // the password shows as *
    cmdOK = new QPushButton("&Teruskan - F6", picMainSkin);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(80, 200, 130, 30);
    cmdCancel = new QPushButton("&Batal - F4", picMainSkin);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(220, 200, 130, 30);
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
    for (QLineEdit* box : {txtTanggal, txtUsername, txtPassword}) box->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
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

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        switch (event->type()) {
            case QEvent::FocusIn:
                box->setStyleSheet("QLineEdit { background: yellow; }");
                box->selectAll();
                // The click that gives a box the focus would put the cursor
                // where it landed; it only selects, as Tab does.
                clickedInto_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? box : nullptr;
                break;
            case QEvent::MouseButtonPress:
                if (box == clickedInto_) {
                    clickedInto_ = nullptr;
                    box->selectAll();
                    return true;
                }
                break;
            case QEvent::FocusOut:
                box->setStyleSheet("QLineEdit { background: white; }");
                clickedInto_ = nullptr;
                break;
            default:
                break;
        }
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void frmLogin::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F6: return cmdOK_Click();
        case Qt::Key_F4: return cmdCancel_Click();
        case Qt::Key_Escape:  // the form has no cancel key of its own
        case Qt::Key_Return:
        case Qt::Key_Enter: return;
        default: SkinnedDialog::keyPressEvent(event);
    }
}

void frmLogin::cmdOK_Click() {
    try {
        if (modPOS::CheckLogin(txtUsername->text().toStdString(), txtPassword->text().toStdString())) {
            const rt::DateTime workDate = rt::CDate(rt::Variant(txtTanggal->text().toStdString()));
            gWorkDate = workDate;
            gUserID = txtUsername->text().toStdString();
            txtPassword->clear();
            Unload();
        } else {
            win::MsgBox("UserID atau Password salah.\n", win::vbExclamation);
        }
    } catch (const rt::Error& e) {
        win::MsgBox(e.Description, win::vbExclamation);
    }
}

void frmLogin::cmdCancel_Click() {
    try {
        if (!rt::CBool(rt::Variant(modSetting::ReadIni("POS", "AskAdminPassForExit")))) {
            gQuit = true;
            Unload();
            return;
        }
        const std::string typed = frmPassword::Ask();
        if (!rt::Trim(typed).empty() && db::VerifyPassword(gAdminPassword, typed)) {
            gQuit = true;
            Unload();
        } else {
            win::MsgBox("Password  salah.", win::vbExclamation);
        }
    } catch (...) {
        modError::ShowError();
    }
}

void frmLogin::Unload() {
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
    if (unloading_) SkinnedDialog::closeEvent(event);
    else event->ignore();
}
