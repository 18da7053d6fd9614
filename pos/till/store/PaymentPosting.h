#pragma once
// Books the payment of a bill, whole or not at all, in one transaction: marks
// the bill paid with its terms and the figures it was charged (rates,
// discount, service, tax and total, as the screen worked them out), frees its table, writes the
// payment rows, takes the sold stock out and, on account, books the bill on
// the customer's balances and writes the customer into the bill. A bill that
// is already paid or cancelled (another till was first) is refused inside the
// transaction, so no bill is paid or deducted twice; so is a bill that another
// till changed since the screen loaded it (BillStamp::BillChanged), so that
// what is charged is what the stock deduction takes. Any failure rolls
// everything back and raises to the caller.
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "pos/till/bill/PayWays.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/BillStamp.h"

namespace ado {
class Connection;
}

// The kinds of payment, as mPayType holds them.
enum PayKind { payCash = 0, payCard = 1, payOnAccount = 2, paySplit = 9 };

struct PaymentRequest {
    std::string billNo;
    rt::Currency total;  // the signed bill total
    rt::Currency discAmount;
    rt::Currency ppnAmount;
    // What the screen charged (rates, discount, service, tax, total), stored
    // in the bill's header with the payment; none: the header keeps its figures.
    std::optional<BillFigures::Figures> charged;
    PayKind kind = payCash;
    rt::Currency tendered;    // cash: the amount handed over
    CardDetails card;         // card: stored with its number masked, without the expiry
    PayWays ways;             // several ways
    std::string customer;     // on account: the customer charged
    std::string userId;       // the cashier
    rt::DateTime now;         // the time of payment
    BillStamp::Stamp loaded;  // the bill as the screen loaded it
};

// Error numbers of a refused payment.
constexpr long errNotaPaid = 513;     // the bill is paid already
constexpr long errNotaMissing = 514;  // no bill of that number
constexpr long errCustomerMissing = 515;
constexpr long errPaymentRow = 516;     // a payment row could not be saved
constexpr long errNotaCancelled = 518;  // the bill was cancelled (void, split or join)

// The connection must be the one the library uses on this thread (its
// payment rows are written through the library's Payments class).
void PostPayment(ado::Connection& conn, const PaymentRequest& request);
