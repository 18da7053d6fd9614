#pragma once
// What the sales reports read of bills, bill lines and payments. A report
// selects the bills that have a payment dated within its period; each bill's
// lines are summed once, in one pass over the lines of all those bills, so a
// period of a hundred thousand bills is read in a few statements rather than
// one statement per bill.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Strings.h"

namespace rpt {

// " in (select [invoice number] from payments  where [date paid]>= #from# and
// [date paid]<=#to#)": the bills with a payment in the period, both ends included.
std::string PaidWithin(const rt::DateTime& from, const rt::DateTime& to);
// The bills the till voided within the period, both ends included, as the
// activity log records them ("Dibatalkan nomor nota ..."): a voided bill has
// no payment, and a bill that a split or a join replaced is no void, though
// it is cancelled the same way.
std::string VoidedWithin(const rt::DateTime& from, const rt::DateTime& to);

// Maps by code (bill and item numbers) compared as the database compares them
// (letter case ignored, A-Z only), looked up with the code as read, no copy made.
using rt::NoCaseEqual;
using rt::NoCaseHash;
template <class T>
using ByBill = std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>;
using BillSet = std::unordered_set<std::string, NoCaseHash, NoCaseEqual>;
template <class T>
using ByCode = ByBill<T>;

// A field's value as an amount, NULL read as 0.
rt::Currency AmountOf(const rt::Variant& v);
// A field's value as text, NULL read as the empty text.
using rt::TextOf;

// The sums over one bill's lines as the till charged them: gross (the lines
// before their discounts, [Amount] + [Discount Amount]), item discount
// ([Discount Amount], whatever gave it: a rate, a promotion) and net ([Amount]).
struct LineSums {
    rt::Currency gross;
    rt::Currency discount;
    rt::Currency net() const { return gross - discount; }
};
using BillLines = ByBill<LineSums>;  // by bill number

// The line sums of every bill of a selection (PaidWithin, VoidedWithin).
BillLines ReadBillLines(const std::string& selection);
// One stored line: its [Amount] and [Discount Amount].
LineSums LineOf(const rt::Variant& amount, const rt::Variant& discountAmount);

// One row of [Invoice], as the reports read it.
struct Bill {
    std::string number;
    rt::Variant date;  // [invoice date]; NULL stays NULL
    bool paid = false;
    bool voided = false;   // [payment terms] reads "CANCELED" in any letter case
    std::string salesman;  // NULL read as empty
    // What the bill charged, as stored with it: its discount [Disc_Amount_1],
    // [Tax] and [tax 2] (the service charge).
    rt::Currency discount, tax, tax2;
};

// The bills of a selection (the columns the reports use), in the database's
// order or, with orderBy, in that order, read one at a time: a report that
// lays out its pages as they are asked for reads on from where it stopped.
class BillCursor {
public:
    BillCursor(const std::string& selection, const std::string& orderBy);
    // The next bill into b (every member read afresh); false at the end.
    bool Next(Bill& b);

private:
    ado::RecordsetPtr rs_;
};

// The line sums of the bills of a selection read alongside a BillCursor over
// the same selection ordered by [Invoice Number]: the lines come in the same
// order, so each bill's lines are read when the bill is, and a report needs
// no bill's lines before it reaches the bill. Only the lines of bills in
// [Invoice] are read, so that every run of lines has its bill.
class BillLineCursor {
public:
    explicit BillLineCursor(const std::string& selection);
    // The sums of the lines of bill number, the next bill in the order of
    // the numbers (none when it has no lines).
    LineSums SumsOf(const std::string& number);
    // The end of the bills: raises an error when a line was left that no
    // bill took (the two statements did not come in the same order).
    void End();

private:
    ado::RecordsetPtr rs_;
};

// The same bills, fn seeing each in turn (and may take its values: the next
// bill is read into the same object afresh).
void ForEachBill(const std::string& selection, const std::string& orderBy, const std::function<void(Bill&)>& fn);

// A bill with the sums of its lines.
struct BillWithLines {
    Bill bill;
    LineSums lines;
};
// The same bills by number, each with its line sums: one look-up finds both.
ByBill<BillWithLines> ReadBillsWithLines(const std::string& selection);

}  // namespace rpt
