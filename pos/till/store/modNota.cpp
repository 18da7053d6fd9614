#include "pos/till/store/modNota.h"

#include <memory>
#include <optional>

#include "core/framework/RowAccess.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/invoices/Invoice.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"
#include "pos/till/store/InvoiceLineitemsEX.h"

namespace modNota {

const char* const kPaidBillMessage = "Nota sudah ditutup / dibayar, tidak bisa diubah.";

namespace {

rt::Currency Cur(double d) { return rt::CCur(rt::Variant(d)); }

// Raised inside the save; SaveNota rolls back and passes it on.
[[noreturn]] void Fail(const std::string& procedure, const std::string& description, long number = 0,
                       bool shown = false) {
    throw SaveFailed(number, description, procedure, shown);
}

// A number cell of the grid: blank is 0; any other text must be a number.
rt::Variant CellValue(const std::string& text) {
    return rt::Trim(text).empty() ? rt::Variant(int32_t(0)) : rt::Variant(text);
}

bool NumberTaken(ado::Connection& conn, const std::string& number) {
    tol::RowReader rows(conn, "select count(1) from Invoice where [Invoice Number]=" + tol::SqlQuote(number));
    return rows.Next() && rt::CLng(rows.Value(0)) != 0;
}

// The header columns that every save writes: customer, date, rates and amounts.
void SetChangeable(tol::Invoice& inv, const Header& h) {
    inv.setSoldtoCustomer(h.customer);
    inv.setShiptoCustomer(h.customer);
    inv.setInvoiceDate(h.date);
    inv.setSalesTaxPercent(h.ppnPrc);
    inv.setTax(Cur(h.ppnAmount));
    inv.setSalesTaxPercent2(h.srvPrc);
    inv.setTax2(Cur(h.srvAmount));
    inv.setDiscount(h.discPrc);
    inv.setDisc_Amount_1(Cur(h.discAmount));
    inv.setInvAmount(Cur(h.total));
}

// The header of a new bill: a number drawn inside the transaction, the row
// written through the library, the numbering moved on. The number comes back.
std::string InsertNotaHeader(ado::Connection& conn, const SaveArgs& args) {
    const Header& h = args.header;
    if (!args.numbering.NextNumber || !args.numbering.Advance)
        Fail("SaveNota", "The bill numbering is not set.");
    for (int draw = 0; draw < kNumberDraws; ++draw) {
        const std::string number = args.numbering.NextNumber();
        ado::Transaction attempt(conn);  // a savepoint: a refused insert leaves nothing
        tol::Invoice inv;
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
        if (inv.Save(false)) {
            attempt.Commit();
            args.numbering.Advance();
            return number;
        }
        attempt.Rollback();
        // Stored meanwhile under that number by another till: draw again.
        // Any other refusal ends the save (the library has shown its box).
        if (!NumberTaken(conn, number)) Fail("SaveNota", tol::gstrErrDescription, tol::glngErrNumber, true);
    }
    Fail("SaveNota", "Nomor nota tidak bisa diambil.");
}

// The header of a stored bill: only the columns a later save may change.
void UpdateNotaHeader(const SaveArgs& args) {
    const Header& h = args.header;
    tol::Invoice inv;
    if (!inv.Load(h.number, true)) Fail("SaveNota", "Nota tidak ada. Nomor: " + h.number);
    if (inv.Paid()) Fail("SaveNota", kPaidBillMessage);
    SetChangeable(inv, h);
    if (!inv.Save(false)) Fail("SaveNota", tol::gstrErrDescription, tol::glngErrNumber, true);
}

// The bill's booking row and, for a new bill, the table's status.
void SaveRoom(ado::Connection& conn, const SaveArgs& args, const std::string& number, SaveResult& result) {
    const Booking& b = args.booking;
    result.totalPerson = b.totalPerson.empty() ? std::string("1") : b.totalPerson;
    if (b.roomCode.empty()) return;
    const bool newBill = args.header.state == 1;
    tol::RowReader stored(conn, "select * from [FB Room Reservation] where [invoice number]=" + tol::SqlQuote(number));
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
    if (rowId)
        tol::UpdateRow(conn, "FB Room Reservation", *rowId, row);
    else
        tol::InsertRow(conn, "FB Room Reservation", row);
    if (newBill)
        conn.Execute("update [fb room] set status=1,nota=" + tol::SqlQuote(number) +
                     " where [Room Code]=" + tol::SqlQuote(b.roomCode));
}

// Whether the item is taxable: [Taxable] of its [Inventory] row, False
// when there is none.
bool ItemTaxable(ado::Connection& conn, const std::string& item) {
    tol::RowReader rows(conn, "SELECT Taxable FROM Inventory WHERE [Item Number]=" + tol::SqlQuote(item));
    if (!rows.Next()) return false;
    const rt::Variant v = rows.Value(0);
    return !v.isNull() && rt::CBool(v);
}

// The grid rows as lines of the bill, in grid order.
void SaveNotaDetail(const ado::ConnectionPtr& connPtr, const SaveArgs& args, const std::string& number,
                    SaveResult& result) {
    ado::Connection& conn = *connPtr;
    InvoiceLineitemsEX lines(connPtr);
    const double billDisc = rt::Val(args.billDiscRate);
    const rt::DateTime today = rt::Date();
    for (const GridRow& cell : args.rows) {
        if (cell[1].empty()) break;
        InvoiceLineitemsEX::Line l;
        l.p_Invoice_Number = number;
        l.p_Line_Number = static_cast<int32_t>(rt::Val(cell[0]));
        l.p_Item_Number = cell[1];
        l.p_Description = cell[2];
        l.p_Quantity = rt::CSng(CellValue(cell[3]));
        l.p_Unit = cell[4].empty() ? std::string("PCS") : cell[4];
        l.p_Price = rt::CCur(CellValue(cell[5]));
        l.p_Discount = rt::CSng(CellValue(cell[7]));
        l.p_Amount = rt::CCur(CellValue(cell[8]));
        l.p_Comments = cell[9];
        // A discount amount too long for its cell shows as asterisks: it is
        // worked out again from the quantity, the price and the rate.
        if (cell[6].find('*') != std::string::npos)
            l.p_Discount_Amount =
                Cur(rt::Round(static_cast<double>(l.p_Quantity) * l.p_Price.toDouble()) * l.p_Discount);
        else
            l.p_Discount_Amount = rt::CCur(CellValue(cell[6]));
        l.p_Taxable = ItemTaxable(conn, l.p_Item_Number);
        const double share = billDisc * l.p_Amount.toDouble();
        const double net = l.p_Amount.toDouble() - share;
        const double tax = l.p_Taxable ? static_cast<double>(args.taxRate) * net : 0.0;
        l.p_Shipped = true;
        l.p_Ship_Date = today;
        l.p_Ship_Qty = l.p_Quantity;
        l.p_Warehouse_Code = args.warehouse;
        l.p_Revenue_Acct_ID = args.revenueAcct;
        l.p_Currency_Code = "IDR";
        l.p_Currency_Rate = rt::Currency::fromInt(1);
        l.p_Multi_Unit = l.p_Unit;
        l.p_MU_Qty = l.p_Quantity;
        l.p_MU_Harga = l.p_Price;
        l.p_Discount_Addition = Cur(share);
        l.p_PPN_Amount = Cur(tax);
        l.p_Nett_Amount = Cur(net + tax);
        lines.Write(l);
        result.lineNumbers.push_back(lines.NewLineNumber() != 0 ? lines.NewLineNumber() : l.p_Line_Number);
    }
}

// Runs one step of the save; an error becomes a failure under its label.
template <class F>
void SaveStep(const char* procedure, F&& work) {
    try {
        work();
    } catch (const SaveFailed&) {
        throw;
    } catch (const std::exception& e) {
        Fail(procedure, tol::ErrDescriptionOf(e), tol::ErrNumberOf(e));
    }
}

}  // namespace

void GabungItemSama(ado::Connection& conn, const std::string& number) {
    {
        // The scratch table of an earlier merge; there is none the first time.
        ado::Transaction drop(conn);
        try {
            conn.Execute("drop table tmp_item_gabung");
            drop.Commit();
        } catch (const std::exception&) {
        }
    }
    conn.Execute("sp_gabung_item_sama " + tol::SqlQuote(number));
    conn.Execute("delete * from [invoice lineitems] where [invoice number]=" + tol::SqlQuote(number));
    conn.Execute("sp_gabung_item_result " + tol::SqlQuote(number));
}

SaveResult SaveNota(const ado::ConnectionPtr& connPtr, const SaveArgs& args) {
    if (!connPtr) Fail("SaveNota", "Operation is not allowed when the object is closed.", 3704);
    ado::Connection& conn = *connPtr;
    // The header goes through the library on its connection: it must be the
    // one this transaction runs on, or the bill would be stored in pieces.
    if (tol::gobjConnection.empty() || tol::gobjConnection.get().get() != &conn)
        Fail("SaveNota", "The library does not write on the till's connection.");
    if (args.header.number.empty()) Fail("SaveNota", "Nota belum dibuat.");
    SaveResult result;
    ado::Transaction tx(conn);
    SaveStep("SaveNota", [&] {
        if (args.header.state == 1) {
            result.number = InsertNotaHeader(conn, args);
        } else {
            UpdateNotaHeader(args);
            result.number = args.header.number;
        }
    });
    SaveStep("SaveRoom", [&] { SaveRoom(conn, args, result.number, result); });
    SaveStep("SaveNotaDetail", [&] { SaveNotaDetail(connPtr, args, result.number, result); });
    if (args.merge) {
        SaveStep("GabungItemSama", [&] { GabungItemSama(conn, result.number); });
        result.merged = true;
    }
    tx.Commit();
    return result;
}

}  // namespace modNota
