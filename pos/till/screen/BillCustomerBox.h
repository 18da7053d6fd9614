#pragma once
// The customer box of the sale screen's header (Pelanggan) and its check:
// the customer entered is looked up, asked about when it is not registered
// or its credit runs low, shown with its balance in the label beside the
// box, and its stored discount charged on the bill (the till's default when
// it has none on record, and when the box is emptied of the bill's
// customer). A return note keeps the rates of the bill it returns, whoever
// it is made out to. A No to a question leaves the bill the customer it had.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/Exact.h"

class QLabel;
class QLineEdit;

class BillCustomerBox {
public:
    // What the check does to the bill on the screen.
    struct Bill {
        std::function<void()> markChanged;  // the stored bill's header is out of date
        std::function<bool()> ratesKept;    // a return note: its rates stay
        // The discount the bill charges from now on; refusal: the customer's
        // stored rate that is not charged, told to the cashier.
        std::function<void(rt::Exact rate, const std::string& refusal)> chargeDiscount;
        std::function<void()> taken;  // the customer taken: the cursor goes on to the lines
    };

    BillCustomerBox(QLineEdit* box, QLabel* label, Bill bill);

    // The check (Enter or leaving the box, or the customer chosen in the
    // new-bill dialog). False when a No to its question refused the code:
    // the box shows the customer the bill had again and keeps the cursor,
    // and the bill is as it was.
    bool txtCustomer_Validate();
    // The check, when the box holds a text it has not run for (a code typed
    // and a command's key pressed in the box); false when it was refused,
    // and the command goes no further.
    bool TakeCustomer();
    // The box holds a text the check has not run for.
    bool Unchecked() const;
    // The program ends: a code in the box that the bill has not taken (typed
    // and not checked, or its check's question not answered) is not typed;
    // the box shows the customer the bill has again. The code left, or ""
    // when there was none.
    std::string DropNotTaken();
    // A return note is made out to the customer of the bill it returns,
    // shown as it was read with the returned bill (shown: its name and
    // credit balance), with nothing asked or read.
    void TakeReturnedCustomer(const std::string& code, const std::optional<std::pair<std::string, double>>& shown);
    // The label: the name and the credit balance.
    void ShowCustomer(const std::string& company, double balance);
    // No customer: the box, the label and what the check last ran for emptied.
    void Clear();

private:
    // The check itself (txtCustomer_Validate).
    bool Check();

    QLineEdit* box_;
    QLabel* label_;
    Bill bill_;
    std::string checked_;  // the customer code the check last ran for
    std::string taken_;    // the customer code the bill has taken (the check done, nothing refused)
};
