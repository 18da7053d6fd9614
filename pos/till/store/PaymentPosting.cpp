#include "pos/till/store/PaymentPosting.h"

#include <string>
#include <vector>

#include "core/framework/SqlQuote.h"
#include "core/receivables/Payments.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Error.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/till/store/DeductStock.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace {

std::string Money(rt::Currency c) { return tol::SqlLiteral(rt::Variant(c), tol::ColType::Currency); }

const char* Terms(PayKind kind) {
    switch (kind) {
    case payCash: return "Cash";
    case payCard: return "CreditCard";
    case payOnAccount: return "PO Net 30";
    default: return "CASH";
    }
}

const char* HowPaid(PayKind kind) {
    switch (kind) {
    case payCard: return "CREDITCARD";
    case payOnAccount: return "ONACCOUNT";
    default: return "CASH";
    }
}

// The bill marked paid with its terms and figures. It leaves a bill that is
// paid or cancelled as it is.
std::string MarkPaidSql(const PaymentRequest& r) {
    std::string sql = "update Invoice set paid=-1,[Payment Terms]=" + tol::SqlQuote(Terms(r.kind)) + "," +
                      (r.charged ? BillFigures::Assignments(*r.charged) : "[Inv Amount]=" + Money(r.total)) +
                      ",[Disc Amount]=" + Money(r.discAmount) + ",[PPN Amount]=" + Money(r.ppnAmount);
    if (r.kind == payOnAccount)
        sql += ",[Sold to Customer]=" + tol::SqlQuote(r.customer) + ",[Ship to Customer]=" + tol::SqlQuote(r.customer);
    return sql + " where [invoice number] = " + tol::SqlQuote(r.billNo) + " and (paid=0 or paid is null)";
}

// The tables the paid bill holds are let go (TillSql::LeaveTablesSql): to
// another open bill booked on them, else free. What the screen's table box
// shows plays no part.
void FreeTables(ado::Connection& conn, const std::string& billNo) {
    for (const std::string& sql : TillSql::LeaveTablesSql(billNo)) conn.ExecuteLater(sql);
}

// The customer's credit left goes down and the debt up by the amount, in one
// relative statement: two tills charging one customer at once both count.
void ChargeCustomer(ado::Connection& conn, const std::string& customer, rt::Currency amount) {
    long affected = 0;
    conn.Execute("update Customers set [Credit Balance]=[Credit Balance]-(" + Money(amount) +
                     "),[Current Balance]=[Current Balance]+(" + Money(amount) +
                     ") where [Customer Number]=" + tol::SqlQuote(customer),
                 &affected);
    if (affected == 0) rt::Raise(errCustomerMissing, "Kode Customer tidak ada !");
}

[[noreturn]] void RefusePaymentRow(const std::string& billNo) {
    TillRetry::RaiseRefused(errPaymentRow, "Pembayaran nota " + billNo + " tidak dapat disimpan.");
}

void SavePayment(tol::Payments& row) {
    if (!row.Save(true)) RefusePaymentRow(row.InvoiceNumber());
}

// A new payment row: nothing waits for its key, so on the server it goes
// with the payment's commit (WhenPaymentRowRefused tells its failure there).
void AddPayment(tol::Payments& row) {
    if (!row.AddLater()) RefusePaymentRow(row.InvoiceNumber());
}

// Runs the payment's transaction. A new payment row that the database
// refused with the commit (or a statement after it) is told as a refusal of
// its own write is: the library's error box (TableRecord::RefusedLater),
// then the payment refused. A conflict, a duplicate or a lost connection
// passes on as it is, for TillRetry and the screen to handle by its kind.
template <class F>
void WhenPaymentRowRefused(const std::string& billNo, F&& transaction) {
    try {
        transaction();
    } catch (const ado::Error& e) {
        if (!tol::TableRecord::RefusedLater(e, tol::Payments::Def()) || ado::CausedElsewhere(e.Kind)) throw;
        RefusePaymentRow(billNo);
    }
}

void NewRow(tol::Payments& row, const PaymentRequest& r, const std::string& howPaid) {
    row.setInvoiceNumber(r.billNo);
    row.setDatePaid(r.now);
    row.setHowPaid(howPaid);
    row.setreceipt_by(r.userId);
    row.setno_bukti(r.billNo + rt::Format(rt::Variant(r.now), "MMDD"));
}

