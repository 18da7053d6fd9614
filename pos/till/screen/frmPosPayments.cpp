// Printing the bill, taking payment and the cashier's cash float.
#include "pos/till/screen/frmPos.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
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
    nota.number = txtNo->text().toStdString();
    const QDate d = txtTgl->date();
    nota.date = rt::DateTime::fromParts(d.year(), d.month(), d.day());
    for (int row = 1; row < grdItems->rowCount(); ++row) {
        std::array<std::string, 10> cells;
        for (int col = 0; col < 10; ++col) cells[static_cast<size_t>(col)] = grdItems->TextMatrix(row, col).toStdString();
        if (rt::Trim(cells[0]).empty()) break;
        nota.rows.push_back(cells);
    }
    nota.discPrc = txtDiscPrc->text().toStdString();
    nota.discAmount = rt::CStr(rt::Variant(Amount(txtDiscAmount)));
    nota.total = rt::CStr(rt::Variant(Amount(txtTotal)));
    nota.srvPrc = mSrvPrc;
    nota.srvAmount = mSrvAmount;
    nota.ppnAmount = mPpnAmount;
    nota.retur = mRetur;
    nota.returNo = mReturNo;
    nota.printFooter = mPrintFooter;
    return nota;
}

BillToPay frmPos::BillForPayment() const {
    BillToPay bill;
    bill.number = txtNo->text().toStdString();
    bill.state = mState;
    bill.saved = mSaved;
    bill.total = rt::CCur(rt::Variant(Amount(txtTotal)));
    bill.discAmount = rt::CCur(rt::Variant(Amount(txtDiscAmount)));
    bill.ppnAmount = rt::CCur(rt::Variant(Amount(txtPpnAmount)));
    bill.roomCode = txtRoomCode->text().toStdString();
    bill.customer = txtCustomer->text().toStdString();
    bill.printFooter = mPrintFooter;
    return bill;
}

void frmPos::PrintBill() {
    // Saving clears the return-note marks; the printout needs them.
    const bool retur = mRetur;
    const std::string returNo = mReturNo;
    if (!mSaved && !SaveNota()) return;
    mRetur = retur;
    mReturNo = returNo;
    Printer().PrintBill(NotaForPrint());
}

void frmPos::TakePayment(int kind) {
    const BillToPay bill = BillForPayment();
    TillPayment pay(Printer());
    pay.ClearScreen = [this] {
        ClearControl();
        ClearGrid();
    };
    bool paid = false;
    switch (kind) {
    case payCash: paid = pay.PayCash(bill); break;
    case payCard: paid = pay.PayCard(bill); break;
    case payOnAccount: paid = pay.PayOnAccount(bill); break;
    default: paid = pay.PaySplit(bill); break;
    }
    if (!paid) return;
    // What the receipt showed stays on the screen until the next bill.
    mPayType = static_cast<int16_t>(pay.mPayType);
    txtBayar->setText(QString::fromStdString(pay.receipt.tendered));
    txtKembali->setText(QString::fromStdString(pay.receipt.change));
    if (kind == payOnAccount) SetAmount(txtTotal, bill.total.toDouble());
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
