#include "pos/shell/stock/PriceRules.h"

#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Error.h"
#include "pos/shell/stock/CategoryItems.h"

namespace PriceRules {

namespace {

const rt::Currency kCent = rt::Currency::fromRaw(100);
const rt::Currency kWhole = rt::Currency::fromInt(1);

// 100 % on the percent's own scale: a percent p is the fraction p.raw / kHundred,
// so a percent of six places is applied exactly.
constexpr int64_t kHundred = 100 * rt::Exact::Scale;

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
    // Set-based: every price is worked out inside the one UPDATE, with the
    // same exact arithmetic as the list (the database's money functions). The
    // unticked codes, any number of them, wait in a scratch table that lives
    // only inside the transaction.
    std::string sql = "UPDATE Inventory SET Retail = " + ListPriceSql(rule) + CategoryItems::Where(category);
    if (!skipped.empty())
        sql += std::string(category.empty() ? " WHERE" : " AND") +
               " [Item Number] NOT IN (SELECT [Item Number] FROM [TMP_HARGA_LEWAT])";
    ado::InTransaction(conn, [&] {
        if (!skipped.empty()) {
            conn.Execute("CREATE TABLE [TMP_HARGA_LEWAT] ([Item Number] TEXT(50))");
            ado::PreparedCommand insert(conn, "INSERT INTO [TMP_HARGA_LEWAT] ([Item Number]) VALUES ([pKode])",
                                        {"pKode"});
            std::vector<rt::Variant> values(1);
            for (const std::string& code : skipped) {
                values[0] = rt::Variant(code);
                insert.Execute(values);
            }
        }
        long written = 0;
        if (category.empty())
            conn.Execute(sql, &written);
        else
            written = ado::PreparedCommand(conn, sql, {"pKategori"}).Execute({rt::Variant(category)});
        if (!skipped.empty()) conn.Execute("DROP TABLE [TMP_HARGA_LEWAT]");
        // Items added to or taken from the selection since the list was made:
        // the run would write prices nobody saw.
        if (written != listed)
            throw rt::Error(rt::errInvalidProcCall, "Data barang sudah berubah, hitung ulang harga !",
                            "cmdProses@frmPriceMgr");
    });
}

}  // namespace PriceRules
