#pragma once
// The card details of a card payment: type, name on the card, number and
// expiry. F12 hands them back in memory (never through the clipboard); F3
// leaves without them. A text the payment row cannot store (a control
// character) is refused by F12, naming its box.
#include <QComboBox>
#include <vector>

#include "pos/shell/common/NumberBox.h"
#include "pos/till/bill/PayWays.h"
#include "pos/till/screen/TillDialog.h"

class frmCreditCard : public TillDialog {
    Q_OBJECT
public:
    explicit frmCreditCard(QWidget* parent = nullptr);
    ~frmCreditCard() override;
    // Empty (no number) when cancelled. The caller clears it when done.
    CardDetails TakeResult();
    static CardDetails Ask();

private:
    QComboBox* cbCCType = nullptr;
    QLineEdit* txtCCName = nullptr;
    QLineEdit* txtCCNumber = nullptr;
    QDateEdit* txtCCExpire = nullptr;
    // The boxes with the columns of the payment row their texts are stored in.
    std::vector<NumberBox::TextColumn> TextColumns() const;
    void cmdOk_Click();
    void cmdCancel_Click();
    CardDetails result_;
};
