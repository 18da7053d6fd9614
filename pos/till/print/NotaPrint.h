#pragma once
// The bill printout (header, item lines, totals) and the receipt's payment
// part, composed from what the sale screen shows. In text mode each line goes
// through the receipt channel (modLPT) with its left margin and ESC/P codes;
// in Windows-printer mode nearly the same texts go to the system printer.
// Nothing prints unless printing is on ([POS] "Cetak Nota").
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "pos/till/bill/Bill.h"
#include "pos/till/bill/PayWays.h"

// The bill to print: the sale screen's bill model as it was saved.
struct NotaOnScreen {
    std::string number;                 // txtNo
    rt::DateTime date;                  // txtTgl
    std::vector<till::BillLine> lines;  // the stored lines; the first without a line number ends them
    rt::Exact discPrc;                  // the bill's discount rate, a fraction
    rt::Currency discAmount;
    rt::Currency total;
    rt::Exact srvPrc;  // the service rate, a fraction
    rt::Currency srvAmount;
    rt::Currency ppnAmount;
    bool retur = false;       // mRetur
    std::string returNo;      // mReturNo
    bool printFooter = true;  // mPrintFooter
};

// What the payment leaves for the receipt's payment part.
struct PaymentOnReceipt {
    int payType = 0;          // 0 cash, 1 card, 2 on account, 9 several ways
    std::string tendered;     // txtBayar
    std::string change;       // txtKembali
    std::string total;        // txtTotal
    CardDetails card;         // card payment: the card dialog's details
    PayWays ways;             // several ways
    std::string customer;     // mCustomer
    bool printFooter = true;  // mPrintFooter
};

class NotaPrint {
public:
    // Prints the bill (header, lines, totals, end of document), twice as two
    // documents when the double receipt is on.
    void PrintBill(const NotaOnScreen& nota);
    void PrintHeader(const NotaOnScreen& nota);
    void PrintDetail(const NotaOnScreen& nota);
    void PrintFooter(const NotaOnScreen& nota);
    // The payment part; the caller ends the document (modLPT::EndPrint).
    void PrintPayment(const PaymentOnReceipt& pay);

    // Counted by the last item printout: the sum of its line amounts and the
    // free quantity of its buy-and-get-free promotions.
    rt::Currency mSubTotal;  // the lines printed, added up
    int mExtraQty = 0;

    // The free quantity that a line's promotion descriptor gives for its
    // quantity (0 unless it is a buy-Q-get-N promotion); raises for Q = 0.
    static long ExtraQty(const std::string& quantity, const std::string& descriptor);
};
