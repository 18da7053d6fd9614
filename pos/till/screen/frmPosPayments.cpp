// Printing the bill, taking payment and the cashier's cash float.
#include "pos/till/screen/frmPos.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/NotaPrint.h"
#include "pos/till/screen/TillPayment.h"
#include "pos/till/screen/frmKas.h"

namespace {

// The printout of the sale screen: the free quantity that the last bill
// printout counted is printed by the payment part that follows it.
NotaPrint& Printer() {
    static NotaPrint printer;
    return printer;
}

}  // namespace

NotaOnScreen frmPos::NotaForPrint() const {
    NotaOnScreen nota;
    nota.number = mNota.Number();
    const QDate d = txtTgl->date();
    nota.date = rt::DateTime::fromParts(d.year(), d.month(), d.day());
    nota.lines.assign(mBill.Lines().begin(), mBill.Lines().begin() + mBill.Count());
    const till::BillTotals totals = mBill.Totals();
    nota.discPrc = mBill.discountRate;
    nota.discAmount = totals.discount;
    nota.total = totals.total;
    nota.srvPrc = mBill.serviceRate;
    nota.srvAmount = totals.service;
    nota.ppnAmount = totals.tax;
    nota.retur = mRetur;
    nota.returNo = mReturNo;
    nota.printFooter = mPrintFooter;
    return nota;
}

BillToPay frmPos::BillForPayment() const {
    BillToPay bill;
    bill.number = mNota.Number();
    bill.state = mNota.State();
    bill.saved = mNota.Saved();
    const till::BillTotals totals = mBill.Totals();
    bill.total = totals.total;
    bill.discAmount = totals.discount;
    bill.ppnAmount = totals.tax;
    bill.srvAmount = totals.service;
    bill.rates = {mBill.discountRate, mBill.serviceRate, mBill.taxRate};
    bill.customer = txtCustomer->text().toStdString();
    bill.printFooter = mPrintFooter;
    bill.loaded = mNota.Loaded();
    return bill;
}

void frmPos::PrintBill() {
    // A number still in its cell or box (F4 pressed there) is read first.
    if (!TakeTyped()) return;
    // Printed as stored: a bill not saved yet, or whose lines were changed
    // since, is saved first.
    if (!mNota.Saved() || mBill.Changed()) {
        if (!SaveNota()) return;
    } else {
        // Printed as saved here: not when another till has changed it since.
        try {
            BillStamp::Check(*gAdoConnection, mNota.Number(), mNota.Loaded());
        } catch (const BillStamp::BillChanged&) {
            BillChangedElsewhere();
            return;
        }
    }
    NotaOnScreen nota = NotaForPrint();
    // The save ends return mode: a stored return note names its sold bill
    // itself, as its save found it (nothing is read after a commit).
    if (const std::optional<std::string>& returned = mNota.Returns()) {
        nota.retur = true;
        nota.returNo = *returned;
    }
    Printer().PrintBill(nota);
}

void frmPos::TakePayment(int kind) {
    // A payment of this bill in doubt is settled first: a bill that it paid
    // is never paid a second time.
    try {
        if (mNota.BillPaidEarlier(nullptr)) return;
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Belum diketahui apakah pembayaran sebelumnya tersimpan; nota tidak dibayar lagi.",
                                "TakePayment");
        return;
    }
    // The screen as the login leaves it holds no bill to pay yet: told as
    // for no bill at all, which F2 or F7 brings.
    if (mNota.NoBillTold(!txtRoomCode->text().trimmed().isEmpty())) return;
    // A number still in its cell or box (F5 pressed there) is read first:
    // the payment stores what the bill charges with it, and prints the
    // header's texts.
    if (!HeaderTaken() || !TakeTyped()) return;
    // A stored bill whose lines were changed on the screen is saved first:
    // the payment reads the stored lines, which must be what it charges.
    if ((mNota.State() == StateOpen || mNota.State() == StateViewed) && mBill.Changed() && !SaveNota()) return;
    const BillToPay bill = BillForPayment();
    TillPayment pay(Printer());
    // The paid bill leaves the screen as soon as its payment stands, before
    // the change window: the emptied screen then holds no line of it.
    pay.Paid = [this] { ClearBill(); };
    bool paid = false;
    switch (kind) {
    case payCash: paid = pay.PayCash(bill); break;
    case payCard: paid = pay.PayCard(bill); break;
    case payOnAccount: paid = pay.PayOnAccount(bill); break;
    default: paid = pay.PaySplit(bill); break;
    }
    if (!pay.inDoubt.empty()) mNota.PaymentInDoubt(bill.number, pay.inDoubt);
    if (pay.changedElsewhere)
        BillChangedElsewhere();
    else if (pay.refused)
        DropBillClosedElsewhere();
    if (!paid) return;
    // What the receipt showed stays on the screen until the next bill.
    mPayType = static_cast<int16_t>(pay.mPayType);
    txtBayar->setText(QString::fromStdString(pay.receipt.tendered));
    txtKembali->setText(QString::fromStdString(pay.receipt.change));
    if (kind == payOnAccount) SetAmount(txtTotal, bill.total);
}

void frmPos::PayCash() { TakePayment(payCash); }
void frmPos::mnCash_Click() { TakePayment(payCash); }
void frmPos::mnBayarKartuKredit_Click() { TakePayment(payCard); }
void frmPos::mnBayarOnAccount_Click() { TakePayment(payOnAccount); }
void frmPos::mnBayarCara_Click() { TakePayment(paySplit); }

void frmPos::mnInKas_Click() {
    frmKasAwal f(this);
    f.exec();
}

void frmPos::mnAmbilKas_Click() {
    frmKasAmbil f(this);
    f.exec();
}
