#include "pos/till/store/modNota.h"

#include <memory>
#include <optional>

#include "core/framework/RowAccess.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/invoices/Invoice.h"
#include "db/schema/MergeItemQueries.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/InvoiceLineitemsEX.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace modNota {

const char* const kPaidBillMessage = "Nota sudah ditutup / dibayar, tidak bisa diubah.";
const char* const kCancelledBillMessage = "Nota sudah dibatalkan, tidak bisa diubah.";

namespace {

// Raised inside the save; SaveNota rolls back and passes it on.
[[noreturn]] void Fail(const std::string& procedure, const std::string& description, long number = 0,
                       bool shown = false, bool engine = false, ado::ErrorKind kind = ado::ErrorKind::Other) {
    throw SaveFailed(number, description, procedure, shown, engine, kind);
}

// The library's header writer refused the row just now: inside the save's
// command it showed no box, and its text is the database's (the save tells it).
[[noreturn]] void FailRefused(const std::string& procedure) {
    Fail(procedure, tol::gstrErrDescription, tol::glngErrNumber, false, true, tol::LastErrorKind());
}

// The first draw of a number: the pattern's candidate when the numbering
// gives one, else the next free number.
Draw FirstDraw(const Numbering& numbering) {
    if (!numbering.NextNumber || !numbering.Advance) throw rt::Error(0, "The bill numbering is not set.");
    return numbering.Candidate ? numbering.Candidate() : Draw{numbering.NextNumber(), {}};
}

}  // namespace

std::string DrawNumber(ado::Connection& conn, const Numbering& numbering,
                       const std::function<void(const std::string&)>& insert) {
    for (int draw = 0; draw < kNumberDraws; ++draw) {
        const Draw drawn = draw == 0 ? FirstDraw(numbering) : Draw{numbering.NextNumber(), {}};
        const std::function<void()>& advance = drawn.advance ? drawn.advance : numbering.Advance;
        ado::Transaction attempt(conn);  // a savepoint: a refused insert leaves nothing
        try {
            insert(drawn.number);
            attempt.Commit();
        } catch (const std::exception&) {
            attempt.Rollback();
            // Stored meanwhile under that number by another till: the
            // numbering moves past it, and the next number is drawn.
            if (!TillSql::BillExists(drawn.number)) throw;
            advance();
            continue;
        }
        advance();
        return drawn.number;
    }
    throw rt::Error(0, "Nomor nota tidak bisa diambil.");
}

