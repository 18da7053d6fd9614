#pragma once
// The period prompt before a report: from and to date-times, answered in
// gReturnValue as "from|to" (each in the ordinary date text: the short date,
// and the time when it is not midnight), the empty text when cancelled. The
// answer stays in memory; nothing goes to the system clipboard.
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>

#include "platform/runtime/DateTime.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmDateFromTo : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmDateFromTo(QWidget* parent = nullptr);

    QLabel* lblClose = nullptr;
    QDateTimeEdit* dtpFrom = nullptr;
    QDateTimeEdit* dtpTo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdPrint_Click();
    void cmdExit_Click();

    static rt::DateTime ValueOf(const QDateTimeEdit* picker);
    static void SetValue(QDateTimeEdit* picker, rt::DateTime value);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::KeyMap keys_;
};
