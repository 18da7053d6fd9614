/*
 * Takes a bill from the cashier's choice of payment to a printed receipt. The four Pay commands
 * follow one path: MayPay, a dialog, Post, then Finish, and a false at one step ends the command
 * before the next. Post writes the payment to the database and leaves changedElsewhere, refused
 * and inDoubt for the screen to read. Paid runs inside Post, so the screen is already emptied when
 * the change window and the receipt come. The dialogs are replaceable functions, which lets the
 * commands run without windows.
 */
#include "pos/till/screen/TillPayment.h"

#include <cstdlib>

#include "core/framework/SharedConnection.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Ini.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/modLPT.h"
#include "pos/till/screen/frmBayar.h"
#include "pos/till/screen/frmCreditCard.h"
#include "pos/till/screen/frmKembali.h"
#include "pos/till/screen/frmOnAccount.h"
#include "pos/till/screen/frmSplitPay.h"

namespace {
std::string AmountText(rt::Currency c) { return rt::CStr(rt::Variant(c)); }
}  // namespace

// The printer is held by reference and must outlive this object. The default dialogs are built
// anew for a call, so nothing typed for one bill shows up for the next.
TillPayment::TillPayment(NotaPrint& printer) : printer_(printer) {
    AskTendered = [] { return frmBayar::Ask(); };
    ShowChange = [](rt::Currency change) {
        frmKembali f;
        f.Display(change);
    };
    AskCard = [] { return frmCreditCard::Ask(); };
    AskCustomer = [](const std::string& customer, rt::Currency amount) {
        frmOnAccount f;
        return f.Display(customer, amount);
    };
    AskWays = [](rt::Currency total, const std::string& customer) {
        frmSplitPay f;
        return f.Display(total, customer);
    };
}

bool TillPayment::MayPay(const BillToPay& bill) const {
    // A new bill is paid once stored (F4 stores and prints it), and so is
    // one that has no number yet: its save draws one.
    if (bill.number.empty() || (bill.state == 1 && !bill.saved)) {
        win::MsgBox("Cetak Nota dulu.", win::vbExclamation);
        return false;
    }
    return true;
}

// The caller sets the kind and what belongs to it (cash, card, customer or ways); the rest is
// filled in here from bill. As Paid empties the screen before the callers build the receipt from
// bill, bill must be a copy that clearing the screen does not touch.
bool TillPayment::Post(PaymentRequest& request, const BillToPay& bill, const char* label) {
    // Cleared first, so that the screen does not take an earlier payment's outcome for this one's.
    changedElsewhere = refused = false;
    inDoubt.clear();
    request.billNo = bill.number;
    request.total = bill.total;
    request.discAmount = bill.discAmount;
    request.ppnAmount = bill.ppnAmount;
    // The rates go along with the amounts worked out at them, so the store gets both as the screen
    // showed them.
    request.charged = BillFigures::Figures{bill.rates, bill.discAmount, bill.srvAmount, bill.ppnAmount, bill.total};
    request.userId = gUserID;
    request.now = rt::Now();
    request.loaded = bill.loaded;
    try {
        PostPayment(*gAdoConnection, request);
    } catch (const BillStamp::BillChanged&) {
        changedElsewhere = true;
        return false;
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Pembayaran tidak tersimpan, nota belum dibayar.", label);
        // Set for a commit in doubt as well, so a caller must also look at inDoubt: with a
        // transaction there, the payment may yet turn out to stand.
        refused = true;
        if (const auto* engine = dynamic_cast<const ado::Error*>(&e);
            engine && engine->Kind == ado::ErrorKind::CommitInDoubt)
            inDoubt = engine->Transaction;
        return false;
    }
    // The payment stands, whatever follows: the change and the receipt
    // still come when the screen could not be emptied (the log says why).
    if (Paid) {
        try {
            Paid();
        } catch (const std::exception& e) {
            // Only logged: returning false here would make a booked payment look unpaid, and the
            // cashier might take the money twice.
            modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "Paid", "TOLVANE");
        }
    }
    return true;
}

bool TillPayment::Finish(PaymentOnReceipt paid) {
    // Moved into the member because PrintReceipt reads it from there, and it stays for the screen
    // afterwards.
    receipt = std::move(paid);
    mPayType = receipt.payType;
    PrintReceipt();
    return true;
}

