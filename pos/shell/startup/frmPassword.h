#pragma once
// The administrator password prompt. The typed text stays in memory: the
// caller reads Password() after the modal prompt has closed (empty when it
// was cancelled); it never goes to the system clipboard.
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmPassword : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);

    // The text typed and confirmed with Enter / F12 / OK; empty on Esc / Cancel.
    const std::string& Password() const { return result_; }

    // Shows the prompt modally and answers the typed text (empty when cancelled).
    static std::string Ask();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    ui::KeyMap keys_;

    void Accept();
    void Cancel();
    std::string result_;
};
