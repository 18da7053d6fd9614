#pragma once
// The details of a giro way of a payment in several ways: number, bank, due
// date and amount. F12 hands them back as typed (an amount of 0, or a text
// the payment row cannot store, is refused with a message); Esc or the X
// leaves without.
#include <optional>
#include <vector>

#include "pos/shell/common/NumberBox.h"
#include "pos/till/bill/PayWays.h"
#include "pos/till/screen/TillDialog.h"

class frmGiro : public TillDialog {
    Q_OBJECT
public:
    explicit frmGiro(QWidget* parent = nullptr);
    const std::optional<GiroDetails>& Result() const { return result_; }
    static std::optional<GiroDetails> Ask();

private:
    QLineEdit* txtGiro = nullptr;
    QLineEdit* txtBank = nullptr;
    QDateEdit* txtTgl = nullptr;
    QLineEdit* txtJumlah = nullptr;
    // The boxes with the columns of the payment row their texts are stored in.
    std::vector<NumberBox::TextColumn> TextColumns() const;
    void cmdSave_Click();
    void cmdExit_Click();
    std::optional<GiroDetails> result_;
};
