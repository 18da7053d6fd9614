#include "pos/till/bill/LinePricing.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Characters.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "pos/till/bill/TypedNumber.h"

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
std::optional<rt::Exact> FieldValue(const std::vector<std::string>& parts, size_t index, long start) {
    if (index >= parts.size()) return std::nullopt;
    const std::string text = rt::Trim(rt::Mid(parts[index], start));
    rt::Exact v;
    if (text.empty() || !rt::Exact::parse(text, v)) return std::nullopt;
    return v;
}

const rt::Exact kOne = rt::Exact::fromInt(1);
const rt::Exact kHundred = rt::Exact::fromInt(100);

rt::Currency Magnitude(rt::Currency c) { return c.raw < 0 ? -c : c; }

// The amount off each unit of a Regular Nominal descriptor's fields; none
// for any other.
std::optional<rt::Exact> NominalOf(const std::vector<std::string>& parts) {
    if (parts.size() < 3 || parts[0].empty() || parts[0].back() != '1') return std::nullopt;
    const auto tipe = FieldValue(parts, 1, 6);
    if (!tipe || *tipe != kOne) return std::nullopt;
    return FieldValue(parts, 2, 7);
}

// An amount off each unit as a rate of the price, to four places, half to
// even, for the line's Disc% cell only: nilai / price = N x 10^-6 / (P x
// 10^-4), N and P the raw values, so the rate in units of 10^-4 is
// N x 100 / P. An amount past the price shows the whole line (the line
// takes no more than the unit's price): the rate is a fraction, and above 1
// it would be read as a percent. The quotient is bounded before it is
// scaled, so a large amount off a price below one Rupiah never overflows.
rt::Exact NominalRate(rt::Exact nilai, rt::Currency price) {
    const rt::Currency unit = Magnitude(price);
    if (unit.raw == 0) return rt::Exact();
    constexpr __int128 kWhole = 10000;  // 1 in units of 10^-4
    const __int128 rate =
        std::clamp(rt::detail::DivideHalfEven(static_cast<__int128>(nilai.raw) * 100, unit.raw), -kWhole, kWhole);
    return rt::Exact::fromRaw(static_cast<int64_t>(rate) * (rt::Exact::Scale / kWhole));
}

// An amount off a unit's price (a Regular Nominal promotion's) or off a
// whole line (a Range Qty Nominal's): nilai, never more than what it is
// taken off, with its sign (a return note's negative price, a returned
// line, gives it back).
rt::Currency AmountOff(rt::Exact nilai, rt::Currency of) {
    const rt::Currency off = std::min(nilai.toCurrency(), Magnitude(of));
    return of.raw < 0 ? -off : off;
}

// A promotion's amount as its column gives it, refused below 0 as every
// stored amount is (StoredAmount). Only its sign is read here: an amount no
// line can hold is the pricing's to meet, as before.
Typed<rt::Exact> StoredAmountOf(const rt::Variant& nilai, const std::string& what) {
    return StoredAmount(rt::IsNumeric(nilai) && rt::CDbl(nilai) < 0 ? -kOne : rt::Exact(), what);
}

// What the cashier is told after a stored rate not charged.
std::string SoldWithout(const std::string& item) { return "Barang " + item + " dijual tanpa discount itu."; }

constexpr long kDescriptorField = 50;

}  // namespace

rt::Exact RateFraction(rt::Exact value) { return value > kOne ? value / kHundred : value; }

rt::Exact DiscountFraction(rt::Exact value) { return std::min(RateFraction(value), kOne); }