namespace {

// The header columns that every save writes: customer, date, rates and amounts.
void SetChangeable(tol::Invoice& inv, const Header& h) {
    inv.setSoldtoCustomer(h.customer);
    inv.setShiptoCustomer(h.customer);
    inv.setInvoiceDate(h.date);
    inv.setSalesTaxPercent(h.ppnPrc.toSingle());
    inv.setTax(h.ppnAmount);
    inv.setSalesTaxPercent2(h.srvPrc.toSingle());
    inv.setTax2(h.srvAmount);
    inv.setDiscount(h.discPrc.toSingle());
    inv.setDisc_Amount_1(h.discAmount);
    inv.setInvAmount(h.total);
}

// The header row of a new bill under number.
void NewHeader(tol::Invoice& inv, const Header& h, const std::string& number) {
    inv.setInvoiceNumber(number);
    inv.setInvoiceType(h.retur ? "R" : "I");
    inv.setTypeofInvoice("Simple");
    // A new bill belongs to no account: the account of a bill reopened
    // earlier on the screen does not carry over.
    inv.setAccountID(int32_t(0));
    inv.setYourOrder(h.retur ? h.returNo : std::string());
    inv.setSourceOfOrder("POS");
    inv.setPaymentTerms("CASH");
    inv.setSalesman(h.salesman);
    inv.setSalesTaxCode("PPN");
    SetChangeable(inv, h);
    inv.setComments(h.comments);
    inv.setDepartment(h.dept);
}

// The header of a new bill: a number drawn inside the transaction, the row
// written through the library, the numbering moved on, each number's insert
// answered before the next is drawn. The number comes back.
std::string InsertNotaHeader(ado::Connection& conn, const SaveArgs& args) {
    return DrawNumber(conn, args.numbering, [&](const std::string& number) {
        tol::Invoice inv;
        NewHeader(inv, args.header, number);
        // Any refusal but a taken number ends the save.
        if (!inv.Save(false)) FailRefused("SaveNota");
    });
}

// The same without waiting: the first number drawn, the row and the
// numbering's advance going to the server with the save's next statement
// (elsewhere written at once). Another till's bill stored under that number
// meanwhile fails the save as a taken key (WaitedStep names it SaveNota's),
// and its next run draws as InsertNotaHeader does.
std::string AddNotaHeader(const SaveArgs& args) {
    const Draw drawn = FirstDraw(args.numbering);
    tol::Invoice inv;
    NewHeader(inv, args.header, drawn.number);
    if (!inv.AddLater()) FailRefused("SaveNota");
    (drawn.advance ? drawn.advance : args.numbering.Advance)();
    return drawn.number;
}

// A stored bill is changed only while it is open and still what the screen loaded.
void CheckOpen(ado::Connection& conn, const std::string& procedure, const std::string& number,
               const BillStamp::Stamp& loaded) {
    switch (BillStamp::CheckOpen(conn, number, loaded)) {
    case TillSql::BillState::Missing: Fail(procedure, "Nota tidak ada. Nomor: " + number);
    case TillSql::BillState::Paid: Fail(procedure, kPaidBillMessage);
    case TillSql::BillState::Cancelled: Fail(procedure, kCancelledBillMessage);
    case TillSql::BillState::Open: break;
    }
}

// The header of a stored bill: only the columns a later save may change.
// What it read of a return note: the bill it returns.
std::optional<std::string> UpdateNotaHeader(ado::Connection& conn, const SaveArgs& args) {
    const Header& h = args.header;
    CheckOpen(conn, "SaveNota", h.number, args.loaded);
    tol::Invoice inv;
    if (!inv.Load(h.number, true)) Fail("SaveNota", "Nota tidak ada. Nomor: " + h.number);
    SetChangeable(inv, h);
    if (!inv.Save(false)) FailRefused("SaveNota");
    if (inv.InvoiceType() != "R") return std::nullopt;
    return inv.YourOrder();
}

// The table of the bills' bookings.
const char* const kBookingTable = "FB Room Reservation";

// The first half of the bill's booking: for a new bill the table's status,
// and the read of the booking stored under the bill's number. Neither needs
// an answer before the lines' statement: on the server both go with it, in
// its round trip (a failure of either is still this step's: RoomFailed).
std::optional<tol::LaterRows> StartRoom(ado::Connection& conn, const SaveArgs& args, const std::string& number,
                                        SaveResult& result) {
    const Booking& b = args.booking;
    result.totalPerson = b.totalPerson.empty() ? std::string("1") : b.totalPerson;
    if (b.roomCode.empty()) return std::nullopt;
    if (args.header.state == 1)
        conn.ExecuteLater("update [fb room] set status=1,nota=" + tol::SqlQuote(number) +
                          " where [Room Code]=" + tol::SqlQuote(b.roomCode));
    return tol::LaterRows(conn, "select * from [FB Room Reservation] where [invoice number]=" + tol::SqlQuote(number));
}

// The second half: the booking row written from what the read found.
void FinishRoom(ado::Connection& conn, const SaveArgs& args, const std::string& number, const SaveResult& result,
                tol::LaterRows& read) {
    const Booking& b = args.booking;
    const bool newBill = args.header.state == 1;
    tol::RowReader stored = read.Take();
    const std::optional<int64_t> rowId = stored.Next() ? stored.RowId() : std::nullopt;
    // One booking per bill: a row left under a new bill's number (its bill
    // gone) is taken over rather than doubled.
    tol::RowWrite row(rowId ? &stored : nullptr);
    if (!rowId || newBill) {
        row.Set("Invoice Number", number);
        row.Set("Room Number", b.roomCode);
    }
    const rt::DateTime now = rt::Now();
    row.Set("Customer Code", args.header.customer);
    row.Set("Waiter", b.waiter.empty() ? std::string("NIL") : b.waiter);
    if (b.firstSave) row.Set("Start Time", now);
    row.Set("End Time", now);
    const rt::Variant hours = row.Get("Total Hours");
    if (hours.isNull() || rt::CDbl(hours) == 0) row.Set("Total Hours", int32_t(1));
    row.Set("Dept", args.header.dept);
    row.Set("Total Person", rt::Variant(rt::Val(result.totalPerson)));
    // A new booking needs no answer either: on the server it goes with the
    // commit, and its failure stays this step's (CommitStep).
    if (rowId)
        tol::UpdateRow(conn, kBookingTable, *rowId, row);
    else
        tol::InsertRowLater(conn, kBookingTable, row);
}

// The bill's lines, in order, written together: the stored ones rewritten,
// the new ones added in one statement. Quantities and rates go to their
// single-precision columns; amounts are stored exactly. Each line stores
// its share of the bill's discount (the bill's discount rate x its amount),
// its tax (the till's tax setting x what the share leaves, for a taxable
// item; none for another) and its net amount, worked out on decimals to the
// amount's four places. The revenue account and the items' taxable flags
// come from what the bill keeps of the settings, read once for it.
void SaveNotaDetail(const ado::ConnectionPtr& connPtr, const SaveArgs& args, const std::string& number,
                    SaveResult& result) {
    ado::Connection& conn = *connPtr;
    till::BillSettings ownSettings;
    till::BillSettings& settings = args.settings ? *args.settings : ownSettings;
    std::vector<std::string> items;
    for (const till::BillLine& line : args.lines) {
        if (line.item.empty()) break;
        items.push_back(line.item);
    }
    settings.ReadTaxable(conn, items);
    const int32_t revenueAcct = args.revenueAcct != 0 ? args.revenueAcct : settings.RevenueAccount(conn);
    const rt::DateTime today = rt::Date();
    std::vector<InvoiceLineitemsEX::Line> lines;
    lines.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const till::BillLine& line = args.lines[i];
        InvoiceLineitemsEX::Line l;
        l.p_Invoice_Number = number;
        l.p_Line_Number = line.lineNumber;
        l.p_Item_Number = line.item;
        l.p_Description = line.description;
        l.p_Quantity = line.qty.toSingle();
        l.p_Unit = line.unit.empty() ? std::string("PCS") : line.unit;
        l.p_Price = line.price;
        l.p_Discount = line.rate.toSingle();
        l.p_Amount = line.amount;
        l.p_Comments = line.promo;
        l.p_Discount_Amount = line.discount;
        l.p_Taxable = settings.Taxable(l.p_Item_Number);
        const rt::Currency share = args.header.discPrc * l.p_Amount;
        const rt::Currency net = l.p_Amount - share;
        const rt::Currency tax = l.p_Taxable ? args.taxSetting * net : rt::Currency();
        l.p_Shipped = true;
        l.p_Ship_Date = today;
        l.p_Ship_Qty = l.p_Quantity;
        l.p_Warehouse_Code = args.warehouse;
        l.p_Revenue_Acct_ID = revenueAcct;
        l.p_Currency_Code = "IDR";
        l.p_Currency_Rate = rt::Currency::fromInt(1);
        l.p_Multi_Unit = l.p_Unit;
        l.p_MU_Qty = l.p_Quantity;
        l.p_MU_Harga = l.p_Price;
        l.p_Discount_Addition = share;
        l.p_PPN_Amount = tax;
        l.p_Nett_Amount = net + tax;
        lines.push_back(std::move(l));
    }
    result.lineNumbers = InvoiceLineitemsEX(connPtr).WriteBill(number, lines);
}

