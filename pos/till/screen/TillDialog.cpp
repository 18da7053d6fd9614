/*
 * Gives the till's dialogs their common window, keyboard handling and field layout, and reads the
 * amounts typed into them. A derived dialog builds its rows in its constructor through Row or
 * DateRow; both end in Place, which hooks the field to the event filter and notes the first one
 * for the focus. A key typed in a field then meets keys_ before the field does, while other keys
 * reach it through keyPressEvent. The free functions below turn box text into currency and tell
 * the cashier when it is refused.
 */
#include "pos/till/screen/TillDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "platform/runtime/Conversions.h"
#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"

TillDialog::TillDialog(const char* objectName, const QString& caption, const QString& title, const QImage& skin,
                       QWidget* parent)
    : SkinnedDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    ApplySkin(skin);
    bar->setText(title);
}

void TillDialog::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    activateWindow();
    // Null when the dialog placed no field; the focus is then left as it is.
    if (firstField_) firstField_->setFocus();
}

void TillDialog::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

bool TillDialog::eventFilter(QObject* watched, QEvent* event) {
    // isWidgetType must be tested before the cast to QWidget. Returning true keeps a handled key
    // from the field; an unhandled one goes on to it as ordinary typing.
    if (keysFirst_ && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && keys_.Handle(static_cast<QKeyEvent*>(event)))
        return true;
    return SkinnedDialog::eventFilter(watched, event);
}

void TillDialog::Place(const QString& caption, QWidget* field, int y, int fieldWidth) {
    // The caption ends at 20 + 130 = 150, so the field at 155 leaves a gap of 5.
    ui::Label(picMainSkin, caption, QRect(20, y, 130, 24));
    field->setGeometry(155, y, fieldWidth, 24);
    field->installEventFilter(this);
    // The first field placed takes the focus, so the order of the Row calls matters, unless
    // firstField_ was set before them.
    if (!firstField_) firstField_ = field;
}

QLineEdit* TillDialog::Row(const QString& caption, const char* name, int y, int fieldWidth) {
    // The position 0, 0 is provisional: Place moves the box to its row.
    QLineEdit* box = ui::Box(picMainSkin, name, QRect(0, 0, fieldWidth, 24));
    Place(caption, box, y, fieldWidth);
    return box;
}

QDateEdit* TillDialog::DateRow(const QString& caption, const char* name, int y, const QString& format) {
    auto* picker = new QDateEdit(QDate::currentDate(), picMainSkin);
    picker->setObjectName(name);
    picker->setDisplayFormat(format);
    picker->setCalendarPopup(true);
    Place(caption, picker, y, 130);
    return picker;
}

void TillDialog::Close() { modEtc::CloseForm(this); }

void MakeAmountBox(QLineEdit* box) {
    box->setAlignment(Qt::AlignRight);
    // Lets "1,250.5" or an empty box through but not a fifth decimal. A minus can be typed; it is
    // the reading of the amount that refuses a value below 0. The box owns the validator.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9,]*\\.?[0-9]{0,4}"), box));
}

bool PaysSomething(rt::Currency amount, QWidget* box) {
    if (amount.raw != 0) return true;
    win::MsgBox("Jumlah pembayaran tidak boleh 0.", win::vbExclamation);
    if (box) box->setFocus();
    return false;
}

till::Typed<rt::Currency> AmountOf(const std::string& text) { return till::TypedAmount(text); }

// An empty box gives 0, not nullopt, so callers must test the optional itself and not its value.
std::optional<rt::Currency> TakeAmount(const std::string& text) {
    const till::Typed<rt::Currency> amount = AmountOf(text);
    if (amount.Taken()) return amount.value;
    win::MsgBox(amount.refusal, win::vbExclamation);
    return std::nullopt;
}

std::optional<rt::Currency> TakeStoredAmount(const std::string& text) {
    const till::Typed<rt::Currency> amount = till::TypedStoredAmount(text);
    if (amount.Taken()) return amount.value;
    win::MsgBox(amount.refusal, win::vbExclamation);
    return std::nullopt;
}