ItemPrice PriceItem(rt::Currency retail, rt::Exact itemRate, const std::optional<Promotion>& promotion) {
    ItemPrice r;
    r.price = retail;
    r.rate = itemRate;
    if (!promotion) return r;
    const Promotion& p = *promotion;
    const int tipe = CodeOf(p.tipe);
    switch (CodeOf(p.category)) {
    case 1:  // Regular: an amount or a rate off each unit
        if (tipe == 1) {
            RequireValue(p.nilai);
            if (retail.raw == 0) rt::Raise(11, "Division by zero");
            // The line takes the amount itself off each unit (CalcLine);
            // the rate is what its Disc% cell shows.
            r.rate = NominalRate(rt::ExactOf(p.nilai), retail);
            r.promo = "Category=1;Tipe=1;Nilai=" + ValueText(p.nilai);
        } else if (tipe == 2) {
            RequireValue(p.nilai);
            r.rate = rt::ExactOf(p.nilai);
            r.promo = "Category=1;Tipe=2;Nilai=" + ValueText(p.nilai);
        } else {
            r.rate = rt::Exact();
        }
        break;
    case 2:  // Extra Qty: the item's own rate until the quantity is reached
        r.promo = "Category=2;Qty=" + ValueText(p.qty) + ";Nilai=" + ValueText(p.nilai) + ";Disc=" + itemRate.text() +
                  ";" + p.code;
        break;
    case 3:  // Range Qty: off the whole line from a minimum quantity
        if (tipe == 1 || tipe == 2)
            r.promo =
                "Category=3;Tipe=" + std::to_string(tipe) + ";Qty=" + ValueText(p.qty) + ";Nilai=" + ValueText(p.nilai);
        else
            r.rate = rt::Exact();
        break;
    case 4:  // Set One Price
        RequireValue(p.nilai);
        r.rate = rt::Exact();
        r.price = rt::ExactOf(p.nilai).toCurrency();
        r.promo = "Category=4;Nilai=" + ValueText(p.nilai);
        break;
    default: r.rate = rt::Exact(); break;
    }
    return r;
}

ItemPrice PriceStoredItem(const std::string& item, rt::Currency retail, const rt::Variant& itemRate,
                          std::optional<Promotion> promotion) {
    std::string told;
    const auto charged = [&](const Typed<rt::Exact>& stored) {
        if (!stored.Taken()) told += stored.refusal + "\n";
        return stored.Taken();
    };
    const Typed<rt::Exact> own = StoredPercent(itemRate, "Discount barang " + item);
    charged(own);
    if (promotion && !rt::IsNull(promotion->nilai)) {
        const int category = CodeOf(promotion->category), tipe = CodeOf(promotion->tipe);
        const std::string of = "promosi " + promotion->code + " barang " + item;
        const rt::Variant none(int16_t(0));
        // A Regular or Range Qty promotion's rate (Discount) or amount
        // (Nominal) not charged counts 0; a set price below 0 is no price:
        // the item is sold as without the promotion.
        if (category == 1 || category == 3) {
            if (tipe == 2 && !charged(StoredPercent(promotion->nilai, "Discount " + of))) promotion->nilai = none;
            if (tipe == 1 && !charged(StoredAmountOf(promotion->nilai, "Discount " + of))) promotion->nilai = none;
        } else if (category == 4 && !charged(StoredAmountOf(promotion->nilai, "Harga " + of))) {
            promotion.reset();
        }
    }
    ItemPrice r = PriceItem(retail, own.Taken() ? own.value : rt::Exact(), promotion);
    if (!told.empty()) r.refusal = told + SoldWithout(item);
    return r;
}

std::string LineDescriptor(const std::string& promo) {
    const long length = rt::CharacterCount(promo);
    return length > kDescriptorField ? promo : rt::Space(kDescriptorField - length) + promo;
}

ChargedLine ChargedStoredLine(const std::string& item, const rt::Variant& rate, const std::string& promo) {
    ChargedLine r{rt::ExactOf(rate), promo, {}};
    std::vector<std::string> parts = rt::Split(rt::Trim(promo), ";");
    // A Regular Nominal line's rate only shows its amount (CalcLine works it
    // out again from the amount): the amount is what it charges.
    const bool nominal = NominalOf(parts).has_value();
    if (!nominal) {
        const Typed<rt::Exact> own = StoredPercent(rate, "Discount barang " + item);
        if (!own.Taken()) {
            r.rate = rt::Exact();
            r.refusal = own.refusal + "\n";
        }
    }
    // Where the descriptor's value stands and what it is: a rate after
    // "Disc=" of an Extra Qty and "Nilai=" of a Range Qty Discount; an
    // amount after "Nilai=" of a Regular Nominal and of a Range Qty Nominal.
    size_t index = 3;
    long start = 0;
    bool amount = false;
    std::string code;
    const char category = !parts.empty() && !parts[0].empty() ? parts[0].back() : '\0';
    const std::optional<rt::Exact> tipe = FieldValue(parts, 1, 6);
    if (nominal) {
        index = 2;
        start = 7;
        amount = true;
    } else if (category == '2' && parts.size() >= 4) {
        start = 6;
        code = rt::Join(std::vector<std::string>(parts.begin() + 4, parts.end()), ";");
    } else if (category == '3' && (tipe == kOne || tipe == rt::Exact::fromInt(2))) {
        start = 7;
        amount = tipe == kOne;
    }
    // A value that is no number makes no promotion of the line (CalcLine): it stays.
    const std::optional<rt::Exact> stored = start ? FieldValue(parts, index, start) : std::nullopt;
    if (stored) {
        const std::string what = "Discount promosi " + (code.empty() ? "" : code + " ") + "barang " + item;
        const Typed<rt::Exact> held = amount ? StoredAmount(*stored, what) : StoredPercent(*stored, what);
        if (!held.Taken()) {
            parts[index] = rt::Left(parts[index], start - 1) + "0";
            r.promo = LineDescriptor(rt::Join(parts, ";"));
            r.refusal += held.refusal + "\n";
            if (nominal) r.rate = rt::Exact();
        }
    }
    if (!r.refusal.empty()) r.refusal += SoldWithout(item);
    return r;
}

