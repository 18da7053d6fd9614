/*
 * Writes bill lines to [Invoice Lineitems] and reads them back as static recordsets. The
 * single-line write and the whole-bill write share one builder of column values; the result then
 * updates a stored row by its row id or is inserted, and the insert hands back the new [Line
 * Number]. Ins, sel and LoadAll turn exceptions into error numbers, while Write and WriteBill let
 * them out so that a transaction around them can roll back. The default warehouse and revenue
 * account are read when a line first needs them and then kept by the object.
 */
#include "pos/till/store/InvoiceLineitemsEX.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/framework/RowAccess.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const char* const kTable = "Invoice Lineitems";
const char* const kLineNumber = "Line Number";

// The first column of the first row of a query; Null when it has no row.
rt::Variant FirstValue(ado::Connection& conn, const std::string& sql) {
    tol::RowReader rows(conn, sql);
    // A Null in the first column gives the same result as no row, so callers need one test for
    // both.
    return rows.Next() ? rows.Value(0) : rt::Variant::Null();
}

// A recordset of the connection's rows, opened static (a copy the caller may keep).
ado::RecordsetPtr OpenStatic(const ado::ConnectionPtr& conn, const std::string& sql) {
    auto rs = ado::Recordset::Create();
    rs->Open(sql, conn, ado::adOpenStatic, ado::adLockOptimistic);
    return rs;
}

// Used by the two reads only: the box waits for the cashier, which a write holding the database
// must not do.
long ShowExecError(const std::exception& e) {
    win::MsgBox(tol::ErrDescriptionOf(e), win::vbOKOnly, "Exec...");
    return tol::ErrNumberOf(e);
}

}  // namespace

InvoiceLineitemsEX::InvoiceLineitemsEX() = default;

const ado::ConnectionPtr& InvoiceLineitemsEX::Conn() const {
    // Chosen anew at each call, so an object created before gAdoConnection is set works once it
    // is.
    const ado::ConnectionPtr& conn = conn_ ? conn_ : gAdoConnection;
    if (!conn) throw rt::Error(3704, "Operation is not allowed when the object is closed.", "InvoiceLineitemsEX");
    return conn;
}

std::string InvoiceLineitemsEX::DefaultWarehouse() {
    if (!warehouseRead_) {
        const rt::Variant v = FirstValue(*Conn(), "select top 1 * from [Shipping Locations]");
        warehouse_ = v.isNull() ? std::string() : rt::CStr(v);
        // Set last, so a read that raises is tried again for the next line. The flag is separate
        // from the value because an empty warehouse is also a result to keep.
        warehouseRead_ = true;
    }
    return warehouse_;
}

int32_t InvoiceLineitemsEX::RevenueAccount() {
    if (!revenueRead_) {
        // The company's preferences (the screen asks for a missing one before a save begins).
        const rt::Variant acct = FirstValue(*Conn(), "select [Inventory Sales] from [Preferences]");
        revenueAcct_ = acct.isNull() ? 0 : rt::CLng(acct);
        // An account of 0 counts as read too, so missing preferences are not queried again for
        // every line.
        revenueRead_ = true;
    }
    return revenueAcct_;
}

