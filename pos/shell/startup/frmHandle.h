#pragma once
// The owner window: off-screen for the whole run, the program's entry in the
// taskbar. When it gets the focus it hands it to gCurrentForm.
#include <QWidget>

class frmHandle : public QWidget {
    Q_OBJECT
public:
    explicit frmHandle(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Form_GotFocus();
};
