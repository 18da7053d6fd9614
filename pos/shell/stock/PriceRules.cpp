#include "pos/shell/stock/PriceRules.h"

#include <unordered_set>

#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/stock/CategoryItems.h"

namespace PriceRules {

namespace {

const rt::Currency kCent = rt::Currency::fromRaw(100);
const rt::Currency kWhole = rt::Currency::fromInt(1);

// 100 % on the percent's own scale: a percent p is the fraction p.raw / kHundred,
// so a percent of six places is applied exactly.
constexpr int64_t kHundred = 100 * rt::Exact::Scale;

// The most item codes one UPDATE of the write names (each a bound value and
// one comparison of its condition).
constexpr size_t kCodesPerStatement = 100;

void RefuseMargin(rt::Exact percent) {
    if (percent.raw >= kHundred)
        throw rt::Error(rt::errInvalidProcCall, "Margin harus kurang dari 100% !", "cmdPreview@frmPriceMgr");
}

// 100 % plus the percent (or minus it) as the numerator over kHundred.
int64_t OnePlus(rt::Exact percent) { return kHundred + percent.raw; }

std::string Num(int64_t n) { return std::to_string(n); }
std::string Amount(rt::Currency c) { return rt::Exact::fromCurrency(c).text(); }

// A rule's new price as its base price (the purchase price or the sales
// price) times n / d plus an amount: the one shape the list and the write
// work each price out by.
struct Terms {
    bool onCost;
    int64_t n = kHundred, d = kHundred;
    rt::Currency plus{};
};

Terms TermsOf(Method method, Base base, rt::Exact value) {
    Terms t{base == HargaBeli || method == Markup || method == Margin};
    switch (method) {
    case Persen:
    case Markup: t.n = OnePlus(value); break;
    case Nominal:
        t.n = t.d = 1;
        t.plus = value.toCurrency();
        break;
    case Margin:
        RefuseMargin(value);
        t.d = OnePlus(-value);
        break;
    }
    return t;
}

// The exact price of the terms rounded once to the unit of level
// `tingkat` (as RoundPrice says), never first to the fourth place.
rt::Currency Rounded(rt::Currency basePrice, const Terms& t, int tingkat, int bulat) {
    if (tingkat <= 0) return rt::ScaleToUnit(basePrice, t.n, t.d, t.plus, kCent, rt::Rounding::HalfAway);
    const rt::Currency u = rt::Currency::fromInt(Unit(tingkat));
    if (bulat == 0) return rt::ScaleToUnit(basePrice, t.n, t.d, t.plus, u, rt::Rounding::HalfEven);
    const rt::Currency w = rt::ScaleToUnit(basePrice, t.n, t.d, t.plus, kWhole, rt::Rounding::HalfEven);
    return rt::RoundToUnit(w, u, bulat == 1 ? rt::Rounding::Up : rt::Rounding::Down);
}

}  // namespace

rt::Currency NewPrice(Method method, Base base, rt::Exact value, rt::Currency b, rt::Currency j) {
    const Terms t = TermsOf(method, base, value);
    return rt::ScaleBy(t.onCost ? b : j, t.n, t.d) + t.plus;
}

int Unit(int tingkat) {
    int unit = 1;
    for (int i = 1; i < tingkat; ++i) unit *= 10;
    return tingkat <= 0 ? 0 : unit;
}

rt::Currency RoundPrice(rt::Currency p, int tingkat, int bulat) {
    return Rounded(p, Terms{false, 1, 1}, tingkat, bulat);
}

rt::Currency ListPrice(const Rule& rule, rt::Currency b, rt::Currency j) {
    const Terms t = TermsOf(rule.method, rule.base, rule.value);
    return Rounded(t.onCost ? b : j, t, rule.tingkat, rule.bulat);
}

// ListPrice above in one call of the database's money_list_price for each
// row: the base price scaled by n / d, plus an amount, rounded once; the test
// of the write compares the two over a table of prices on each engine.
std::string ListPriceSql(const Rule& rule) {
    const Terms t = TermsOf(rule.method, rule.base, rule.value);
    // Level 0 keeps the two places the list shows, halves away from zero.
    const std::string unit = rule.tingkat <= 0 ? "0.01" : Num(Unit(rule.tingkat));
    const int how = rule.tingkat <= 0 ? 1 : rule.bulat == 0 ? 0 : rule.bulat == 1 ? 2 : 3;
    return std::string("money_list_price(") + (t.onCost ? "[Cost]" : "[Retail]") + ", " + Num(t.n) + ", " + Num(t.d) +
           ", " + Amount(t.plus) + ", " + unit + ", " + Num(how) + ")";
}

void WriteNewPrices(ado::Connection& conn, const Rule& rule, const std::string& category,
                    const std::vector<std::string>& skipped, long listed) {
    // Every price is worked out inside the UPDATE, with the same exact
    // arithmetic as the list (the database's money functions). With no code
    // unticked one UPDATE writes the selection; otherwise the items of the
    // selection but the unticked ones, as the transaction reads them, are
    // written a bounded number of codes at a time, each code a bound value:
    // no table is made for them, which a server user who may write rows but
    // not make tables could not do, and two tills never share one.
    const std::string sql = "UPDATE Inventory SET Retail = " + ListPriceSql(rule) + CategoryItems::Where(category);
    ado::InTransaction(conn, [&] {
        long written = 0;
        if (skipped.empty()) {
            if (category.empty())
                conn.Execute(sql, &written);
            else
                written = ado::PreparedCommand(conn, sql, {"pKategori"}).Execute({rt::Variant(category)});
        } else {
            const std::unordered_set<std::string, rt::NoCaseHash, rt::NoCaseEqual> left(skipped.begin(), skipped.end());
            std::vector<std::string> codes;
            for (ado::RecordsetPtr rs = CategoryItems::Open(conn, "[Item Number]", category); !rs->EOF_();
                 rs->MoveNext()) {
                const rt::Variant code = rs->Fields(0L).Value();
                if (!code.isNull() && left.count(rt::CStr(code)) == 0) codes.push_back(rt::CStr(code));
            }
            for (size_t first = 0; first < codes.size(); first += kCodesPerStatement) {
                std::vector<std::string> names;
                std::vector<rt::Variant> values;
                if (!category.empty()) {
                    names.emplace_back("pKategori");
                    values.emplace_back(category);
                }
                std::string some;
                for (size_t i = first; i < codes.size() && i < first + kCodesPerStatement; ++i) {
                    names.push_back("pKode" + std::to_string(i - first));
                    values.emplace_back(codes[i]);
                    some += std::string(some.empty() ? "" : " OR ") + "[Item Number] = [" + names.back() + "]";
                }
                written +=
                    ado::PreparedCommand(conn, sql + (category.empty() ? " WHERE (" : " AND (") + some + ")", names)
                        .Execute(values);
            }
        }
        // Items added to or taken from the selection since the list was made:
        // the run would write prices nobody saw.
        if (written != listed)
            throw rt::Error(rt::errInvalidProcCall, "Data barang sudah berubah, hitung ulang harga !",
                            "cmdProses@frmPriceMgr");
    });
}

}  // namespace PriceRules
