#pragma once
// What the till's payment and cash dialogs share: a skinned, borderless,
// modal window centred on the screen with its title label, a key map that
// sees every key first, a label-and-field row builder, and the closing
// animation. Each dialog keeps its result in memory for its caller.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <optional>

#include "platform/runtime/Currency.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/till/bill/TypedNumber.h"

class TillDialog : public ui::SkinnedDialog {
    Q_OBJECT
public:
    TillDialog(const char* objectName, const QString& caption, const QString& title, const QImage& skin,
               QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A caption at the left and its field beside it, on row y.
    QLineEdit* Row(const QString& caption, const char* name, int y, int fieldWidth = 200);
    QDateEdit* DateRow(const QString& caption, const char* name, int y, const QString& format);
    void Place(const QString& caption, QWidget* field, int y, int fieldWidth);
    // Closes with the animation of the program's windows.
    void Close();

    ui::KeyMap keys_;
    // The field that gets the focus when the window shows.
    QWidget* firstField_ = nullptr;
    // True: the key map sees keys typed into the fields too.
    bool keysFirst_ = true;
};

// The amount typed in a box, every digit kept ("," between groups, places
// past the fourth rounded once): 0 for an empty box; refused when it is no
// number, below 0 or past the range of an amount.
till::Typed<rt::Currency> AmountOf(const std::string& text);
// The same, the cashier told (in a message box) when it is refused.
std::optional<rt::Currency> TakeAmount(const std::string& text);
// An amount that goes into the database as typed (the float and the
// pick-up, the cash handed over, each part of a payment, a giro): refused as
// well past what an amount column holds.
std::optional<rt::Currency> TakeStoredAmount(const std::string& text);

// A box for an amount: digits, one point and grouping commas.
void MakeAmountBox(QLineEdit* box);

// A part of a payment must pay something: an amount of 0 (typed, or an
// empty box) is refused with a message, and the box, when given, takes the
// focus. True when the amount may be added.
bool PaysSomething(rt::Currency amount, QWidget* box = nullptr);
