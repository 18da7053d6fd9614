#pragma once
// What the payment dialogs hand to the till, in memory: the card details of
// the card dialog, the giro details of the giro dialog and the ways of a
// payment in several ways. A card's full number lives only here, from the
// dialog to the printed receipt, and is wiped after printing; what is stored
// and printed is its masked form.
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"

// Card types offered by the card dialog, in list order.
inline const char* const kCardTypes[] = {"0 - VISA", "1 - MASTER", "A - DEBIT CARD", "9 - OTHERS"};

struct CardDetails {
    std::string type;    // "0 - VISA" ...
    std::string name;    // name on the card, may be empty
    std::string number;  // as typed
    std::string expiry;  // the short date text of the expiry
    bool empty() const { return number.empty(); }
    // Overwrites every field and empties it.
    void Clear();
};

struct GiroDetails {
    std::string number;
    std::string bank;
    std::string dueDate;  // short date text
    rt::Currency amount;
};

// One way of a payment in several ways. details: voucher number; card type,
// name, masked number, expiry; giro number, bank, due date; the customer
// charged on account.
struct PayWay {
    std::string way;  // "CASH", "CREDITCARD", "VOUCHER", "GIRO", ...
    rt::Currency amount;
    std::string details[4];
};
using PayWays = std::vector<PayWay>;

// "************1234": every character but the last four digits hidden.
std::string MaskCardNumber(const std::string& number);
// Overwrites a text's characters before emptying it.
void Wipe(std::string& text);