std::optional<rt::Exact> NominalOffEachUnit(const std::string& promo) {
    return NominalOf(rt::Split(rt::Trim(promo), ";"));
}

LineAmount CalcLine(rt::Exact q, rt::Currency p, rt::Exact rate, const std::string& promo) {
    LineAmount r;
    // A discount at a rate, whatever gives the rate (the line's own, an
    // Extra Qty's or a Range Qty's): the exact product rounded once to the
    // Rupiah, half to even; a rate above 1 is a percent.
    const auto off = [&](rt::Exact atRate) { return rt::ExactProduct(DiscountFraction(atRate), q, p, 0); };
    rt::Exact d = DiscountFraction(rate);
    rt::Currency D = off(d);

    // A returned quantity takes the promotion the same quantity sold takes.
    const rt::Exact units = q < rt::Exact() ? -q : q;
    const rt::Currency line = q.isZero() ? p : q * p;
    const std::vector<std::string> parts = rt::Split(rt::Trim(promo), ";");
    r.promotion = parts.size() >= 2;
    if (r.promotion) {
        const char category = parts[0].empty() ? '\0' : parts[0].back();
        if (category == '1') {
            // Regular Nominal: the amount off each unit exactly, whatever
            // the price and the quantity; the rate is only shown.
            if (const auto nilai = NominalOf(parts)) {
                D = q * AmountOff(*nilai, p);
                d = NominalRate(*nilai, p);
            }
        } else if (category == '2') {
            const auto qty = FieldValue(parts, 1, 5);
            const auto disc = FieldValue(parts, 3, 6);
            if (!qty || !disc) {
                r.promotion = false;
            } else if (units >= *qty) {
                d = rt::Exact();
                D = rt::Currency();
            } else {
                d = DiscountFraction(*disc);
                D = off(d);
            }
        } else if (category == '3') {
            const auto tipe = FieldValue(parts, 1, 6);
            const auto qty = FieldValue(parts, 2, 5);
            const auto nilai = FieldValue(parts, 3, 7);
            if (!tipe || !qty || !nilai) {
                r.promotion = false;
            } else if (units >= *qty) {
                if (*tipe == kOne)
                    D = AmountOff(*nilai, line);  // off the whole line, never more
                else if (*tipe == rt::Exact::fromInt(2))
                    D = off(*nilai);
            }
        }
    }
    r.discount = D;
    r.rate = d;
    r.amount = line - D;
    return r;
}

NotaTotals CalcTotals(rt::Currency subTotal, rt::Exact discountRate, rt::Exact serviceRate, rt::Exact taxRate) {
    // Each a rate of an amount rounded once to the Rupiah, as a line's discount is.
    const auto whole = [](rt::Exact rate, rt::Currency amount) { return rt::ExactProduct(rate, kOne, amount, 0); };
    NotaTotals t;
    t.discount = whole(discountRate, subTotal);
    const rt::Currency net = subTotal - t.discount;
    t.service = whole(serviceRate, net);
    const rt::Currency base = net + t.service;
    t.tax = whole(taxRate, base);
    t.total = base + t.tax;
    return t;
}

}  // namespace till
