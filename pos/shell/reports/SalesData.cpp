#include "pos/shell/reports/SalesData.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/startup/modGlobal.h"

namespace rpt {
namespace {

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

double NumberOf(const rt::Variant& v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::CDbl(v); }

rt::Currency AmountOf(const rt::Variant& v) { return v.isNull() || v.isEmpty() ? rt::Currency() : rt::CCur(v); }

rt::Exact ExactField(const rt::Variant& v) {
    if (v.type() == rt::VarType::Single) {
        // A whole Single below 10^7 shows exactly its own digits.
        const float f = v.asSingle();
        if (f == std::trunc(f) && std::fabs(f) < 1e7f) return rt::Exact::fromInt(static_cast<int64_t>(f));
    }
    return rt::ExactOf(v);
}

rt::Currency RatePart(rt::Exact rate, rt::Currency amount, int places) {
    // The exact product has 6 + 4 places; it is divided down to `places` in one step.
    static constexpr int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                          1000000000, 10000000000};
    const int keep = places < 0 ? 0 : places > 4 ? 4 : places;
    const __int128 product = static_cast<__int128>(rate.raw) * amount.raw;
    const __int128 rounded =
        rt::detail::DivideHalfEven(product, kPowers[rt::Exact::Places + 4 - keep]) * kPowers[4 - keep];
    if (rounded > INT64_MAX || rounded < INT64_MIN) rt::Raise(rt::errOverflow);
    return rt::Currency::fromRaw(static_cast<int64_t>(rounded));
}

LineSums LineAmounts(rt::Exact quantity, rt::Currency price, rt::Exact discountRate, int discountPlaces) {
    LineSums s;
    s.gross = quantity * price;
    s.discount = RatePart(discountRate, s.gross, discountPlaces);
    return s;
}

namespace {

// The lines of the bills paid within the period, bill by bill: `slotOf` is
// asked once per bill for the sums its lines add to (nullptr: left out).
template <class SlotOf>
void SumLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces, SlotOf slotOf) {
    auto rs = OpenForward("select [Invoice Number],[Quantity],[Price],[Discount] from [invoice lineitems] "
                          "where [invoice number]" + PaidWithin(from, to) + " order by [Invoice Number]");
    std::string lastNumber;
    LineSums* current = nullptr;
    bool first = true;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The lines come bill by bill: the slot is looked up once per bill.
        std::string number = TextOf(rs->Fields(0L).Value());
        if (first || number != lastNumber) {
            first = false;
            lastNumber = std::move(number);
            current = slotOf(lastNumber);
        }
        if (!current) continue;
        const LineSums line = LineAmounts(ExactField(rs->Fields(1L).Value()), AmountOf(rs->Fields(2L).Value()),
                                          ExactField(rs->Fields(3L).Value()), discountPlaces);
        current->gross += line.gross;
        current->discount += line.discount;
    }
}

}  // namespace

BillLines ReadBillLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces) {
    BillLines sums;
    SumLines(from, to, discountPlaces, [&](const std::string& number) { return &sums[number]; });
    return sums;
}

void ForEachBill(const rt::DateTime& from, const rt::DateTime& to, const std::string& orderBy,
                 const std::function<void(Bill&)>& fn) {
    auto rs = OpenForward(
        "select [Invoice Number],[invoice date],[Paid],[payment terms],[Salesman],[Discount],[Tax],[tax 2] "
        "from Invoice  Where [Invoice Number] " +
        PaidWithin(from, to) + orderBy);
    Bill b;
    for (; !rs->EOF_(); rs->MoveNext()) {
        b.number = TextOf(rs->Fields(0L).Value());
        b.date = rs->Fields(1L).Value();
        const rt::Variant paid = rs->Fields(2L).Value();
        b.paid = !paid.isNull() && !paid.isEmpty() && rt::CBool(paid);
        const rt::Variant terms = rs->Fields(3L).Value();
        b.voided = terms.isString() && rt::EqualsNoCase(terms.asString(), "CANCELED");
        b.salesman = TextOf(rs->Fields(4L).Value());
        b.discountRate = ExactField(rs->Fields(5L).Value());
        b.tax = AmountOf(rs->Fields(6L).Value());
        b.tax2 = AmountOf(rs->Fields(7L).Value());
        fn(b);
    }
}

ByBill<BillWithLines> ReadBillsWithLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces) {
    ByBill<BillWithLines> bills;
    ForEachBill(from, to, "", [&](Bill& b) {
        const std::string number = b.number;
        bills.emplace(number, BillWithLines{std::move(b), {}});
    });
    SumLines(from, to, discountPlaces, [&](const std::string& number) -> LineSums* {
        const auto it = bills.find(number);
        return it == bills.end() ? nullptr : &it->second.lines;
    });
    return bills;
}

}  // namespace rpt
