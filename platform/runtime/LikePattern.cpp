#include "platform/runtime/LikePattern.h"

#include <atomic>
#include <bitset>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace rt {

// One element of a Like pattern. Every element but the star stands for
// exactly one character of the text.
struct LikeElement {
    enum Kind { Star, AnyChar, Digit, Char, List, Unclosed };
    Kind kind = Char;
    char c = 0;
    bool negate = false;
    std::bitset<256> chars;  // a list's characters, lower case when case is ignored
};

namespace {

// Reads a bracket list "[a-c]" or "[!a-c]" starting at p[i]; sets i to the
// position after "]". A "[" without its "]" makes an element that raises
// "Invalid pattern string" once a character has to be matched against it.
LikeElement readList(const std::string& p, size_t& i, bool ignoreCase) {
    LikeElement e;
    size_t k = i + 1;
    e.negate = k < p.size() && p[k] == '!';
    if (e.negate) ++k;
    size_t close = p.find(']', k);
    if (close == std::string::npos) {
        e.kind = LikeElement::Unclosed;
        i = p.size();
        return e;
    }
    e.kind = LikeElement::List;
    for (; k < close; ++k) {
        char lo = p[k], hi = lo;
        if (k + 2 < close && p[k + 1] == '-') {
            hi = p[k + 2];
            k += 2;
        }
        if (ignoreCase) {
            lo = LowerAscii(lo);
            hi = LowerAscii(hi);
        }
        for (unsigned x = static_cast<unsigned char>(lo); x <= static_cast<unsigned char>(hi); ++x) e.chars.set(x);
    }
    i = close + 1;
    return e;
}

std::atomic<long> likePatternsRead{0};

// The pattern as elements, runs of stars as one star.
std::vector<LikeElement> readLikePattern(const std::string& p, bool ignoreCase) {
    likePatternsRead.fetch_add(1, std::memory_order_relaxed);
    std::vector<LikeElement> out;
    size_t i = 0;
    while (i < p.size()) {
        LikeElement e;
        switch (p[i]) {
        case '*':
            e.kind = LikeElement::Star;
            ++i;
            if (!out.empty() && out.back().kind == LikeElement::Star) continue;
            break;
        case '?':
            e.kind = LikeElement::AnyChar;
            ++i;
            break;
        case '#':
            e.kind = LikeElement::Digit;
            ++i;
            break;
        case '[': e = readList(p, i, ignoreCase); break;
        default: e.c = p[i++]; break;
        }
        out.push_back(e);
    }
    return out;
}

bool matchesOne(const LikeElement& e, char c, bool ignoreCase) {
    switch (e.kind) {
    case LikeElement::AnyChar: return true;
    case LikeElement::Digit: return c >= '0' && c <= '9';
    case LikeElement::List: return e.chars.test(static_cast<unsigned char>(ignoreCase ? LowerAscii(c) : c)) != e.negate;
    case LikeElement::Unclosed: Raise(93, "Invalid pattern string");
    case LikeElement::Star: return false;
    default: return ignoreCase ? LowerAscii(c) == LowerAscii(e.c) : c == e.c;
    }
}

}  // namespace

bool Like(const std::string& s, const std::string& pattern, bool ignoreCase) {
    return LikePattern(pattern, ignoreCase).Matches(s);
}

LikePattern::LikePattern(const std::string& pattern, bool ignoreCase)
    : elements_(readLikePattern(pattern, ignoreCase)), ignoreCase_(ignoreCase) {}
LikePattern::~LikePattern() = default;
LikePattern::LikePattern(LikePattern&&) noexcept = default;
LikePattern& LikePattern::operator=(LikePattern&&) noexcept = default;

// Since every element but the star takes exactly one character, a failure
// after a star only ever needs that star to take one character more: earlier
// stars never have to give anything back. So the text is walked once per
// element at most (no backtracking blow-up on "*a*a*a*...b").
bool LikePattern::Matches(const std::string& s) const {
    const std::vector<LikeElement>& p = elements_;
    const bool ignoreCase = ignoreCase_;
    constexpr size_t none = static_cast<size_t>(-1);
    size_t si = 0, pi = 0;
    size_t afterStar = none, starFrom = 0;  // the last star: the element after it, where its take ends
    while (si < s.size()) {
        if (pi < p.size() && p[pi].kind == LikeElement::Star) {
            afterStar = ++pi;
            starFrom = si;
        } else if (pi < p.size() && matchesOne(p[pi], s[si], ignoreCase)) {
            ++pi;
            ++si;
        } else if (afterStar != none) {
            pi = afterStar;
            si = ++starFrom;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == LikeElement::Star) ++pi;
    return pi == p.size();
}

long LikePatternsRead() { return likePatternsRead.load(std::memory_order_relaxed); }

}  // namespace rt
