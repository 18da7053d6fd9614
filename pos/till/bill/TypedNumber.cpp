#include "pos/till/bill/TypedNumber.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"

namespace till {

const char* const kBillTooLarge = "Angka terlalu besar: jumlah nota melebihi batas.";

namespace {

const char* const kTooLarge = "Angka terlalu besar.";

// The digits of a typed number: the whole text as typed ("," between
// groups), else the number it starts with, as the grid's cells read it.
rt::detail::Decimal TypedDigits(const std::string& text) {
    rt::detail::Decimal d;
    if (!rt::detail::ParseText(text, d)) rt::detail::ValText(text, d);
    return d;
}

// Places after the point that the digits carry.
int PlacesOf(const rt::detail::Decimal& d) { return d.isZero() ? 0 : static_cast<int>(d.digits.size()) - d.exponent; }

Typed<rt::Exact> TypedDecimal(const std::string& text, const char* what) {
    Typed<rt::Exact> r;
    const rt::detail::Decimal d = TypedDigits(text);
    const std::string tooLong =
        std::string(what) + " tidak bisa disimpan setepat itu: paling banyak 7 angka, 6 di belakang titik.";
    if (PlacesOf(d) > rt::Exact::Places) {
        r.refusal = tooLong;
        return r;
    }
    if (!rt::detail::ToScaledInt(d, rt::Exact::Places, r.value.raw)) {
        r.refusal = kTooLarge;
        return r;
    }
    if (!KeptBySingle(r.value)) r.refusal = tooLong;
    return r;
}

}  // namespace

bool KeptBySingle(rt::Exact e) {
    try {
        return rt::Exact::fromSingle(e.toSingle()) == e;
    } catch (const rt::Error&) {
        return false;  // past the range once read back
    }
}

Typed<rt::Exact> TypedQuantity(const std::string& text) { return TypedDecimal(text, "Qty"); }

Typed<rt::Exact> TypedRate(const std::string& text) { return TypedDecimal(text, "Persen"); }

Typed<rt::Currency> TypedAmount(const std::string& text) {
    Typed<rt::Currency> r;
    if (!rt::detail::ToScaledInt(TypedDigits(text), 4, r.value.raw)) r.refusal = kTooLarge;
    return r;
}

}  // namespace till
