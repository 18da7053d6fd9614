#pragma once
// String functions of the original language. Positions are 1-based; text is
// UTF-8 and the functions count bytes, which is what the system's ASCII data needs.
#include <string>
#include <vector>

namespace rt {

std::string Left(const std::string& s, long n);
std::string Right(const std::string& s, long n);
std::string Mid(const std::string& s, long start, long length = -1);  // -1: to the end
long Len(const std::string& s);
// InStr([start,] s1, s2[, compare]): 0 when not found; compare 1 = text (case-insensitive)
long InStr(const std::string& s1, const std::string& s2, int compare = 0);
long InStr(long start, const std::string& s1, const std::string& s2, int compare = 0);
long InStrRev(const std::string& s1, const std::string& s2, long start = -1, int compare = 0);
std::string Replace(const std::string& s, const std::string& find, const std::string& with, long start = 1,
                    long count = -1, int compare = 0);
std::string Trim(const std::string& s);  // blanks only, as the original
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
std::string UCase(const std::string& s);
std::string LCase(const std::string& s);
std::string Space(long n);
std::string String(long n, char c);
std::string StrReverse(const std::string& s);
std::vector<std::string> Split(const std::string& s, const std::string& delimiter = " ");
std::string Join(const std::vector<std::string>& parts, const std::string& delimiter = " ");
int Asc(const std::string& s);
std::string Chr(int code);
// StrComp: -1, 0, 1; compare 1 = text
int StrComp(const std::string& a, const std::string& b, int compare = 0);
// Case-insensitive equality (ASCII), used wherever the original compares text.
bool EqualsNoCase(const std::string& a, const std::string& b);
// LIKE of the original language: * ? # [a-z] [!a-z]; compare 1 = text
bool Like(const std::string& s, const std::string& pattern, bool ignoreCase = false);
// How many Like patterns have been read into their elements since the start.
long LikePatternsRead();

// One ASCII letter in the other case; other bytes stay as they are.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Hash and equality of texts with A-Z taken as a-z, as names and codes are
// compared: a map keyed by them is looked up with the text as it stands.
struct NoCaseHash {
    size_t operator()(const std::string& s) const noexcept;
};
struct NoCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept { return EqualsNoCase(a, b); }
};
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr const char* vbCrLf = "\r\n";
constexpr const char* vbCr = "\r";
constexpr const char* vbLf = "\n";
constexpr const char* vbTab = "\t";

}  // namespace rt
