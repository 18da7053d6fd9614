#pragma once
// The About window of the Help menu: the program's name and version.
#include <QLabel>
#include <QPushButton>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmAbout : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblMessage = nullptr;
    QPushButton* cmdClose = nullptr;
    ui::KeyMap keys_;

    void Unload();
};
