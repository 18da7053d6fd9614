#pragma once
// The bill on the sale screen as a model of numbers: its lines and its
// totals in exact decimals (rt::Currency for amounts, rt::Exact for
// quantities and rates). Pricing, promotions and totals are worked out here;
// the screen only shows the model and hands it what the cashier typed, and
// saving, printing and the payment read it. No Qt, no SQL.
//
// Lines are numbered from 0 (row 1 of the screen's grid is line 0). A line
// is a bill line while it has an item code: the first line without one ends
// the bill for the totals and for saving, and a quantity or price typed on
// the line after the last one waits there for its item. No line is entered
// further down: an edit past that line raises Subscript out of range, so
// that every line held is charged. A bill holds any number of lines.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/LinePricing.h"

namespace till {

struct BillLine {
    int32_t lineNumber = 0;  // [Line Number] once the line is stored; 0 before
    std::string item;        // item number; empty: no line (yet)
    std::string description;
    rt::Exact qty;  // as typed; 0 charges one unit
    std::string unit;
    rt::Currency price;      // unit price
    rt::Currency discount;   // the line's discount amount
    rt::Exact rate;          // the line's discount rate (a fraction; above 1 a percent as typed)
    rt::Currency amount;     // qty x price - discount
    std::string promo;       // promotion descriptor, as stored (LineDescriptor)
    bool promotion = false;  // the line carries a promotion (its code shows red)
};

struct BillTotals {
    rt::Exact qty;          // the lines' quantities
    rt::Currency subTotal;  // the lines' amounts
    rt::Currency discount;
    rt::Currency service;
    rt::Currency tax;
    rt::Currency total;
};

class Bill {
public:
    // The bill's own rates (fractions): discount on the subtotal, service
    // charge, tax. Set from the rate boxes; the totals use them.
    rt::Exact discountRate;
    rt::Exact serviceRate;
    rt::Exact taxRate;

    // Every line held, the waiting one after the bill's lines included.
    const std::vector<BillLine>& Lines() const { return lines_; }
    // The bill's lines: those before the first without an item code.
    int Count() const;
    // Line i; an empty line past the ones held.
    const BillLine& Line(int i) const;
    // Every line goes; the rates stay (the rate boxes show them).
    void Clear();

    // An item entered on line i: its price, rate (exactly as given) and
    // promotion; the quantity typed on the line before stays, made whole (1
    // when none, -1 on a return note). Raises Subscript out of range past the
    // last line.
    //
    // The entry and the quantity, price and rate typed for a line are taken
    // whole or not at all: the line and the bill's totals are worked out with
    // the new value, and when a figure would pass the range of an amount the
    // bill stays exactly as it was and Overflow is raised.
    void EnterItem(int i, const std::string& item, const std::string& description, const std::string& unit,
                   const ItemPrice& price, bool retur);
    void SetDescription(int i, const std::string& description);
    void SetUnit(int i, const std::string& unit);
    void SetQuantity(int i, rt::Exact qty);
    void SetPrice(int i, rt::Currency price);
    void SetRate(int i, rt::Exact rate);
    void SetLineNumber(int i, int32_t lineNumber);
    // A stored line as it was saved (reopening a bill); not worked out again.
    void AddStored(const BillLine& line);
    // Removes line i; the lines after it move up.
    void Remove(int i);
    // Works out line i's discount, rate and amount from its quantity, price,
    // rate and promotion; the bill is changed when they come out otherwise.
    void Recompute(int i);

    BillTotals Totals() const;

    // Whether a line was entered, changed or removed, a rate of the bill
    // typed anew, or its header changed, since the bill was cleared,
    // reopened (lines added as stored) or marked stored.
    bool Changed() const { return changed_; }
    void MarkStored() { changed_ = false; }
    // A rate of the bill (discountRate, serviceRate, taxRate) was typed
    // anew, or the header it is stored with (customer, waiter, persons) changed.
    void MarkChanged() { changed_ = true; }

private:
    BillLine& At(int i);
    template <class Edit>
    void Change(int i, Edit edit);
    std::vector<BillLine> lines_;
    bool changed_ = false;
};

}  // namespace till
