#include "pos/till/bill/LinePricing.h"

#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace till {
namespace {

// A value of a promotion as the descriptor writes it: its plain number form,
// empty for none.
std::string ValueText(const rt::Variant& v) { return rt::IsNull(v) || rt::IsEmpty(v) ? "" : rt::CStr(v); }

int CodeOf(const rt::Variant& v) { return rt::IsNull(v) || !rt::IsNumeric(v) ? 0 : rt::CInt(v); }

void RequireValue(const rt::Variant& v) {
    if (rt::IsNull(v)) rt::Raise(94, "Invalid use of Null");
}

// The number that a descriptor field holds from its fixed position on; none
// when it is empty or not a number (the promotion then counts as absent).
std::optional<double> FieldValue(const std::vector<std::string>& parts, size_t index, long start) {
    if (index >= parts.size()) return std::nullopt;
    const std::string text = rt::Trim(rt::Mid(parts[index], start));
    double v = 0;
    if (text.empty() || !rt::ParseNumber(text, v)) return std::nullopt;
    return v;
}

}  // namespace

double RateFraction(double value) { return value > 1 ? value / 100 : value; }

ItemPrice PriceItem(double retail, double itemRate, const std::optional<Promotion>& promotion) {
    ItemPrice r;
    r.price = static_cast<float>(retail);
    r.rate = static_cast<float>(itemRate);
    if (!promotion) return r;
    const Promotion& p = *promotion;
    const int tipe = CodeOf(p.tipe);
    switch (CodeOf(p.category)) {
        case 1:  // Regular: an amount or a rate off each unit
            if (tipe == 1) {
                RequireValue(p.nilai);
                if (retail == 0) rt::Raise(11, "Division by zero");
                r.rate = static_cast<float>(rt::Round(rt::CDbl(p.nilai) / retail, 4));
                r.promo = "Category=1;Tipe=1;Nilai=" + ValueText(p.nilai);
            } else if (tipe == 2) {
                RequireValue(p.nilai);
                r.rate = rt::CSng(p.nilai);
                r.promo = "Category=1;Tipe=2;Nilai=" + ValueText(p.nilai);
            } else {
                r.rate = 0;
            }
            break;
        case 2:  // Extra Qty: the item's own rate until the quantity is reached
            r.promo = "Category=2;Qty=" + ValueText(p.qty) + ";Nilai=" + ValueText(p.nilai) +
                      ";Disc=" + rt::CStr(rt::Variant(itemRate)) + ";" + p.code;
            break;
        case 3:  // Range Qty: off the whole line from a minimum quantity
            if (tipe == 1 || tipe == 2)
                r.promo = "Category=3;Tipe=" + std::to_string(tipe) + ";Qty=" + ValueText(p.qty) +
                          ";Nilai=" + ValueText(p.nilai);
            else
                r.rate = 0;
            break;
        case 4:  // Set One Price
            RequireValue(p.nilai);
            r.rate = 0;
            r.price = rt::CSng(p.nilai);
            r.promo = "Category=4;Nilai=" + ValueText(p.nilai);
            break;
        default:
            r.rate = 0;
            break;
    }
    return r;
}

LineAmount CalcLine(const std::string& qtyText, const std::string& priceText, const std::string& rateText,
                    const std::string& promoText) {
    LineAmount r;
    const float q = static_cast<float>(rt::Val(qtyText));
    const double p = rt::Round(rt::Val(priceText), 4);
    float d = static_cast<float>(rt::Val(rateText));
    if (d > 1) d = d / 100;
    double D = rt::Round(static_cast<double>(d) * p * q);

    const std::vector<std::string> parts = rt::Split(rt::Trim(promoText), ";");
    r.promotion = parts.size() >= 2;
    if (r.promotion) {
        const char category = parts[0].empty() ? '\0' : parts[0].back();
        if (category == '2') {
            const auto qty = FieldValue(parts, 1, 5);
            const auto disc = FieldValue(parts, 3, 6);
            if (!qty || !disc) {
                r.promotion = false;
            } else if (q >= *qty) {
                d = 0;
                D = 0;
            } else {
                d = static_cast<float>(*disc);
                D = static_cast<double>(d) * p * q;
            }
        } else if (category == '3') {
            const auto tipe = FieldValue(parts, 1, 6);
            const auto qty = FieldValue(parts, 2, 5);
            const auto nilai = FieldValue(parts, 3, 7);
            if (!tipe || !qty || !nilai) {
                r.promotion = false;
            } else if (q >= *qty) {
                if (*tipe == 1) D = *nilai;
                // A rate typed as a percent is a percent here too.
                else if (*tipe == 2) D = RateFraction(*nilai) * p * q;
            }
        }
    }
    r.discount = D;
    r.rate = d;
    r.amount = p * (q == 0 ? 1 : q) - D;
    return r;
}

NotaTotals CalcTotals(rt::Currency subTotal, rt::Currency discountRate, double serviceRate, double taxRate) {
    NotaTotals t;
    t.discount = rt::Currency::fromDouble(rt::Round(discountRate.toDouble() * subTotal.toDouble()));
    const rt::Currency net = subTotal - t.discount;
    t.service = rt::Currency::fromDouble(rt::Round(net.toDouble() * serviceRate));
    const rt::Currency base = net + t.service;
    t.tax = rt::Currency::fromDouble(rt::Round(taxRate * base.toDouble()));
    t.total = base + t.tax;
    return t;
}

}  // namespace till
