#include "pos/shell/startup/frmPassword.h"

#include <QKeyEvent>
#include <QLabel>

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

    auto* info = new QLabel(
        "Untuk menjalankan modul ini anda diharuskan memasukkan terlebih dahulu password supervisor:", picMainSkin);
    info->setWordWrap(true);
    info->setGeometry(20, 40, w - 40, 48);
    txtPassword = new QLineEdit(picMainSkin);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // the password shows as *
    txtPassword->setGeometry(20, 100, w - 40, 26);
    cmdOK = new QPushButton("&OK - F12", picMainSkin);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setAutoDefault(false);
    cmdOK->setGeometry(w / 2 - 130, 150, 120, 30);
    cmdCancel = new QPushButton("&Batal - ESC", picMainSkin);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    cmdCancel->setGeometry(w / 2 + 10, 150, 120, 30);

    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::Cancel);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmPassword::Accept);
}

void frmPassword::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    txtPassword->setFocus();
}

void frmPassword::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F12) return Accept();
    if (event->key() == Qt::Key_Escape) return Cancel();
    SkinnedDialog::keyPressEvent(event);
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
    return f.Password();
}
