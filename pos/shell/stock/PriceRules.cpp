#include "pos/shell/stock/PriceRules.h"

#include <cmath>

#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"

namespace PriceRules {

rt::Currency NewPrice(Method method, Base base, rt::Exact s, rt::Currency b, rt::Currency j) {
    const rt::Currency basePrice = base == HargaBeli ? b : j;
    const rt::Exact one = rt::Exact::fromInt(1);
    switch (method) {
    case Persen: return (one + s) * basePrice;
    case Nominal: return basePrice + s.toCurrency();
    case Markup: return (one + s) * b;
    case Margin: {
        if (s >= one) throw rt::Error(rt::errInvalidProcCall, "Margin harus kurang dari 100% !", "cmdPreview@frmPriceMgr");
        // b / (1 - s): the amount's raw value over the rate's, rounded once.
        const __int128 q = rt::detail::DivideHalfEven(static_cast<__int128>(b.raw) * rt::Exact::Scale, (one - s).raw);
        if (q > INT64_MAX || q < INT64_MIN) rt::Raise(rt::errOverflow);
        return rt::Currency::fromRaw(static_cast<int64_t>(q));
    }
    }
    return basePrice;
}

int Unit(int tingkat) {
    int unit = 1;
    for (int i = 1; i < tingkat; ++i) unit *= 10;
    return tingkat <= 0 ? 0 : unit;
}

namespace {
// The value a price is written as. A whole price (every rounding level gives
// one) is the exact amount it names; any other goes in as the number, which
// the column rounds to its amount.
rt::Variant Amount(double price) {
    if (price == std::trunc(price) && std::fabs(price) < 1e14)
        return rt::Variant(rt::Currency::fromInt(static_cast<int64_t>(price)));
    return rt::Variant(price);
}
}  // namespace

double RoundPrice(double p, int tingkat, int bulat) {
    if (tingkat <= 0) return p;
    const double u = Unit(tingkat);
    if (bulat == 0) return u * rt::Round(p / u);
    const double w = rt::Round(p);
    const double whole = rt::Fix(w / u);
    if (bulat == 1) return u * (whole + (whole * u == w ? 0 : 1));
    return u * whole;
}

void WritePrices(ado::Connection& conn, const std::vector<NewRetail>& prices) {
    if (prices.empty()) return;
    // Set-based: the run's prices go into a scratch table, and one joined
    // UPDATE writes them all; the table lives only inside the transaction.
    ado::InTransaction(conn, [&] {
        conn.Execute("CREATE TABLE [TMP_HARGA_BARU] ([Item Number] TEXT(50), [Retail] CURRENCY)");
        {
            ado::PreparedCommand insert(conn, "INSERT INTO [TMP_HARGA_BARU] ([Item Number], [Retail]) VALUES ([pKode], [pRetail])",
                                        {"pKode", "pRetail"});
            std::vector<rt::Variant> values(2);
            for (const auto& p : prices) {
                values[0] = rt::Variant(p.itemNumber);
                values[1] = Amount(p.price);
                insert.Execute(values);
            }
        }
        conn.Execute("UPDATE Inventory INNER JOIN [TMP_HARGA_BARU] ON Inventory.[Item Number] = "
                     "[TMP_HARGA_BARU].[Item Number] SET Inventory.Retail = [TMP_HARGA_BARU].[Retail]");
        conn.Execute("DROP TABLE [TMP_HARGA_BARU]");
    });
}

}  // namespace PriceRules
