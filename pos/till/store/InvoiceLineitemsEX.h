#pragma once
// The till's own store of bill lines, rows of [Invoice Lineitems]. It writes
// the columns that the library's line class does not know (the line's share
// of the bill discount, its tax and its net amount), and reads a bill's lines
// back for the sale screen. Every caller creates its own object.
#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/RowAccess.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"

class InvoiceLineitemsEX {
public:
    // The values of one line, named after the parameters of the line writer.
    // A column whose rule says "only when" is left as stored (or at the
    // database's default) when its value does not qualify.
    struct Line {
        std::string p_Invoice_Number;
        int32_t p_Line_Number = 0;  // 0: a line not stored yet
        std::string p_Item_Number;
        float p_Quantity = 0;
        std::string p_Unit;
        std::string p_Description;
        rt::Currency p_Price;
        float p_Discount = 0;  // the line discount rate, a fraction
        bool p_Taxable = false;
        bool p_Shipped = false;
        rt::DateTime p_Ship_Date;
        float p_Ship_Qty = 0;          // 0: the quantity
        float p_BO_Qty = 0;            // written only above 0
        std::string p_Serial_Number;   // written only when not empty
        std::string p_Job_Reference;   // written only when not empty
        std::string p_Comments;        // the promotion descriptor; written only when not empty
        rt::Currency p_Cost;           // written only above 0
        std::string p_Color;           // written only when not empty
        std::string p_Size;            // written only when not empty
        std::string p_Warehouse_Code;  // "0": the first column of the first [Shipping Locations] row
        int32_t p_Revenue_Acct_ID = 0;
        rt::Currency p_Amount;
        std::string p_Currency_Code;  // empty: "IDR"
        rt::Currency p_Currency_Rate;
        std::string p_Multi_Unit;
        float p_MU_Qty = 0;
        rt::Currency p_MU_Harga;
        rt::Currency p_Discount_Amount;
        rt::Currency p_Discount_Addition;
        rt::Currency p_PPN_Amount;
        rt::Currency p_Nett_Amount;
    };

    // On the shared connection gAdoConnection.
    InvoiceLineitemsEX();
    // On a connection of the caller's.
    explicit InvoiceLineitemsEX(ado::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // Writes one line: the stored row with that line number on the same bill
    // is updated, any other line becomes a new row. 0 on success, else the
    // error number (reported under "Ins"). A bill number that is empty writes
    // nothing. A revenue account of 0 takes the company preferences' one;
    // the writer shows nothing while a save holds the database.
    long Ins(const Line& line);
    // The [Line Number] the database gave the row the last Ins added; 0 when
    // that call added no row.
    int32_t NewLineNumber() const { return newLineNumber_; }

    // The same write, raising its error instead of reporting it.
    void Write(const Line& line);

    // Writes the lines of one bill (each line's own bill number is not
    // read): a line whose number names a stored line of that bill rewrites
    // it, every other line becomes a new row, all new rows in one statement
    // in the order given. Gives each line's [Line Number], in order. Raises;
    // run it inside a transaction, which a failure leaves to roll back.
    std::vector<int32_t> WriteBill(const std::string& invoiceNumber, const std::vector<Line>& lines);

    // The line with that number: a static copy in objRs. 0 or the error
    // number (shown in a box titled "Exec...").
    long sel(int32_t p_Line_Number, ado::RecordsetPtr& objRs);
    // All lines of a bill into m_RST (which stays open for the caller), in
    // the order they were written; objRs gets the same recordset. 0 or the
    // error number (shown in a box titled "Exec...").
    long LoadAll(const std::string& p_Invoice_Number, ado::RecordsetPtr& objRs);

    ado::RecordsetPtr m_RST;
    ado::RecordsetPtr DataSource;  // kept for callers that look at it; nothing fills it

private:
    const ado::ConnectionPtr& Conn() const;
    // The warehouse of a line whose code is "0", read once per object.
    std::string DefaultWarehouse();
    // The revenue account of a line that gives none: the company
    // preferences' [Inventory Sales], read once per object (0 without one).
    int32_t RevenueAccount();
    // The columns a line writes; adding: a new row, whose "only when"
    // columns are Null where their values do not qualify.
    tol::RowWrite Row(const Line& line, const tol::RowReader* stored, bool adding);

    ado::ConnectionPtr conn_;
    int32_t newLineNumber_ = 0;
    bool warehouseRead_ = false;
    std::string warehouse_;
    bool revenueRead_ = false;
    int32_t revenueAcct_ = 0;
};
