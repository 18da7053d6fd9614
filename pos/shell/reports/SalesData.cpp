#include "pos/shell/reports/SalesData.h"

#include "platform/runtime/Conversions.h"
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

LineSums LineAmounts(double quantity, double price, double discountRate, int discountPlaces) {
    LineSums s;
    s.gross = price * quantity;
    s.discount = rt::Round(discountRate * s.gross, discountPlaces);
    return s;
}

BillLines ReadBillLines(const rt::DateTime& from, const rt::DateTime& to, int discountPlaces) {
    BillLines sums;
    auto rs = OpenForward("select [Invoice Number],[Quantity],[Price],[Discount] from [invoice lineitems] "
                          "where [invoice number]" + PaidWithin(from, to) + " order by [Invoice Number]");
    std::string lastNumber;
    LineSums* current = nullptr;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The lines come bill by bill: the map is looked up once per bill.
        std::string number = TextOf(rs->Fields(0L).Value());
        if (!current || number != lastNumber) {
            lastNumber = std::move(number);
            current = &sums[lastNumber];
        }
        const LineSums line = LineAmounts(NumberOf(rs->Fields(1L).Value()), NumberOf(rs->Fields(2L).Value()),
                                          NumberOf(rs->Fields(3L).Value()), discountPlaces);
        current->gross += line.gross;
        current->discount += line.discount;
    }
    return sums;
}

void ForEachBill(const rt::DateTime& from, const rt::DateTime& to, const std::string& orderBy,
                 const std::function<void(const Bill&)>& fn) {
    auto rs = OpenForward(
        "select [Invoice Number],[invoice date],[Paid],[payment terms],[Salesman],[Discount],[Tax],[tax 2],"
        "[sales tax percent],[sales tax percent 2] from Invoice  Where [Invoice Number] " +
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
        b.discountRate = NumberOf(rs->Fields(5L).Value());
        b.tax = NumberOf(rs->Fields(6L).Value());
        b.tax2 = NumberOf(rs->Fields(7L).Value());
        b.taxRate = NumberOf(rs->Fields(8L).Value());
        b.serviceRate = NumberOf(rs->Fields(9L).Value());
        fn(b);
    }
}

ByBill<Bill> ReadBills(const rt::DateTime& from, const rt::DateTime& to) {
    ByBill<Bill> bills;
    ForEachBill(from, to, "", [&](const Bill& b) { bills.emplace(b.number, b); });
    return bills;
}

}  // namespace rpt