tol::RowWrite InvoiceLineitemsEX::Row(const Line& l, const tol::RowReader* stored, bool adding) {
    tol::RowWrite row(stored);
    // A column written "only when" its value qualifies keeps its stored value
    // otherwise; a new row gets Null there, which is the table's default, so
    // that every new row of a bill sets the same columns.
    auto only = [&](const char* column, bool qualifies, const rt::Variant& value) {
        if (qualifies)
            row.Set(column, value);
        else if (adding)
            row.Set(column, rt::Variant::Null());
    };
    row.Set("Invoice Number", l.p_Invoice_Number);
    row.Set("Item Number", l.p_Item_Number);
    row.Set("Quantity", l.p_Quantity);
    row.Set("Unit", l.p_Unit);
    row.Set("Description", l.p_Description);
    row.Set("Price", l.p_Price);
    row.Set("Discount", l.p_Discount);
    row.Set("Taxable", l.p_Taxable);
    row.Set("Shipped", l.p_Shipped);
    row.Set("Ship Date", l.p_Ship_Date);
    // A line of 3 with p_Ship_Qty 0 stores 3, and a return of -2 stores -2.
    row.Set("Ship Qty", l.p_Ship_Qty != 0 ? l.p_Ship_Qty : l.p_Quantity);
    // A value that does not qualify cannot clear a stored one: rewriting a line stored with 5 here
    // while p_BO_Qty is 0 leaves the 5.
    only("BO Qty", l.p_BO_Qty > 0, rt::Variant(l.p_BO_Qty));
    only("Serial Number", !l.p_Serial_Number.empty(), rt::Variant(l.p_Serial_Number));
    only("Job Reference", !l.p_Job_Reference.empty(), rt::Variant(l.p_Job_Reference));
    only("Comments", !l.p_Comments.empty(), rt::Variant(l.p_Comments));
    only("Cost", l.p_Cost > rt::Currency(), rt::Variant(l.p_Cost));
    only("Color", !l.p_Color.empty(), rt::Variant(l.p_Color));
    only("Size", !l.p_Size.empty(), rt::Variant(l.p_Size));
    // Only the code "0" asks for the default; an empty code is written as it is. The query runs
    // only if a line needs it, as for the revenue account below.
    row.Set("Warehouse Code", l.p_Warehouse_Code == "0" ? DefaultWarehouse() : l.p_Warehouse_Code);
    row.Set("Revenue Acct ID", l.p_Revenue_Acct_ID != 0 ? l.p_Revenue_Acct_ID : RevenueAccount());
    row.Set("Amount", l.p_Amount);
    row.Set("Currency Code", l.p_Currency_Code.empty() ? std::string("IDR") : l.p_Currency_Code);
    row.Set("Currency Rate", l.p_Currency_Rate);
    row.Set("Multi Unit", l.p_Multi_Unit);
    row.Set("MU Qty", l.p_MU_Qty);
    row.Set("MU Harga", l.p_MU_Harga);
    row.Set("Discount Amount", l.p_Discount_Amount);
    row.Set("Discount Addition", l.p_Discount_Addition);
    row.Set("PPN Amount", l.p_PPN_Amount);
    row.Set("Nett Amount", l.p_Nett_Amount);
    return row;
}

void InvoiceLineitemsEX::Write(const Line& l) {
    // Cleared before anything can return or raise, so an update, an empty bill number or a failure
    // never shows the number of an earlier insert.
    newLineNumber_ = 0;
    if (l.p_Invoice_Number.empty()) return;
    ado::Connection& conn = *Conn();
    // A stored line is rewritten only under its own number and bill; a number
    // that names no line of this bill (gone meanwhile) makes a new row.
    std::unique_ptr<tol::RowReader> stored;
    std::optional<int64_t> rowId;
    if (l.p_Line_Number != 0) {
        stored = std::make_unique<tol::RowReader>(
            conn, "select * from [Invoice Lineitems] where [Line Number]=" + std::to_string(l.p_Line_Number) +
                      " and [Invoice Number]=" + tol::SqlQuote(l.p_Invoice_Number));
        if (stored->Next()) rowId = stored->RowId();
    }
    // The last two arguments go together: a stored row and not adding, or no stored row and
    // adding.
    const tol::RowWrite row = Row(l, rowId ? stored.get() : nullptr, !rowId);
    if (rowId) {
        tol::UpdateRow(conn, kTable, *rowId, row);
    } else {
        // [Line Number] is the table's counter: the insert hands it back.
        newLineNumber_ = static_cast<int32_t>(tol::InsertRows(conn, kTable, {row}, kLineNumber).at(0));
    }
}

