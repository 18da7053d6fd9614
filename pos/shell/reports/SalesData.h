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
#include "platform/runtime/Exact.h"
#include "platform/runtime/Strings.h"

namespace rpt {

// " in (select [invoice number] from payments  where [date paid]>= #from# and
// [date paid]<=#to#)": the bills with a payment in the period, both ends included.
std::string PaidWithin(const rt::DateTime& from, const rt::DateTime& to);

// Maps by code (bill and item numbers) compared as the database compares them
// (letter case ignored, A-Z only), looked up with the code as read, no copy made.
using rt::NoCaseEqual;
using rt::NoCaseHash;
template <class T>
using ByBill = std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>;
using BillSet = std::unordered_set<std::string, NoCaseHash, NoCaseEqual>;
template <class T>
using ByCode = ByBill<T>;

// A field's value as a number, NULL read as 0.
double NumberOf(const rt::Variant& v);
// A field's value as an amount, NULL read as 0.
rt::Currency AmountOf(const rt::Variant& v);
// A quantity or rate field as the decimal it was written as (rt::ExactOf),
// NULL read as 0; whole numbers, most quantities and every line without a
// discount, without working out their digits.
rt::Exact ExactField(const rt::Variant& v);
// A field's value as text, NULL read as the empty text.
using rt::TextOf;

// rate x amount worked out exactly and rounded once, half to even, to
// `places` decimals (0 to 4): a rate from a single-precision column counts as
// the decimal it was typed as (0.05 x 18,810 is 940.5, which gives 940).
rt::Currency RatePart(rt::Exact rate, rt::Currency amount, int places);

// The sums over one bill's lines: gross (price times quantity), item
// discount (the line's rate times its gross, rounded to discountPlaces half
// to even) and their difference.
struct LineSums {
    rt::Currency gross;
    rt::Currency discount;
    rt::Currency net() const { return gross - discount; }
};
using BillLines = ByBill<LineSums>;  // by bill number

// The line sums of every bill paid within the period.
BillLines ReadBillLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces);
// The amount of one line: gross and item discount.
LineSums LineAmounts(rt::Exact quantity, rt::Currency price, rt::Exact discountRate, int discountPlaces);

// One row of [Invoice], as the reports read it.
struct Bill {
    std::string number;
    rt::Variant date;      // [invoice date]; NULL stays NULL
    bool paid = false;
    bool voided = false;   // [payment terms] reads "CANCELED" in any letter case
    std::string salesman;  // NULL read as empty
    rt::Exact discountRate;  // [Discount], a fraction
    rt::Currency tax, tax2;  // what the bill charged: [Tax] and [tax 2] (the service charge)
};

// The bills paid within the period (the columns the reports use), in the
// database's order or, with orderBy, in that order; fn sees each in turn (and
// may take its values: the next bill is read into the same object afresh).
void ForEachBill(const rt::DateTime& from, const rt::DateTime& to, const std::string& orderBy,
                 const std::function<void(Bill&)>& fn);

// A bill with the sums of its lines.
struct BillWithLines {
    Bill bill;
    LineSums lines;
};
// The same bills by number, each with its line sums: one look-up finds both.
ByBill<BillWithLines> ReadBillsWithLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces);

}  // namespace rpt
