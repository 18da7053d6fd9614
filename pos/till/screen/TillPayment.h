#pragma once
// The sale screen's payment commands: cash (F5), card, on account and
// several ways. Each checks that the bill may be paid, asks its dialog, books
// the payment whole or not at all (PaymentPosting.h), shows the change of a
// cash payment and prints the receipt's payment part (twice with the double
// receipt). A failure is reported, leaves the bill as it was, and prints
// nothing. The screen reads the outcome afterwards: paid (it clears itself),
// or refused because another till changed the bill (it reloads the bill).
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "pos/till/print/NotaPrint.h"
#include "pos/till/store/PaymentPosting.h"

// The bill on the sale screen, as the payment reads it.
struct BillToPay {
    std::string number;        // the bill's own number
    int state = 2;             // the bill's state (BillOnScreen): 1 new bill
    bool saved = true;         // stored by the screen since it opened
    rt::Currency total;        // txtTotal
    rt::Currency discAmount;   // txtDiscAmount
    rt::Currency ppnAmount;    // txtPpnAmount
    rt::Currency srvAmount;    // the service charge
    BillFigures::Rates rates;  // the rates the totals were worked out at
    std::string customer;      // txtCustomer / mCustomer
    bool printFooter = true;   // mPrintFooter
    BillStamp::Stamp loaded;   // the bill as the screen loaded it
};

class TillPayment {
public:
    explicit TillPayment(NotaPrint& printer);

    bool PayCash(const BillToPay& bill);
    bool PayCard(const BillToPay& bill);
    bool PayOnAccount(const BillToPay& bill);
    bool PaySplit(const BillToPay& bill);

    // The dialogs. Each starts as the program's own; tests put theirs here.
    std::function<std::string()> AskTendered;
    std::function<void(rt::Currency change)> ShowChange;
    std::function<CardDetails()> AskCard;
    std::function<std::string(const std::string& customer, rt::Currency amount)> AskCustomer;
    std::function<std::optional<PayWays>(rt::Currency total, const std::string& customer)> AskWays;
    // Run once the payment stands, before the change window or the receipt:
    // the paid bill leaves the screen whole then, so that nothing shown or
    // run afterwards (the cursor over the grid) reads the paid bill's lines.
    std::function<void()> Paid;

    // Left for the receipt's payment part by the last payment.
    int mPayType = 0;
    PaymentOnReceipt receipt;
    // The last payment was refused because another till changed the bill
    // (nothing was told yet: the screen tells the cashier and reloads it).
    bool changedElsewhere = false;
    // The last payment was refused by the store for another reason (told
    // already), such as the bill being paid or voided at another till.
    bool refused = false;
    // The last payment's commit was in doubt (told already): its
    // transaction, whose outcome the server tells later ("" for none).
    std::string inDoubt;

private:
    bool MayPay(const BillToPay& bill) const;
    // Books the payment, then runs Paid; false after reporting a failure
    // under label.
    bool Post(PaymentRequest& request, const BillToPay& bill, const char* label);
    // After a payment: the receipt's values kept, the payment part printed; true.
    bool Finish(PaymentOnReceipt paid);
    void PrintReceipt();
    NotaPrint& printer_;
};
