#pragma once
// The user accounts: a user's id, full name, password and group (cashier or
// supervisor), opened by the browse window of the user list to add, edit or
// delete one user. The password is stored only as its salted hash and is
// never shown: an empty password box keeps the stored one.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmUser : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);

    // Shows the empty form for a new user; when it has closed, asks for a
    // refresh of the list.
    Q_INVOKABLE void Tambah();
    // Loads the user and shows the form; "Data not found !" when there is none.
    void Display(const std::string& suid);
    // Deletes the user with every group row of theirs.
    void Delete(const std::string& suid);
    // The same, as the browse window calls its edit form by name.
    Q_INVOKABLE void Display(const QString& suid) { Display(suid.toStdString()); }
    Q_INVOKABLE void Delete(const QString& suid) { Delete(suid.toStdString()); }

    void cmdSave_Click();
    void cmdExit_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtFields[3] = {};
    QRadioButton* optJob[2] = {};
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* cmdClose = nullptr;
    ui::KeyMap keys_;

    void Clear();
    bool eventFilter(QObject* watched, QEvent* event) override;
};