// The error of the booking's statements that waited for a later one (on
// the server: the table's status, the booking's read and a new booking):
// raised by that statement or the commit, it is SaveRoom's.
bool RoomFailed(const std::exception& e) {
    return ado::WrittenLaterTo(e, kBookingTable) || ado::WrittenLaterTo(e, "FB Room");
}

// The step whose statement that waited for a later one (on the server)
// failed in that one's exchange: a new bill's header and the numbering's
// advance are SaveNota's, the booking's statements SaveRoom's; null for
// the failure of the statement itself.
const char* WaitedStep(const std::exception& e) {
    if (ado::WrittenLaterTo(e, tol::Invoice::Def().table) || ado::WrittenLaterTo(e, "system variabel"))
        return "SaveNota";
    return RoomFailed(e) ? "SaveRoom" : nullptr;
}

// An error of a step, as the failure of that step (the booking's, as
// SaveRoom's; the new header's, as SaveNota's). The header that the database
// refused when it went with a later statement is told as the refusal of its
// own Save is (TableRecord::RefusedLater).
[[noreturn]] void FailStep(const char* procedure, const std::exception& e) {
    if (tol::TableRecord::RefusedLater(e, tol::Invoice::Def()))
        Fail("SaveNota", tol::ErrDescriptionOf(e), tol::ErrNumberOf(e), false, true, ado::KindOf(e));
    const char* waited = WaitedStep(e);
    Fail(waited ? waited : procedure, tol::ErrDescriptionOf(e), tol::ErrNumberOf(e), false,
         dynamic_cast<const ado::Error*>(&e), TillRetry::KindOf(e));
}

