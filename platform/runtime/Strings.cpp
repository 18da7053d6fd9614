/*
 * Gives the 1-based string calls on top of 0-based std::string: arguments are checked first, then
 * shifted by one. A bad argument raises an error, while a start past the end gives an empty text
 * or 0. Searching, comparing and hashing without regard to case all fold letters through
 * LowerAscii, so they agree on which texts are equal, and bytes outside A-Z keep their value.
 */
#include "platform/runtime/Strings.h"

#include <algorithm>

#include "platform/runtime/Error.h"

namespace rt {

namespace {

bool sameChar(char a, char b, bool ignoreCase) { return ignoreCase ? LowerAscii(a) == LowerAscii(b) : a == b; }

// Callers go straight on after this call, so they depend on Raise not coming back.
void invalidCall() { Raise(errInvalidProcCall); }

// 0-based position of needle in hay from 0-based `from`, or npos.
size_t findFrom(const std::string& hay, const std::string& needle, size_t from, bool ignoreCase) {
    if (!ignoreCase) return hay.find(needle, from);
    if (needle.size() > hay.size()) return std::string::npos;
    // The bound is written as a sum because from may lie near the end, where subtracting unsigned
    // sizes could wrap.
    for (size_t i = from; i + needle.size() <= hay.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && sameChar(hay[i + k], needle[k], true)) ++k;
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}

}  // namespace

std::string Left(const std::string& s, long n) {
    if (n < 0) invalidCall();
    // Clamped to the size, so asking for more than there is gives the whole text.
    return s.substr(0, std::min<size_t>(static_cast<size_t>(n), s.size()));
}

std::string Right(const std::string& s, long n) {
    if (n < 0) invalidCall();
    size_t k = std::min<size_t>(static_cast<size_t>(n), s.size());
    return s.substr(s.size() - k);
}

std::string Mid(const std::string& s, long start, long length) {
    if (start < 1 || length < -1) invalidCall();
    if (static_cast<size_t>(start) > s.size()) return "";
    if (length == -1) return s.substr(start - 1);
    return s.substr(start - 1, static_cast<size_t>(length));
}

long Len(const std::string& s) { return static_cast<long>(s.size()); }

long InStr(const std::string& s1, const std::string& s2, int compare) { return InStr(1, s1, s2, compare); }

long InStr(long start, const std::string& s1, const std::string& s2, int compare) {
    if (start < 1) invalidCall();
    // Tested before the empty s2, so an empty s1 gives 0 even when s2 is empty too.
    if (static_cast<size_t>(start) > s1.size()) return 0;
    if (s2.empty()) return start;
    size_t p = findFrom(s1, s2, static_cast<size_t>(start - 1), compare == 1);
    return p == std::string::npos ? 0 : static_cast<long>(p + 1);
}

// start limits where a match may end, not where it begins: for "abcabc", "bc" and start 5, the
// match at 5 would end at 6, so the result is 2.
long InStrRev(const std::string& s1, const std::string& s2, long start, int compare) {
    if (start == 0 || start < -1) invalidCall();
    long len = Len(s1);
    if (start == -1) start = len;
    if (start > len) return 0;
    if (s2.empty()) return start;
    long last = start - static_cast<long>(s2.size());  // last 0-based position the match may begin
    // i is signed so that the loop can end below 0; when s2 is longer than start, last is negative
    // and nothing is compared.
    for (long i = last; i >= 0; --i) {
        size_t k = 0;
        while (k < s2.size() && sameChar(s1[i + k], s2[k], compare == 1)) ++k;
        if (k == s2.size()) return i + 1;
    }
    return 0;
}

std::string Replace(const std::string& s, const std::string& find, const std::string& with, long start, long count,
                    int compare) {
    if (start < 1 || count < -1) invalidCall();
    // As the original does, the result begins at `start`: the text before it is dropped.
    if (static_cast<size_t>(start) > s.size()) return "";
    // Positions from here on are relative to the cut text: "abcabc" with start 3, replacing "b" by
    // "x", gives "caxc".
    std::string src = s.substr(start - 1);
    if (find.empty() || count == 0) return src;
    std::string out;
    size_t pos = 0;
    long done = 0;
    while (count == -1 || done < count) {
        size_t f = findFrom(src, find, pos, compare == 1);
        if (f == std::string::npos) break;
        out.append(src, pos, f - pos);
        out += with;
        // The search goes on after the match in src, so inserted text is not searched again: "aaa"
        // with "aa" replaced by "a" gives "aa".
        pos = f + find.size();
        ++done;
    }
    out.append(src, pos, std::string::npos);
    return out;
}

std::string LTrim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b);
}

std::string RTrim(const std::string& s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? "" : s.substr(0, e + 1);
}

std::string Trim(const std::string& s) { return LTrim(RTrim(s)); }

std::string UCase(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = UpperAscii(c);
    return r;
}

std::string LCase(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = LowerAscii(c);
    return r;
}

std::string Space(long n) {
    if (n < 0) invalidCall();
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(long n, char c) {
    if (n < 0) invalidCall();
    return std::string(static_cast<size_t>(n), c);
}

std::string StrReverse(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

std::vector<std::string> Split(const std::string& s, const std::string& delimiter) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;  // the original gives an empty array
    if (delimiter.empty()) return {s};
    size_t pos = 0;
    for (;;) {
        size_t f = s.find(delimiter, pos);
        if (f == std::string::npos) break;
        parts.push_back(s.substr(pos, f - pos));
        pos = f + delimiter.size();
    }
    // The piece after the last delimiter is added even when empty: "a,,b" gives three parts and
    // "a," gives two.
    parts.push_back(s.substr(pos));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const std::string& delimiter) {
    std::string r;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) r += delimiter;
        r += parts[i];
    }
    return r;
}

int Asc(const std::string& s) {
    if (s.empty()) invalidCall();
    // Through unsigned char, so bytes above 127 give 128 to 255 where char is signed, the range
    // that Chr takes back.
    return static_cast<unsigned char>(s[0]);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) invalidCall();
    return std::string(1, static_cast<char>(code));
}

// Compares byte by byte as unsigned values, so bytes above 127 sort after ASCII. When one text
// begins the other, the shorter sorts first: "ab" against "abc" gives -1.
int StrComp(const std::string& a, const std::string& b, int compare) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(compare == 1 ? LowerAscii(a[i]) : a[i]);
        unsigned char y = static_cast<unsigned char>(compare == 1 ? LowerAscii(b[i]) : b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The size test settles texts of different length without reading them.
bool EqualsNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && StrComp(a, b, 1) == 0; }

size_t NoCaseHash::operator()(const std::string& s) const noexcept {
    // FNV-1a over the letters as small letters.
    size_t h = 14695981039346656037ull;
    // Must fold letters just as EqualsNoCase does; otherwise two equal keys could hash apart and a
    // lookup would miss.
    for (char c : s) h = (h ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ull;
    return h;
}

}  // namespace rt