std::vector<int32_t> InvoiceLineitemsEX::WriteBill(const std::string& invoiceNumber, const std::vector<Line>& lines) {
    newLineNumber_ = 0;
    // One entry per line from the start, so the early return below still gives a list of the same
    // length, all 0.
    std::vector<int32_t> numbers(lines.size(), 0);
    if (invoiceNumber.empty() || lines.empty()) return numbers;
    ado::Connection& conn = *Conn();
    // The bill's stored lines, read once: a line is rewritten only under its
    // own number and bill, any other becomes a new row.
    std::unordered_map<int32_t, int64_t> storedRows;
    // A bill whose lines are all new skips the read of stored lines.
    const bool anyStored = std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.p_Line_Number != 0; });
    if (anyStored) {
        tol::RowReader stored(conn, "select [Line Number] from [Invoice Lineitems] where [Invoice Number]=" +
                                        tol::SqlQuote(invoiceNumber));
        while (stored.Next())
            if (const std::optional<int64_t> id = stored.RowId()) storedRows[rt::CLng(stored.Value(0))] = *id;
    }
    std::vector<tol::RowWrite> added;
    std::vector<size_t> addedAt;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A copy, so that the bill number can be set without touching the caller's line.
        Line l = lines[i];
        l.p_Invoice_Number = invoiceNumber;
        const auto it = l.p_Line_Number != 0 ? storedRows.find(l.p_Line_Number) : storedRows.end();
        if (it != storedRows.end()) {
            // Updates go out at once, in the order of the lines, while new rows wait for the
            // insert after the loop. If two lines carry the same number, both rewrite the same row
            // and the later one's values stand.
            tol::UpdateRow(conn, kTable, it->second, Row(l, nullptr, false));
            numbers[i] = l.p_Line_Number;
        } else {
            added.push_back(Row(l, nullptr, true));
            addedAt.push_back(i);
        }
    }
    // One statement can take all the rows because Row, when adding, sets the same columns for
    // every line.
    const std::vector<int64_t> counters = tol::InsertRows(conn, kTable, added, kLineNumber);
    // Puts each counter back at its line's place: for lines numbered 7, 0, 0 with 7 stored,
    // addedAt is {1, 2}, and counters {8, 9} give {7, 8, 9}. A row without a counter keeps 0.
    for (size_t k = 0; k < addedAt.size() && k < counters.size(); ++k)
        numbers[addedAt[k]] = static_cast<int32_t>(counters[k]);
    return numbers;
}

long InvoiceLineitemsEX::Ins(const Line& line) {
    try {
        Write(line);
        return 0;
    } catch (const std::exception& e) {
        newLineNumber_ = 0;
        modError::LogError(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "Ins", "Invoice Lineitems");
        return tol::ErrNumberOf(e);
    }
}

long InvoiceLineitemsEX::sel(int32_t p_Line_Number, ado::RecordsetPtr& objRs) {
    try {
        // objRs is assigned only after the open succeeds; on an error it keeps what the caller had
        // in it.
        objRs = OpenStatic(Conn(),
                           "select * from [Invoice Lineitems] where [Line Number]=" + std::to_string(p_Line_Number));
        return 0;
    } catch (const std::exception& e) {
        return ShowExecError(e);
    }
}

long InvoiceLineitemsEX::LoadAll(const std::string& p_Invoice_Number, ado::RecordsetPtr& objRs) {
    try {
        m_RST = OpenStatic(Conn(), "select * from [Invoice Lineitems] where [Invoice Number]=" +
                                       tol::SqlQuote(p_Invoice_Number) + " order by [Line Number]");
        // Both pointers share one recordset, so moving through objRs moves m_RST as well. A later
        // LoadAll puts a new recordset in m_RST and leaves the one handed out here alone.
        objRs = m_RST;
        return 0;
    } catch (const std::exception& e) {
        return ShowExecError(e);
    }
}