// Runs one step of the save; an error becomes a failure under its label.
template <class F>
void SaveStep(const char* procedure, F&& work) {
    try {
        work();
    } catch (const SaveFailed&) {
        throw;
    } catch (const BillStamp::BillChanged&) {
        throw;
    } catch (const std::exception& e) {
        FailStep(procedure, e);
    }
}

// Runs the commit: its own failure passes on as it is, that of a statement
// that went with it is its step's (WaitedStep).
template <class F>
auto CommitStep(F&& commit) {
    try {
        return commit();
    } catch (const ado::Error& e) {
        if (const char* waited = WaitedStep(e)) FailStep(waited, e);
        throw;
    }
}

}  // namespace

void GabungItemSama(ado::Connection& conn, const std::string& number) {
    const std::string no = tol::SqlQuote(number);
    // The bill's last line now: the merged lines come after it, and the lines up to it go.
    tol::RowReader last(conn, "select top 1 [Line Number] from [Invoice Lineitems] where [Invoice Number]=" + no +
                                  " order by [Line Number] desc");
    if (!last.Next()) return;
    const std::string lastLine = std::to_string(rt::CLng(last.Value(0)));
    ado::PreparedCommand(conn, db::MergedLinesSql(), {"pNota"}).Execute({rt::Variant(number)});
    conn.Execute("delete * from [invoice lineitems] where [invoice number]=" + no + " and [Line Number]<=" + lastLine);
}

namespace {

// The stored bill's header figures worked out anew from its stored lines, at
// its stored rates as change leaves them, as the bill model works out those
// a save writes; a stored rate that cannot be charged refuses the command.
void StoreFigures(ado::Connection& conn, const char* procedure, const std::string& number,
                  const std::function<void(BillFigures::Rates&)>& change) {
    BillFigures::Rates rates =
        BillFigures::ChargedRates(conn, number, [&](const std::string& refusal) { Fail(procedure, refusal); });
    change(rates);
    BillFigures::Store(conn, number, BillFigures::Of(BillFigures::StoredLines(conn, tol::SqlQuote(number)), rates));
}

}  // namespace

BillStamp::Stamp DeleteLine(ado::Connection& conn, const std::string& number, int32_t lineNumber,
                            const BillStamp::Stamp& loaded) {
    return TillRetry::Run(conn, number, "DeleteLine", [&] {
        ado::Transaction tx(conn);
        SaveStep("DeleteLine", [&] {
            CheckOpen(conn, "DeleteLine", number, loaded);
            conn.Execute("Delete from [Invoice Lineitems] where [Line Number]=" + std::to_string(lineNumber) +
                         " and [Invoice Number]=" + tol::SqlQuote(number));
            // The header's totals go with the line: never above the lines it stores.
            StoreFigures(conn, "DeleteLine", number, [](BillFigures::Rates&) {});
        });
        return BillStamp::OfCommitting(tx, number);
    });
}

