#include "pos/till/bill/TypedNumber.h"

#include <cmath>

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

const char* const kBelowZero = " tidak boleh kurang dari 0.";
const char* const kPastHundred = " paling besar 100 %.";
const char* const kTooExact = " tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";

// Why a percent (1 or more) is no rate the bill keeps: past 100 %, or with
// more than four places, which have no fraction of six places ("9.99999" is
// no 10 %: never rounded to one). Empty when it is one.
std::string PercentRefusal(rt::Exact percent, const std::string& what) {
    if (percent > kHundredPercent) return what + kPastHundred;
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

// The decimal a stored number holds, as its column's type gives it: a
// Single's shortest of at most seven significant digits that gives it back
// (0.1f is 0.1, never the 0.100000001490116 it gains when widened), a
// Double's fifteen, a Currency's and a whole number's every digit, a text as
// written (nothing but blanks is 0). False when the column holds none: a
// Single that no decimal of seven digits gives back (48.458094 written by
// another tool is no 48.45809, the neighbour those digits give; d is that
// neighbour) or a text that is no number (`why` says so). Infinity is a
// decimal past any range.
bool StoredDecimal(const rt::Variant& stored, rt::detail::Decimal& d, std::string& why) {
    d = rt::detail::Decimal();
    const auto pastAnyNumber = [&](bool negative) {
        d.negative = negative;
        d.digits = "1";
        d.exponent = 400;
        return true;
    };
    const auto binary = [&](double v, int significant) {
        if (std::isnan(v)) {
            why = "bukan angka.";
            return false;
        }
        if (std::isinf(v)) return pastAnyNumber(v < 0);
        d = rt::detail::ToDecimal(v, significant);
        return true;
    };
    switch (stored.type()) {
    case rt::VarType::Single: {
        // The shortest decimal that gives the Single back: two of seven
        // digits may give one Single (0.000986f is as near 0.0009860001).
        const float f = stored.asSingle();
        if (!std::isfinite(f)) return binary(f, 7);
        for (int significant = 1; significant <= 7; ++significant) {
            d = rt::detail::ToDecimal(f, significant);
            if (static_cast<float>(rt::detail::ToDouble(d)) == f) return true;
        }
        return false;
    }
    case rt::VarType::Double: return binary(stored.asDouble(), 15);
    case rt::VarType::String: {
        Typed<rt::Exact> read;
        if (ReadTyped(stored.asString(), d, read)) return true;
        why = read.refusal;
        return false;
    }
    default:  // Currency and whole numbers exactly; none stored is 0
        try {
            d = rt::detail::FromScaled(rt::ExactOf(stored).raw, rt::Exact::Places);
        } catch (const rt::Error&) {
            return pastAnyNumber(rt::CDbl(stored) < 0);
        }
        return true;
    }
}

Typed<rt::Exact> TypedDecimal(const std::string& text, const char* what, bool negativeAllowed) {
    Typed<rt::Exact> r;
    rt::detail::Decimal d;
    if (!ReadTyped(text, d, r)) return r;
    if (d.negative && !d.isZero() && !negativeAllowed) {
        r.refusal = std::string(what) + kBelowZero;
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
        r.refusal = what + kBelowZero;
    } else if (stored > kWholeRate) {
        r.refusal = PercentRefusal(stored, what);
        if (r.Taken()) r.value = stored / kHundredPercent;
    } else {
        r.value = stored;
    }
    return r;
}

Typed<rt::Exact> StoredPercent(const rt::Variant& stored, const std::string& what) {
    Typed<rt::Exact> r;
    rt::detail::Decimal d;
    std::string why;
    const bool held = StoredDecimal(stored, d, why);
    if (!held && !why.empty()) {
        r.refusal = what + " tersimpan " + why;
        return r;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    rt::Exact value;
    // Out of range is told first, whatever its digits; one in range that
    // has no rate of six places (0.1234567, a fraction of five places of a
    // percent, or a Single no seven digits give) is refused as a typed one
    // is, never rounded to its neighbour.
    if (d.negative && !d.isZero()) {
        r.refusal = what + kBelowZero;
    } else if (!rt::detail::ToScaledInt(d, rt::Exact::Places, value.raw) || value > kHundredPercent) {
        r.refusal = what + kPastHundred;
    } else if (!held || PlacesOf(d) > rt::Exact::Places) {
        r.refusal = what + kTooExact;
    } else {
        return StoredPercent(value, what);
    }
    return r;
}

Typed<rt::Exact> StoredAmount(rt::Exact stored, const std::string& what) {
    Typed<rt::Exact> r;
    if (stored < rt::Exact())
        r.refusal = what + kBelowZero;
    else
        r.value = stored;
    return r;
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
