#include "platform/ui/QtDialogPort.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace ui {
namespace {

QString Caption(const std::string& title) { return QString::fromStdString(title.empty() ? win::AppTitle() : title); }

struct ButtonDef {
    QMessageBox::StandardButton button;
    win::MsgBoxResult result;
};

std::vector<ButtonDef> ButtonsOf(int set) {
    using QB = QMessageBox;
    switch (set) {
    case win::vbOKCancel: return {{QB::Ok, win::vbOK}, {QB::Cancel, win::vbCancel}};
    case win::vbAbortRetryIgnore:
        return {{QB::Abort, win::vbAbort}, {QB::Retry, win::vbRetry}, {QB::Ignore, win::vbIgnore}};
    case win::vbYesNoCancel: return {{QB::Yes, win::vbYes}, {QB::No, win::vbNo}, {QB::Cancel, win::vbCancel}};
    case win::vbYesNo: return {{QB::Yes, win::vbYes}, {QB::No, win::vbNo}};
    case win::vbRetryCancel: return {{QB::Retry, win::vbRetry}, {QB::Cancel, win::vbCancel}};
    default: return {{QB::Ok, win::vbOK}};
    }
}

// The buttons' words: the program speaks Indonesian to the people at the
// till, so its boxes say what an Indonesian desktop's boxes say, never the
// toolkit's English.
QString ButtonText(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok: return "OK";
    case QMessageBox::Cancel: return "Batal";
    case QMessageBox::Yes: return "Ya";
    case QMessageBox::No: return "Tidak";
    case QMessageBox::Abort: return "Batalkan";
    case QMessageBox::Retry: return "Ulangi";
    case QMessageBox::Ignore: return "Abaikan";
    default: return QString();
    }
}

// Gives the activation back to the window a box was shown over when the box
// closes. A window manager would do it; without one (a virtual display) the
// window stays inactive, and the control that had the focus gets no focus-in
// until it is clicked.
class ReturnActivation {
public:
    ReturnActivation() : owner_(QApplication::activeWindow()) {}
    ~ReturnActivation() {
        if (owner_ && owner_->isVisible()) owner_->activateWindow();
    }
    QWidget* Owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};

}  // namespace

win::MsgBoxResult QtDialogPort::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    ReturnActivation activation;
    QMessageBox box(activation.Owner());
    box.setWindowTitle(Caption(title));
    box.setText(QString::fromStdString(prompt));
    switch (buttons & 0x70) {
    case win::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case win::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case win::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case win::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const std::vector<ButtonDef> defs = ButtonsOf(buttons & 7);
    for (const ButtonDef& d : defs) box.addButton(d.button)->setText(ButtonText(d.button));
    size_t def = static_cast<size_t>((buttons & 0x300) >> 8);
    if (def >= defs.size()) def = 0;
    box.setDefaultButton(defs[def].button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonDef& d : defs)
        if (d.button == clicked) return d.result;
    // Closed by the window system: the box's Cancel, or its only button.
    for (const ButtonDef& d : defs)
        if (d.result == win::vbCancel || d.result == win::vbNo) return d.result;
    return defs.front().result;
}

win::InputBoxResult QtDialogPort::InputBox(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText, bool password) {
    ReturnActivation activation;
    QInputDialog dlg(activation.Owner());
    dlg.setWindowTitle(Caption(title));
    dlg.setLabelText(QString::fromStdString(prompt));
    dlg.setTextValue(QString::fromStdString(defaultText));
    dlg.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dlg.setOkButtonText(ButtonText(QMessageBox::Ok));
    dlg.setCancelButtonText(ButtonText(QMessageBox::Cancel));
    if (dlg.exec() != QDialog::Accepted) return {std::string(), true};
    return {dlg.textValue().toStdString(), false};
}

}  // namespace ui