void TillPayment::PrintReceipt() {
    // The receipt's layout, header and footer settings come from one read of
    // the settings file, however many of them each copy asks for.
    win::ProfileReadScope settings;
    // The payment stands whatever the printer does: a failure is reported and
    // the document is still ended.
    for (int copy = 0; copy < (gIsDoubleStruk ? 2 : 1); ++copy) {
        // The try is inside the loop, so a first copy that fails does not stop the second, and
        // EndPrint runs after either outcome.
        try {
            printer_.PrintPayment(receipt);
        } catch (const rt::Error& e) {
            modError::LogError(e.Number, e.Description, "PrintPayment@frmPOS", "TOLVANE");
        } catch (const std::exception& e) {
            modError::LogError(0, e.what(), "PrintPayment@frmPOS", "TOLVANE");
        }
        modLPT::EndPrint();
    }
    // This empties the receipt's copy only; PayCard clears the two it holds itself.
    receipt.card.Clear();  // the full card number is not kept after printing
}

bool TillPayment::PayCash(const BillToPay& bill) {
    if (!MayPay(bill)) return false;
    mPayType = payCash;
    const std::string tendered = AskTendered();
    // A cancelled dialog answers with empty text, which counts as 0 and is refused below like a
    // typed 0.
    const rt::Currency paid = tendered.empty() ? rt::Currency() : rt::CCur(rt::Variant(tendered));
    // A negative total is compared by its size: at -25,000 the amount entered must be at least
    // 25,000, and the change is counted from 25,000.
    const rt::Currency due = bill.total.raw < 0 ? -bill.total : bill.total;
    // The test for 0 is needed beside the comparison: on a bill of 0 a cancelled dialog would
    // otherwise pass as paid.
    if (paid.raw == 0 || due > paid) {
        win::MsgBox("Jumlah yang dibayar kurang \natau tidak sama dengan tagihan\natau tidak jadi bayar\n",
                    win::vbExclamation);
        return false;
    }
    PaymentRequest request;
    request.kind = payCash;
    request.tendered = paid;
    if (!Post(request, bill, "PayCash ")) return false;
    const rt::Currency change = paid - due;
    // Shown only once the payment is booked. With a total of 87,500 and 100,000 handed over, the
    // change is 12,500, and the receipt below gets all three amounts as text.
    ShowChange(change);
    return Finish(
        {payCash, tendered, AmountText(change), AmountText(bill.total), {}, {}, bill.customer, bill.printFooter});
}

bool TillPayment::PayCard(const BillToPay& bill) {
    if (!MayPay(bill)) return false;
    CardDetails card = AskCard();
    if (card.empty()) return false;
    PaymentRequest request;
    request.kind = payCard;
    request.card = card;
    const bool ok = Post(request, bill, "PayCreditCard ");
    // Emptied as soon as the store has used it, whether the payment was booked or not.
    request.card.Clear();
    if (!ok) {
        card.Clear();
        return false;
    }
    // A card pays exactly the total, so the receipt shows the total as paid and 0 as change.
    const bool done = Finish(
        {payCard, AmountText(bill.total), "0", AmountText(bill.total), card, {}, bill.customer, bill.printFooter});
    card.Clear();
    return done;
}

bool TillPayment::PayOnAccount(const BillToPay& bill) {
    if (!MayPay(bill)) return false;
    // The bill's customer is only the dialog's starting value. The one it returns is charged and
    // printed, and an empty answer means no payment.
    const std::string customer = AskCustomer(bill.customer, bill.total);
    if (customer.empty()) return false;
    PaymentRequest request;
    request.kind = payOnAccount;
    request.customer = customer;
    if (!Post(request, bill, "")) return false;
    // Nothing is handed over, so the paid amount and the change are both 0 beside the total.
    return Finish({payOnAccount, "0", "0", AmountText(bill.total), {}, {}, customer, bill.printFooter});
}

bool TillPayment::PaySplit(const BillToPay& bill) {
    if (!MayPay(bill)) return false;
    const std::optional<PayWays> ways = AskWays(bill.total, bill.customer);
    if (!ways) return false;
    PaymentRequest request;
    request.kind = paySplit;
    request.ways = *ways;
    if (!Post(request, bill, "PayCash ")) return false;
    // The same ways go to the store and to the receipt, so the printed parts match the booked
    // ones.
    return Finish(
        {paySplit, AmountText(bill.total), "0", AmountText(bill.total), {}, *ways, bill.customer, bill.printFooter});
}
