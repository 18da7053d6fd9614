/*
 * Asks for a start and an end time and leaves the answer in the global gReturnValue as two texts
 * joined by "|". The constructor empties that global and only cmdPrint_Click fills it, so an empty
 * value after closing means the window was left without an answer. F12 shares the print button's
 * handler; Escape and the X label share the exit button's. The caller has to read the global
 * before another of these windows is constructed.
 */
#include "pos/shell/common/frmDateFromTo.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/Centre.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

QDateTimeEdit* Picker(QWidget* parent, const char* name, const QRect& geometry) {
    auto* p = new QDateTimeEdit(parent);
    p->setObjectName(name);
    p->setDisplayFormat("dd-MMM-yy HH:mm");
    p->setCalendarPopup(true);
    p->setGeometry(geometry);
    p->setStyleSheet("QDateTimeEdit { background: white; }");
    return p;
}

}  // namespace

frmDateFromTo::frmDateFromTo(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmDateFromTo");
    setWindowTitle("Selection Criteria.");
    setModal(true);
    ApplySkin(gSkinBack2);
    bar->setText(windowTitle());
    // The bar ends 30 pixels before the right edge, which leaves the X label, starting at w - 28,
    // uncovered.
    bar->setGeometry(0, 0, width() - 30, 24);
    const int w = width();

    lblClose = ui::Label(picMainSkin, "X", QRect(w - 28, 2, 20, 20), "lblClose");
    lblClose->setAlignment(Qt::AlignCenter);
    lblClose->setStyleSheet("QLabel { color: red; font-weight: bold; font-size: 14px; }");
    lblClose->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse release is caught in eventFilter.
    lblClose->installEventFilter(this);

    const QString caption = "QLabel { color: #000060; font-weight: bold; }";
    ui::Label(picMainSkin, "Dari Tanggal:", QRect(w / 2 - 170, 70, 120, 26), "lblFrom")->setStyleSheet(caption);
    ui::Label(picMainSkin, "s/d Tanggal:", QRect(w / 2 - 170, 110, 120, 26), "lblTo")->setStyleSheet(caption);
    dtpFrom = Picker(picMainSkin, "dtpFrom", QRect(w / 2 - 40, 70, 190, 26));
    dtpTo = Picker(picMainSkin, "dtpTo", QRect(w / 2 - 40, 110, 190, 26));
    // The two buttons lie evenly about the middle: this one ends at w/2 - 10, the next starts at
    // w/2 + 10.
    cmdPrint = ui::Button(picMainSkin, "cmdPrint", "&C e t a k - F12", QRect(w / 2 - 160, 175, 150, 32),
                          [this] { cmdPrint_Click(); });
    cmdExit = ui::Button(picMainSkin, "cmdExit", "&K e l u a r - ESC", QRect(w / 2 + 10, 175, 150, 32),
                         [this] { cmdExit_Click(); });
    setTabOrder(dtpFrom, dtpTo);
    setTabOrder(dtpTo, cmdPrint);
    setTabOrder(cmdPrint, cmdExit);
    // A focused picker gets key presses before the window does and could use them up, so F12 and
    // Escape are caught on their way to it.
    for (QWidget* c : {static_cast<QWidget*>(dtpFrom), static_cast<QWidget*>(dtpTo)}) c->installEventFilter(this);

    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdPrint_Click(); }}, {Qt::Key_Escape, [this] { cmdExit_Click(); }}};

    // Load: today from midnight to 23:59; no answer yet.
    const rt::DateTime today = rt::Date();
    SetValue(dtpFrom, today);
    SetValue(dtpTo, rt::DateTime::fromParts(today.Year(), today.Month(), today.Day(), 23, 59));
    // Clears what an earlier window left, which would otherwise pass for this one's answer after
    // an exit.
    gReturnValue.clear();
}

// Copies seconds too, although the pickers do not display them.
rt::DateTime frmDateFromTo::ValueOf(const QDateTimeEdit* picker) {
    const QDateTime v = picker->dateTime();
    return rt::DateTime::fromParts(v.date().year(), v.date().month(), v.date().day(), v.time().hour(),
                                   v.time().minute(), v.time().second());
}

void frmDateFromTo::SetValue(QDateTimeEdit* picker, rt::DateTime value) {
    picker->setDateTime(QDateTime(QDate(value.Year(), value.Month(), value.Day()),
                                  QTime(value.Hour(), value.Minute(), value.Second())));
}

void frmDateFromTo::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    dtpFrom->setFocus();
}

bool frmDateFromTo::eventFilter(QObject* watched, QEvent* event) {
    // The release of any mouse button counts, and returning true keeps the event from the label.
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        cmdExit_Click();
        return true;
    }
    // The window sees its keys before the pickers.
    if (event->type() == QEvent::KeyPress && keys_.Handle(static_cast<QKeyEvent*>(event))) return true;
    return SkinnedDialog::eventFilter(watched, event);
}

void frmDateFromTo::keyPressEvent(QKeyEvent* event) {
    // Serves keys that reach the window itself, such as those the buttons, which have no filter,
    // leave unhandled.
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmDateFromTo::cmdPrint_Click() {
    // The start comes first; both pickers are read before the window is closed.
    gReturnValue = rt::CStr(rt::Variant(ValueOf(dtpFrom))) + "|" + rt::CStr(rt::Variant(ValueOf(dtpTo)));
    modEtc::CloseForm(this);
}

void frmDateFromTo::cmdExit_Click() { modEtc::CloseForm(this); }
