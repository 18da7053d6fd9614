#include "pos/shell/stock/PriceRules.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"

namespace PriceRules {

double NewPrice(Method method, Base base, double s, double b, double j) {
    const double basePrice = base == HargaBeli ? b : j;
    switch (method) {
    case Persen: return basePrice * (1 + s);
    case Nominal: return basePrice + s;
    case Markup: return b * (1 + s);
    case Margin:
        if (s >= 1) throw rt::Error(rt::errInvalidProcCall, "Margin harus kurang dari 100% !", "cmdPreview@frmPriceMgr");
        return b / (1 - s);
    }
    return basePrice;
}

int Unit(int tingkat) {
    int unit = 1;
    for (int i = 1; i < tingkat; ++i) unit *= 10;
    return tingkat <= 0 ? 0 : unit;
}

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
    ado::InTransaction(conn, [&] {
        for (const auto& p : prices)
            conn.Execute("UPDATE Inventory SET Retail=" + tol::SqlLiteral(rt::Variant(p.price), tol::ColType::Double) +
                         " WHERE [Item Number]=" + tol::SqlQuote(p.itemNumber));
    });
}

}  // namespace PriceRules