BillStamp::Stamp SetTaxRate(ado::Connection& conn, const std::string& number, rt::Exact rate,
                            const BillStamp::Stamp& loaded) {
    return TillRetry::Run(conn, number, "SetTaxRate", [&] {
        ado::Transaction tx(conn);
        SaveStep("SetTaxRate", [&] {
            CheckOpen(conn, "SetTaxRate", number, loaded);
            StoreFigures(conn, "SetTaxRate", number, [&](BillFigures::Rates& rates) { rates.tax = rate; });
        });
        return BillStamp::OfCommitting(tx, number);
    });
}

std::string ProposeNext(ado::Connection& conn, const std::function<std::string()>& propose) {
    ado::Transaction attempt(conn);  // a savepoint: a number that cannot be read leaves the command whole
    try {
        std::string next = propose();
        attempt.Commit();
        return next;
    } catch (const std::exception&) {
        attempt.Rollback();
        return "";
    }
}

namespace {

// One run of the save, in a transaction of its own.
SaveResult SaveOnce(const ado::ConnectionPtr& connPtr, const SaveArgs& args, bool numberTaken) {
    ado::Connection& conn = *connPtr;
    SaveResult result;
    ado::Transaction tx(conn);
    SaveStep("SaveNota", [&] {
        if (args.header.state == 1) {
            result.number = numberTaken ? InsertNotaHeader(conn, args) : AddNotaHeader(args);
            if (args.header.retur) result.returns = args.header.returNo;
        } else {
            result.returns = UpdateNotaHeader(conn, args);
            result.number = args.header.number;
        }
    });
    std::optional<tol::LaterRows> booking;
    SaveStep("SaveRoom", [&] { booking = StartRoom(conn, args, result.number, result); });
    SaveStep("SaveNotaDetail", [&] { SaveNotaDetail(connPtr, args, result.number, result); });
    if (booking) SaveStep("SaveRoom", [&] { FinishRoom(conn, args, result.number, result, *booking); });
    if (args.merge) {
        SaveStep("GabungItemSama", [&] { GabungItemSama(conn, result.number); });
        result.merged = true;
    }
    if (args.proposeNext) result.next = ProposeNext(conn, args.proposeNext);
    // The stamp is read with the commit, and after a merge the lines the
    // screen shows; a failure of either is the commit's.
    try {
        if (result.merged) {
            BillStamp::Committed read = CommitStep([&] { return BillStamp::OfCommittingWithLines(tx, result.number); });
            result.stamp = read.stamp;
            result.mergedLines = read.lines;
        } else {
            result.stamp = CommitStep([&] { return BillStamp::OfCommitting(tx, result.number); });
        }
    } catch (const ado::Error& e) {
        if (e.Kind != ado::ErrorKind::CommitInDoubt) throw;
        // The screen names the bill this save stored, should it turn out stored.
        SaveFailed doubt(e.Number, e.Description, "SaveNota", false, true, e.Kind);
        doubt.Bill = result.number;
        doubt.Transaction = e.Transaction;
        throw doubt;
    }
    return result;
}

}  // namespace

SaveResult SaveNota(const ado::ConnectionPtr& connPtr, const SaveArgs& args) {
    if (!connPtr) Fail("SaveNota", "Operation is not allowed when the object is closed.", 3704);
    ado::Connection& conn = *connPtr;
    // The header goes through the library on its connection: it must be the
    // one this transaction runs on, or the bill would be stored in pieces.
    if (tol::gobjConnection.empty() || tol::gobjConnection.get().get() != &conn)
        Fail("SaveNota", "The library does not write on the till's connection.");
    // A new bill whose number could not be drawn when it opened draws it now.
    if (args.header.number.empty() && args.header.state != 1) Fail("SaveNota", "Nota belum dibuat.");
    // A new bill's number that turned out taken: from the save's next run on,
    // each number drawn is tried at once.
    bool numberTaken = false;
    return TillRetry::Run(conn, args.header.number, "SaveNota", [&] {
        try {
            return SaveOnce(connPtr, args, numberTaken);
        } catch (const SaveFailed& e) {
            if (args.header.state == 1 && e.Procedure == "SaveNota" && e.Kind == ado::ErrorKind::Duplicate)
                numberTaken = true;
            throw;
        }
    });
}

}  // namespace modNota
