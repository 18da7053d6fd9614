#pragma once
// The sale screen, shown modally after each login. This is its shell: the
// window on skin kind 2, the regional-setting check on load and the quit
// command; closing it any other way brings the login back. Esc does nothing
// here: it is no way to leave the screen (nor to log the cashier out).
#include <QLabel>
#include <QPushButton>

#include "platform/runtime/DateTime.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmPos : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmPos(QWidget* parent = nullptr);

    // The date that new bills take (the working date of the login).
    rt::DateTime BillDate() const { return billDate_; }

    // The quit command: ends the program.
    void cmdQuit_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblUser = nullptr;
    QPushButton* cmdQuit = nullptr;
    void Form_Load();
    rt::DateTime billDate_;
    bool loaded_ = false;
    ui::KeyMap keys_;
};
