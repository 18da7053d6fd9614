#pragma once
// The login: working date, user id and password, checked against [User].
// OK sets gUserID and gWorkDate; Cancel (also a close by the window system)
// ends the program, after the administrator password when the till asks
// for it.
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmLogin : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* txtTanggal = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    void Unload();
    bool unloading_ = false;
    ui::KeyMap keys_;
};
