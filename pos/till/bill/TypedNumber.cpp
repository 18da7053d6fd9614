#include "pos/till/bill/TypedNumber.h"

#include "platform/ado/ColumnRanges.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"

namespace till {

const char* const kBillTooLarge = "Angka terlalu besar: jumlah nota melebihi batas.";

namespace {

const char* const kTooLarge = "Angka terlalu besar.";

const rt::Exact kWholeRate = rt::Exact::fromInt(1);
const rt::Exact kHundredPercent = rt::Exact::fromInt(100);

const char* const kTooExact = " tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";

// Why a percent (1 or more) is no rate the bill keeps: past 100 %, or with
// more than four places, which have no fraction of six places ("9.99999" is
// no 10 %: never rounded to one). Empty when it is one.
std::string PercentRefusal(rt::Exact percent, const std::string& what) {
    if (percent > kHundredPercent) return what + " paling besar 100 %.";
    if (percent.raw % 100 != 0) return what + kTooExact;
    return {};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

// Why t (trimmed, not empty) is not a number as typed; empty when it is one:
// a sign, digits whose group separators stand between groups of three, the
// decimal sign and digits, an exponent.
std::string ShapeRefusal(const std::string& t) {
    const char point = rt::Regional().decimal, group = rt::Regional().grouping;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t run = 0;  // digits since the start or the last group separator
    bool grouped = false, digits = false, badGroup = false;
    for (; i < t.size() && (IsDigit(t[i]) || t[i] == group); ++i) {
        if (t[i] == group) {
            if (run == 0 || run > 3 || (grouped && run != 3)) badGroup = true;
            grouped = true;
            run = 0;
        } else {
            ++run;
            digits = true;
        }
    }
    if (grouped && run != 3) badGroup = true;
    if (i < t.size() && t[i] == point) {
        for (++i; i < t.size() && IsDigit(t[i]); ++i) digits = true;
        // a group separator after the decimal sign, as in "1.5,0"
        if (i < t.size() && t[i] == group) badGroup = true;
    }
    if (digits && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const size_t first = j;
        while (j < t.size() && IsDigit(t[j])) ++j;
        if (j > first) i = j;
    }
    const std::string quoted = "\"" + t + "\"";
    if (badGroup && digits && (i == t.size() || t[i] == group)) {
        const std::string p(1, point), g(1, group);
        return quoted + " bukan angka yang jelas: pakai " + (point == '.' ? "titik" : "koma") + " untuk desimal (1" +
               p + "5), " + (group == ',' ? "koma" : "titik") + " hanya di antara kelompok tiga angka (1" + g + "500).";
    }
    if (!digits || i != t.size()) return quoted + " bukan angka.";
    return {};
}

// The number typed: refused when the text is none, with empty text read as 0.
template <class T>
bool ReadTyped(const std::string& text, rt::detail::Decimal& d, Typed<T>& r) {
    const std::string t = Trimmed(text);
    d = rt::detail::Decimal();
    if (t.empty()) {
        r.empty = true;
        return true;
    }
    r.refusal = ShapeRefusal(t);
    if (!r.refusal.empty()) return false;
    if (!rt::detail::ParseText(t, d)) {
        r.refusal = "\"" + t + "\" bukan angka.";
        return false;
    }
    return true;
}

// Places after the point that the digits carry.
int PlacesOf(const rt::detail::Decimal& d) { return d.isZero() ? 0 : static_cast<int>(d.digits.size()) - d.exponent; }

// Places after the point that a stored value carries, as it was typed (a
// Single's seven digits, a Double's fifteen), its trailing zeros left out.
int StoredPlaces(const rt::Variant& stored) {
    rt::detail::Decimal d;
    switch (stored.type()) {
    case rt::VarType::Single: d = rt::detail::ToDecimal(stored.asSingle(), 7); break;
    case rt::VarType::Double: d = rt::detail::ToDecimal(stored.asDouble(), 15); break;
    case rt::VarType::String:
        if (!rt::detail::ParseText(stored.asString(), d)) return 0;
        break;
    default: return 0;  // whole numbers and amounts of four places
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return PlacesOf(d);
}

Typed<rt::Exact> TypedDecimal(const std::string& text, const char* what, bool negativeAllowed) {
    Typed<rt::Exact> r;
    rt::detail::Decimal d;
    if (!ReadTyped(text, d, r)) return r;
    if (d.negative && !d.isZero() && !negativeAllowed) {
        r.refusal = std::string(what) + " tidak boleh kurang dari 0.";
        return r;
    }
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

Typed<rt::Exact> TypedQuantity(const std::string& text) { return TypedDecimal(text, "Qty", true); }

Typed<rt::Exact> TypedRate(const std::string& text) { return TypedDecimal(text, "Persen", false); }

Typed<rt::Exact> TypedPercent(const std::string& text, const std::string& what) {
    Typed<rt::Exact> r = TypedRate(text);
    if (!r.Taken()) return r;
    if (r.value >= kWholeRate) r.refusal = PercentRefusal(r.value, what);
    if (r.Taken() && r.value >= kWholeRate) r.value = r.value / kHundredPercent;
    return r;
}

Typed<rt::Exact> StoredPercent(rt::Exact stored, const std::string& what) {
    Typed<rt::Exact> r;
    if (stored < rt::Exact()) {
        r.refusal = what + " tidak boleh kurang dari 0.";
    } else if (stored > kWholeRate) {
        r.refusal = PercentRefusal(stored, what);
        if (r.Taken()) r.value = stored / kHundredPercent;
    } else {
        r.value = stored;
    }
    return r;
}

Typed<rt::Exact> StoredPercent(const rt::Variant& stored, const std::string& what) {
    try {
        // A stored value of more places than a rate keeps (0.1234567, a
        // fraction of five places of a percent) is no rate of the bill:
        // refused as a typed one is, never rounded to 0.123457.
        if (StoredPlaces(stored) > rt::Exact::Places) {
            Typed<rt::Exact> r;
            r.refusal = what + kTooExact;
            return r;
        }
        return StoredPercent(rt::ExactOf(stored), what);
    } catch (const rt::Error&) {
        // Past any number the till computes with (a file's SetPB=1e20): out of range.
        Typed<rt::Exact> r;
        r.refusal = what + (rt::CDbl(stored) < 0 ? " tidak boleh kurang dari 0." : " paling besar 100 %.");
        return r;
    }
}

Typed<rt::Currency> TypedAmount(const std::string& text) {
    Typed<rt::Currency> r;
    rt::detail::Decimal d;
    if (!ReadTyped(text, d, r)) return r;
    if (d.negative && !d.isZero()) {
        r.refusal = "Jumlah tidak boleh kurang dari 0.";
        return r;
    }
    if (!rt::detail::ToScaledInt(d, 4, r.value.raw)) r.refusal = kTooLarge;
    return r;
}

Typed<rt::Currency> TypedStoredAmount(const std::string& text) {
    Typed<rt::Currency> r = TypedAmount(text);
    if (r.Taken() && !ado::ExactlyStorable(r.value)) r.refusal = "Angka terlalu besar untuk disimpan.";
    return r;
}

}  // namespace till