// A date typed into a dialog, read as a date and written back as date text;
// none given stays empty.
std::string DateText(const std::string& text) {
    return text.empty() ? text : rt::CStr(rt::Variant(rt::CDate(rt::Variant(text))));
}

std::string WayRowsWhere(const PaymentRequest& r) {
    return " where [invoice number]=" + tol::SqlQuote(r.billNo) + " and [How Paid]=" + tol::SqlQuote(HowPaid(r.kind));
}

// The row of the way for this bill: found by bill and way and updated, or
// added. found: whether the bill had such a row when the payment began.
void WriteWayRow(const PaymentRequest& r, bool found) {
    const std::string how = HowPaid(r.kind);
    const rt::Currency alloc = r.kind == payCash ? r.tendered : r.total;
    tol::Payments finder;
    auto list = found ? finder.LoadList(WayRowsWhere(r)) : nullptr;
    if (list && list->Count() > 0) {
        auto row = list->Item(1);
        row->setAmountPaid(r.total);
        row->setAmountAlloc(alloc);
        row->setreceipt_by(r.userId);
        SavePayment(*row);
        return;
    }
    tol::Payments row;
    NewRow(row, r, how);
    row.setAmountPaid(r.total);
    row.setAmountAlloc(alloc);
    if (r.kind == payCard) {
        row.setcredit_card_type(r.card.type);
        row.setAuthorization(r.card.name);
        row.setCreditCardNumber(MaskCardNumber(r.card.number));
        row.setExpirationDate(DateText(r.card.expiry));
    }
    AddPayment(row);
}

void WriteSplitRows(const PaymentRequest& r) {
    for (const PayWay& w : r.ways) {
        tol::Payments row;
        const std::string how = rt::UCase(w.way);
        if (how == "CREDITCARD") {
            row.setCreditCardNumber(MaskCardNumber(w.details[2]));
            row.setAuthorization(w.details[1]);
            row.setcredit_card_type(w.details[0]);
            row.setExpirationDate(DateText(w.details[3]));
        } else if (how == "VOUCHER") {
            row.setCreditCardNumber(w.details[0]);
        } else if (how == "GIRO") {
            row.setAuthorization(w.details[0]);
            row.setcredit_card_type(w.details[1]);
            row.setExpirationDate(DateText(w.details[2]));
        }
        NewRow(row, r, how);
        row.setAmountPaid(w.amount);
        row.setAmountAlloc(r.total);
        AddPayment(row);
    }
}

}  // namespace

void PostPayment(ado::Connection& conn, const PaymentRequest& r) {
    TillRetry::Run(conn, r.billNo, "PostPayment", [&] {
        WhenPaymentRowRefused(r.billNo, [&] {
            ado::InTransaction(conn, [&] {
                // Read with the bill's check, in its exchange with the server:
                // the bill's lines for the stock and whether it has a row of this
                // way already.
                std::vector<std::string> also{SoldLinesSql(r.billNo)};
                if (r.kind != paySplit) also.push_back("select count(*) from Payments" + WayRowsWhere(r));
                std::vector<ado::RecordsetPtr> read;
                switch (BillStamp::CheckOpen(conn, r.billNo, r.loaded, also, read)) {
                case TillSql::BillState::Missing: rt::Raise(errNotaMissing, "Nota " + r.billNo + " tidak ada.");
                case TillSql::BillState::Paid: rt::Raise(errNotaPaid, "Nota " + r.billNo + " sudah dibayar.");
                case TillSql::BillState::Cancelled:
                    rt::Raise(errNotaCancelled, "Nota " + r.billNo + " sudah dibatalkan.");
                case TillSql::BillState::Open: break;
                }
                if (r.kind == payOnAccount) ChargeCustomer(conn, r.customer, r.total);
                for (const PayWay& w : r.ways)
                    if (r.kind == paySplit && rt::UCase(w.way) == "ONACCOUNT")
                        ChargeCustomer(conn, w.details[0], w.amount);
                if (r.kind == paySplit)
                    WriteSplitRows(r);
                else
                    WriteWayRow(r, rt::CLng(read[1]->Fields(0L).Value()) > 0);
                // Writes whose answer nothing waits for: on the server they go
                // with the commit, after the new payment rows. The bill's row
                // is locked and was read open, so the mark finds it.
                conn.ExecuteLater(MarkPaidSql(r));
                FreeTables(conn, r.billNo);
                DeductStock(conn, *read[0]);
            });
        });
    });
}
