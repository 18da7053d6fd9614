/*
 * Holds the bill's lines and keeps their figures in step with what is typed. An item, quantity,
 * price or rate goes through Change, which edits the line, has its amounts worked out by CalcLine
 * and tries the totals before accepting. Description and unit touch no figure and skip that.
 * Totals are summed anew on each request, so there is no stored total to refresh.
 */
#include "pos/till/bill/Bill.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "pos/shell/common/modString.h"

namespace till {

int Bill::Count() const {
    int n = 0;
    while (n < static_cast<int>(lines_.size()) && !lines_[static_cast<size_t>(n)].item.empty()) ++n;
    return n;
}

// The reference is good only until a line is added or removed.
const BillLine& Bill::Line(int i) const {
    static const BillLine none;
    return i >= 0 && i < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(i)] : none;
}

void Bill::Clear() {
    lines_.clear();
    changed_ = false;
}

BillLine& Bill::At(int i) {
    // With three bill lines, 0 to 2 can be edited and 3 is the waiting line, created blank on
    // first use; 4 raises.
    if (i < 0 || i > Count()) rt::Raise(rt::errSubscriptOutOfRange, "Subscript out of range");
    if (i >= static_cast<int>(lines_.size())) lines_.resize(static_cast<size_t>(i) + 1);
    return lines_[static_cast<size_t>(i)];
}

template <class Edit>
void Bill::Change(int i, Edit edit) {
    // The reference survives Recompute's own call of At, because the line exists by now and the
    // list does not grow again.
    BillLine& line = At(i);
    const BillLine before = line;
    try {
        edit(line);
        Recompute(i);
        (void)Totals();  // the totals must hold the new line too
    } catch (...) {
        line = before;
        throw;
    }
    changed_ = true;
}

void Bill::EnterItem(int i, const std::string& item, const std::string& description, const std::string& unit,
                     const ItemPrice& price, bool retur) {
    Change(i, [&](BillLine& l) {
        // A quantity typed beforehand wins over the default and keeps its own sign, even on a
        // return note: 2.5 becomes 2 and 3.5 becomes 4.
        const rt::Exact typed = l.qty;
        l.item = item;
        l.description = modString::StripControlChars(description);
        // A whole number of units, an exact half to the even one.
        l.qty = typed.isZero()
                    ? rt::Exact::fromInt(retur ? -1 : 1)
                    : rt::Exact::fromInt(static_cast<int64_t>(rt::detail::DivideHalfEven(typed.raw, rt::Exact::Scale)));
        l.unit = unit;
        l.price = price.price;
        l.rate = price.rate;  // exactly: the line charges the rate its item or promotion gives
        // Padded in front with spaces to 50 characters; CalcLine trims it before reading the
        // fields.
        l.promo = LineDescriptor(price.promo);
    });
}

void Bill::SetDescription(int i, const std::string& description) {
    At(i).description = description;
    changed_ = true;
}
void Bill::SetUnit(int i, const std::string& unit) {
    At(i).unit = unit;
    changed_ = true;
}
void Bill::SetQuantity(int i, rt::Exact qty) {
    Change(i, [&](BillLine& l) { l.qty = qty; });
}
void Bill::SetPrice(int i, rt::Currency price) {
    Change(i, [&](BillLine& l) { l.price = price; });
}
void Bill::SetRate(int i, rt::Exact rate) {
    Change(i, [&](BillLine& l) { l.rate = rate; });
}
void Bill::SetLineNumber(int i, int32_t lineNumber) { At(i).lineNumber = lineNumber; }

void Bill::AddStored(const BillLine& line) { lines_.push_back(line); }

void Bill::Remove(int i) {
    if (i < 0 || i >= static_cast<int>(lines_.size())) return;
    lines_.erase(lines_.begin() + i);
    changed_ = true;
}

void Bill::Recompute(int i) {
    BillLine& l = At(i);
    // The rate comes back as a fraction: without a promotion, 2 x 10000 at rate 10 gives rate 0.1,
    // discount 2000 and amount 18000.
    const LineAmount a = CalcLine(l.qty, l.price, l.rate, l.promo);
    // A stored line that works out otherwise now (saved under an older rule)
    // is no longer what the stored bill charges: it is saved again first.
    if (a.discount != l.discount || a.rate != l.rate || a.amount != l.amount) changed_ = true;
    l.discount = a.discount;
    l.rate = a.rate;
    l.amount = a.amount;
    l.promotion = a.promotion;
}

BillTotals Bill::Totals() const {
    BillTotals t;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        t.subTotal += lines_[static_cast<size_t>(i)].amount;
        t.qty += lines_[static_cast<size_t>(i)].qty;
    }
    // Each step builds on the one before: 100000 with rates 0.1, 0.05 and 0.1 gives discount
    // 10000, service 4500 on 90000, tax 9450 on 94500 and total 103950.
    const NotaTotals n2 = CalcTotals(t.subTotal, discountRate, serviceRate, taxRate);
    t.discount = n2.discount;
    t.service = n2.service;
    t.tax = n2.tax;
    t.total = n2.total;
    return t;
}

}  // namespace till
