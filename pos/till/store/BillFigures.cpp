/*
 * Turns a stored bill's lines and header rates into the amounts its header keeps, and writes them
 * back. StoredRates hands the rate columns to RatesOf, Of runs the lines and rates through
 * till::Bill, and Store puts the resulting Figures into the header with one UPDATE. A caller that
 * rewrites a bill takes its rates from ChargedRates, which raises on a refused rate, so it must
 * run before the first write.
 */
#include "pos/till/store/BillFigures.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/bill/TypedNumber.h"

namespace BillFigures {
namespace {

std::string MoneyLiteral(rt::Currency c) { return tol::SqlLiteral(rt::Variant(c), tol::ColType::Currency); }
// A rate as its single-precision column keeps it.
std::string RateLiteral(rt::Exact r) { return tol::SqlLiteral(rt::Variant(r.toSingle()), tol::ColType::Single); }

bool Empty(const rt::Variant& v) { return v.isNull() || v.isEmpty(); }

rt::Variant NullAs(const rt::Variant& v, const rt::Variant& fallback) { return v.isNull() ? fallback : v; }

}  // namespace

Figures Of(const std::vector<till::BillLine>& lines, const Rates& rates) {
    till::Bill bill;
    bill.discountRate = rates.discount;
    bill.serviceRate = rates.service;
    bill.taxRate = rates.tax;
    for (const till::BillLine& l : lines) bill.AddStored(l);
    const till::BillTotals t = bill.Totals();
    // The rates go back out unchanged beside the amounts, so Store writes the very rates the
    // amounts were worked out from.
    return {rates, t.discount, t.service, t.tax, t.total};
}

std::vector<till::BillLine> StoredLines(ado::Connection& conn, const std::string& quotedBills) {
    // The list goes into the statement as it stands: it must already be quoted and hold at least
    // one number, since "in ()" is no valid SQL. Rows come sorted by bill number, not in the
    // list's order.
    auto rs = conn.Execute("select [Item Number],Quantity,Amount from [Invoice Lineitems] where [Invoice Number] in (" +
                           quotedBills + ") order by [Invoice Number],[Line Number]");
    std::vector<till::BillLine> lines;
    for (; !rs->EOF_(); rs->MoveNext()) {
        till::BillLine l;
        l.item = rt::CStr(NullAs(rs->Fields(0L).Value(), rt::Variant("")));
        l.qty = rt::ExactOf(rs->Fields(1L).Value());
        l.amount = rt::CCur(NullAs(rs->Fields(2L).Value(), rt::Variant(0.0)));
        lines.push_back(l);
    }
    return lines;
}

HeaderRates RatesOf(const std::string& number, const rt::Variant& discount, const rt::Variant& service,
                    const rt::Variant& tax) {
    HeaderRates r;
    const auto read = [&](const rt::Variant& stored, const char* what) {
        if (Empty(stored)) return rt::Exact();
        const till::Typed<rt::Exact> rate = till::StoredPercent(stored, what);
        if (rate.Taken()) return rate.value;
        // Only the first refusal is kept, so the order of the reads below decides which is told:
        // with a bad discount and a bad tax, the cashier sees the discount's.
        if (r.refusal.empty()) r.refusal = "Nota " + number + ": " + rate.refusal;
        return rt::Exact();
    };
    r.rates.discount = read(discount, "Discount");
    r.rates.tax = read(tax, "PPN");
    // Only a missing rate falls back to the setting. A stored 0 is a rate of its own, so that bill
    // stays without service charge whatever the setting says now.
    r.rates.service =
        Empty(service) ? modSetting::ChargedRate(modSetting::ServiceChargeRate("")) : read(service, "Service Charge");
    return r;
}

std::optional<HeaderRates> StoredRates(ado::Connection& conn, const std::string& number) {
    auto rs =
        conn.Execute("select Discount,[Sales Tax Percent 2],[Sales Tax Percent] from Invoice where [Invoice Number]=" +
                     tol::SqlQuote(number));
    if (rs->EOF_()) return std::nullopt;
    // The select lists the columns in RatesOf's parameter order: [Sales Tax Percent 2] is the
    // service rate and [Sales Tax Percent] the tax.
    return RatesOf(number, rs->Fields(0L).Value(), rs->Fields(1L).Value(), rs->Fields(2L).Value());
}

Rates ChargedRates(ado::Connection& conn, const std::string& number,
                   const std::function<void(const std::string&)>& refuse) {
    const std::optional<HeaderRates> stored = StoredRates(conn, number);
    if (!stored) return {};
    if (!stored->refusal.empty()) {
        refuse(stored->refusal);
        // Reached only if refuse returns; it keeps the 0 that stands in for a refused rate from
        // being charged.
        throw rt::Error(5, stored->refusal);
    }
    return stored->rates;
}

// Rates are written as fractions: a header that held 10 for ten per cent holds 0.1 afterwards.
std::string Assignments(const Figures& f) {
    return "[Inv Amount]=" + MoneyLiteral(f.total) + ",Disc_Amount_1=" + MoneyLiteral(f.discount) +
           ",[Tax]=" + MoneyLiteral(f.tax) + ",[Tax 2]=" + MoneyLiteral(f.service) +
           ",Discount=" + RateLiteral(f.rates.discount) + ",[Sales Tax Percent]=" + RateLiteral(f.rates.tax) +
           ",[Sales Tax Percent 2]=" + RateLiteral(f.rates.service);
}

void Store(ado::Connection& conn, const std::string& number, const Figures& f) {
    conn.Execute("update Invoice set " + Assignments(f) + " where [Invoice Number]=" + tol::SqlQuote(number));
}

}  // namespace BillFigures
