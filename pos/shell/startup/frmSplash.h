#pragma once
// The splash screen: shown modally at start, closes itself after two seconds
// and, as it closes, checks the regional setting; a till that is not set to
// English (United States) ends there.
#include <QDialog>
#include <QTimer>

#include "platform/ui/FormKit.h"

class QLabel;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The timer's interval in ms (tests shorten it).
    static int Interval;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblProductName = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* Image1 = nullptr;
    QTimer Timer1{this};  // a child named "Timer1", so that tests find it
    ui::KeyMap keys_;

    void Form_Load();
    void Timer1_Timer();
};
