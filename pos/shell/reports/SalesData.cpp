/*
 * Reads bills and their lines for a selection, a piece of SQL beginning with " in (" that the
 * statements here put straight after the invoice number column. There are two ways to join lines
 * to bills: SumLines adds them into a map by bill number, which ReadBillLines and
 * ReadBillsWithLines return whole, while BillCursor and BillLineCursor walk two statements side by
 * side and hold one bill at a time. Both rest on the lines coming sorted by bill number. The
 * side-by-side way also needs the bills in that same order and one SumsOf call for every bill
 * read, including those the report then leaves out.
 */
#include "pos/shell/reports/SalesData.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/startup/modGlobal.h"

namespace rpt {
namespace {

// The recordset runs forward only, so each row is met once: whoever moves past a row must already
// have taken what it needs from it.
ado::RecordsetPtr OpenForward(const std::string& sql) {
    auto rs = ado::Recordset::Create();
    rs->Open(sql, gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
    return rs;
}

}  // namespace

std::string PaidWithin(const rt::DateTime& from, const rt::DateTime& to) {
    return " in (select [invoice number] from payments  where [date paid]>= " +
           modString::SqlDateTime(rt::Variant(from)) + " and [date paid]<=" + modString::SqlDateTime(rt::Variant(to)) +
           ")";
}

std::string VoidedWithin(const rt::DateTime& from, const rt::DateTime& to) {
    // The void writes "Dibatalkan nomor nota <number>" to the activity log;
    // the number follows the 22 characters of the text before it.
    return " in (select [invoice number] from Invoice where [payment terms]='CANCELED' and [invoice number] in "
           "(select mid([LogText],23) from [SysLog] where [LogText] like 'Dibatalkan nomor nota %' and [TglJam]>= " +
           modString::SqlDateTime(rt::Variant(from)) + " and [TglJam]<=" + modString::SqlDateTime(rt::Variant(to)) +
           "))";
}

rt::Currency AmountOf(const rt::Variant& v) { return v.isNull() || v.isEmpty() ? rt::Currency() : rt::CCur(v); }

// The stored amount is already net of the discount, so the gross is built back up: 90 with a
// discount of 10 gives gross 100, and net() returns 90 again.
LineSums LineOf(const rt::Variant& amount, const rt::Variant& discountAmount) {
    LineSums s;
    s.discount = AmountOf(discountAmount);
    s.gross = AmountOf(amount) + s.discount;
    return s;
}

namespace {

// The lines of the bills paid within the period, bill by bill: `slotOf` is
// asked once per bill for the sums its lines add to (nullptr: left out).
template <class SlotOf>
void SumLines(const std::string& selection, SlotOf slotOf) {
    auto rs = OpenForward(
        "select [Invoice Number],[Amount],[Discount Amount] from [invoice lineitems] "
        "where [invoice number]" +
        selection + " order by [Invoice Number]");
    std::string lastNumber;
    // Points into the caller's map. Elements of an unordered_map stay where they are when it
    // grows, so the pointer holds while later bills are added.
    LineSums* current = nullptr;
    bool first = true;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The lines come bill by bill: the slot is looked up once per bill.
        std::string number = TextOf(rs->Fields(0L).Value());
        // Without the flag, a first line with an empty number would match the empty lastNumber and
        // never be looked up. The comparison minds letter case although the maps do not: "a1"
        // after "A1" only costs a second look-up, which finds the same sums and adds on to them.
        if (first || number != lastNumber) {
            first = false;
            lastNumber = std::move(number);
            current = slotOf(lastNumber);
        }
        if (!current) continue;
        const LineSums line = LineOf(rs->Fields(1L).Value(), rs->Fields(2L).Value());
        current->gross += line.gross;
        current->discount += line.discount;
    }
}

}  // namespace

BillLines ReadBillLines(const std::string& selection) {
    BillLines sums;
    SumLines(selection, [&](const std::string& number) { return &sums[number]; });
    return sums;
}

// The column order here is the field numbering in Next, 0 to 7, so a column added or moved must be
// changed in both places.
BillCursor::BillCursor(const std::string& selection, const std::string& orderBy)
    : rs_(OpenForward(
          "select [Invoice Number],[invoice date],[Paid],[payment terms],[Salesman],[Disc_Amount_1],[Tax],[tax 2] "
          "from Invoice  Where [Invoice Number] " +
          selection + orderBy)) {}

bool BillCursor::Next(Bill& b) {
    if (rs_->EOF_()) return false;
    b.number = TextOf(rs_->Fields(0L).Value());
    b.date = rs_->Fields(1L).Value();
    const rt::Variant paid = rs_->Fields(2L).Value();
    b.paid = !paid.isNull() && !paid.isEmpty() && rt::CBool(paid);
    const rt::Variant terms = rs_->Fields(3L).Value();
    b.voided = terms.isString() && rt::EqualsNoCase(terms.asString(), "CANCELED");
    b.salesman = TextOf(rs_->Fields(4L).Value());
    b.discount = AmountOf(rs_->Fields(5L).Value());
    b.tax = AmountOf(rs_->Fields(6L).Value());
    b.tax2 = AmountOf(rs_->Fields(7L).Value());
    // Moves on only after every field is copied out, so b stays whole while the recordset already
    // stands on the following bill.
    rs_->MoveNext();
    return true;
}

BillLineCursor::BillLineCursor(const std::string& selection)
    : rs_(OpenForward("select [Invoice Number],[Amount],[Discount Amount] from [invoice lineitems] "
                      "where [invoice number] in (select [Invoice Number] from Invoice  Where [Invoice Number] " +
                      selection + ") order by [Invoice Number]")) {}

LineSums BillLineCursor::SumsOf(const std::string& number) {
    LineSums sums;
    for (; !rs_->EOF_(); rs_->MoveNext()) {
        // Stops without moving on, so the line stays for the bill it belongs to. With lines for
        // A1, A1, A3 and bills A1, A2, A3, the call for A2 meets A3 at once and returns zeros, and
        // the next call takes that line.
        if (!rt::EqualsNoCase(TextOf(rs_->Fields(0L).Value()), number)) break;
        const LineSums line = LineOf(rs_->Fields(1L).Value(), rs_->Fields(2L).Value());
        sums.gross += line.gross;
        sums.discount += line.discount;
    }
    return sums;
}

// SumsOf never steps over a line of another number, so one line out of order would hold back all
// those behind it and leave their bills at zero. A line still standing here is the sign of that.
void BillLineCursor::End() {
    if (!rs_->EOF_())
        rt::Raise(rt::errInvalidProcCall,
                  "Baris nota " + TextOf(rs_->Fields(0L).Value()) + " tidak terbaca bersama notanya");
}

void ForEachBill(const std::string& selection, const std::string& orderBy, const std::function<void(Bill&)>& fn) {
    BillCursor bills(selection, orderBy);
    Bill b;
    while (bills.Next(b)) fn(b);
}

ByBill<BillWithLines> ReadBillsWithLines(const std::string& selection) {
    ByBill<BillWithLines> bills;
    ForEachBill(selection, "", [&](Bill& b) {
        // Copied first because b is moved from in the same call that needs the number as its key.
        const std::string number = b.number;
        bills.emplace(number, BillWithLines{std::move(b), {}});
    });
    SumLines(selection, [&](const std::string& number) -> LineSums* {
        const auto it = bills.find(number);
        // The lines are selected without regard to [Invoice], so a line whose bill was not read is
        // passed over instead of creating an entry.
        return it == bills.end() ? nullptr : &it->second.lines;
    });
    return bills;
}

}  // namespace rpt
