#include "platform/ado/Translator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <unordered_map>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/ado/JetTypes.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

[[noreturn]] void syntaxError(const std::string& what) { throw Error(dbErrSyntax, what, "Translator"); }

char up(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && rt::EqualsNoCase(std::string(a), std::string(b));
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = up(c);
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool isWordChar(char c) { return isWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$'; }

bool isWord(const SqlToken& t, const char* w) { return t.kind == TokenKind::Word && iequals(t.text, w); }
bool isOp(const SqlToken& t, const char* o) { return t.kind == TokenKind::Op && t.text == o; }

bool isComparison(const SqlToken& t) {
    if (t.kind != TokenKind::Op) return false;
    return t.text == "=" || t.text == "<>" || t.text == "<" || t.text == ">" || t.text == "<=" || t.text == ">=" ||
           t.text == "!=";
}

const char* const kJetFunctions[] = {
    "iif",  "nz",    "format", "val",  "left",   "mid",   "right",   "len",      "instr",      "ucase",   "lcase",
    "trim", "ltrim", "rtrim",  "year", "month",  "day",   "hour",    "minute",   "second",     "weekday", "datevalue",
    "now",  "date",  "time",   "cint", "clng",   "cdbl",  "ccur",    "csng",     "cstr",       "cdate",   "cbool",
    "int",  "fix",   "round",  "sgn",  "isnull", "space", "dateadd", "datediff", "dateserial",
};

// Words PostgreSQL reserves that Jet does not: a column may be named so
// without brackets (Authorization), and the server takes it as a name only quoted.
const char* const kPgReservedNames[] = {
    "analyse",      "analyze",     "array",    "asymmetric", "authorization", "binary",  "both",      "collation",
    "concurrently", "deferrable",  "do",       "fetch",      "freeze",        "ilike",   "initially", "lateral",
    "leading",      "notnull",     "offset",   "only",       "overlaps",      "placing", "returning", "similar",
    "symmetric",    "tablesample", "trailing", "user",       "variadic",      "verbose", "window",
};

bool isPgReservedName(std::string_view word) {
    for (const char* w : kPgReservedNames)
        if (iequals(word, w)) return true;
    return false;
}

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

bool IsJetFunction(std::string_view name) {
    if (!name.empty() && name.back() == '$') name.remove_suffix(1);  // Left$, Format$: the text forms
    for (const char* f : kJetFunctions)
        if (iequals(name, f)) return true;
    return false;
}

std::string JetLikePattern(const std::string& pattern) {
    std::string r = pattern;
    for (char& c : r) {
        if (c == '*')
            c = '%';
        else if (c == '?')
            c = '_';
    }
    return r;
}

// ---- date literals -----------------------------------------------------------

bool ParseJetDate(std::string_view text, std::string& iso) {
    // Split into parts: numbers, words (month names, AM/PM) and separators.
    struct Part {
        bool number;
        int value;
        std::string word;
        char sepAfter;
    };
    std::vector<Part> parts;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            int v = 0;
            size_t digits = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                if (++digits > 4) return false;
                v = v * 10 + (text[i++] - '0');
            }
            parts.push_back({true, v, std::string(digits, 'd'), ' '});
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::string w;
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) w += up(text[i++]);
            parts.push_back({false, 0, w, ' '});
        } else if (c == '/' || c == '-' || c == ':' || c == ',' || c == '.') {
            if (parts.empty()) return false;
            parts.back().sepAfter = c;
            ++i;
        } else if (c == ' ') {
            ++i;
        } else {
            return false;
        }
    }
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    size_t p = 0;
    auto monthOf = [](const std::string& w) {
        for (int m = 0; m < 12; ++m)
            if (w.size() >= 3 && w.compare(0, 3, kMonths[m]) == 0) return m + 1;
        return 0;
    };
    auto fixYear = [](const Part& part) {
        int y = part.value;
        if (part.word.size() <= 2) y += (y < 30) ? 2000 : 1900;
        return y;
    };
    // Date part: three pieces unless the text starts with a time (h:mm).
    bool hasDate = !(parts.size() >= 2 && parts[0].number && parts[0].sepAfter == ':');
    if (hasDate) {
        if (parts.size() < 2) return false;
        if (parts[0].number && parts[0].word.size() == 4) {  // yyyy-mm-dd
            if (parts.size() < 3 || !parts[1].number || !parts[2].number) return false;
            year = parts[0].value;
            month = parts[1].value;
            day = parts[2].value;
            p = 3;
        } else if (parts[0].number && !parts[1].number) {  // dd-mmm-yyyy
            if (parts.size() < 3 || !parts[2].number) return false;
            day = parts[0].value;
            month = monthOf(parts[1].word);
            year = fixYear(parts[2]);
            p = 3;
        } else if (!parts[0].number) {  // mmm dd, yyyy
            if (parts.size() < 3 || !parts[1].number || !parts[2].number) return false;
            month = monthOf(parts[0].word);
            day = parts[1].value;
            year = fixYear(parts[2]);
            p = 3;
        } else {  // M/d/yyyy
            if (parts.size() < 3 || !parts[1].number || !parts[2].number) return false;
            month = parts[0].value;
            day = parts[1].value;
            year = fixYear(parts[2]);
            p = 3;
        }
    }
    if (p < parts.size()) {  // time part: h[:mm[:ss]] [AM|PM]
        if (!parts[p].number) return false;
        hour = parts[p++].value;
        if (p < parts.size() && parts[p].number) minute = parts[p++].value;
        if (p < parts.size() && parts[p].number) second = parts[p++].value;
        if (p < parts.size() && !parts[p].number) {
            const std::string& w = parts[p++].word;
            if (w == "PM" || w == "P") {
                if (hour < 12) hour += 12;
            } else if (w == "AM" || w == "A") {
                if (hour == 12) hour = 0;
            } else
                return false;
        }
        if (p != parts.size()) return false;
    }
    static const int mdays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > mdays[month - 1] || year < 100 || year > 9999) return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    iso = buf;
    return true;
}

// ---- lexer ---------------------------------------------------------------------

namespace {

// A number of the statement as a value: a whole number, or one with a
// fraction, an exponent or too many digits kept as written.
SqlLiteral NumberLiteral(const std::string& text) {
    SqlLiteral lit;
    if (text.find_first_of(".eE") == std::string::npos && text.size() < 18) {
        lit.kind = SqlLiteral::Integer;
        lit.i = std::stoll(text);
    } else {
        lit.kind = SqlLiteral::Real;
        lit.d = std::strtod(text.c_str(), nullptr);
        lit.s = text;
    }
    return lit;
}

// A word or parenthesis after which a condition starts (WHERE 10 > 9, AND (2 < [A]).
bool startsCondition(const SqlToken& t) {
    return isOp(t, "(") || isWord(t, "where") || isWord(t, "and") || isWord(t, "or") || isWord(t, "not") ||
           isWord(t, "on") || isWord(t, "having");
}

// Where the BETWEEN is whose AND stands at k (x BETWEEN a AND b), or t.size().
size_t betweenOf(const std::vector<SqlToken>& t, size_t k) {
    if (k >= t.size() || !isWord(t[k], "and")) return t.size();
    static const char* const ends[] = {"and",  "or",   "not",  "where",  "on",  "having", "when",  "then",
                                       "else", "case", "from", "select", "set", "values", "union", "by"};
    int depth = 0;
    for (size_t j = k; j-- > 0;) {
        if (isOp(t[j], ")")) {
            ++depth;
        } else if (isOp(t[j], "(")) {
            if (depth-- == 0) break;
        } else if (depth == 0 && isWord(t[j], "between")) {
            return j;
        } else if (depth == 0 && (t[j].kind == TokenKind::Word || isComparison(t[j]) || isOp(t[j], ","))) {
            bool stops = isComparison(t[j]) || isOp(t[j], ",");
            for (const char* w : ends) stops = stops || isWord(t[j], w);
            if (stops) break;
        }
    }
    return t.size();
}

}  // namespace

LexedStatement LexJet(std::string_view s, bool bindLiterals) {
    LexedStatement out;
    out.tokens.reserve(32);
    out.shape.reserve(s.size() + 8);
    size_t i = 0;
    const size_t n = s.size();
    bool space = false;
    bool dml = false;
    int depth = 0;
    int listDepth = -1;           // depth of a VALUES (...) or IN (...) list
    std::vector<size_t> shapeAt;  // where each token begins in the shape
    while (i < n) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = true;
            ++i;
            continue;
        }
        // The engine reads a statement's text up to its first NUL: one outside a
        // value would cut the statement there silently (a DELETE losing its WHERE).
        if (c == '\0') syntaxError("Invalid character in statement: a NUL character outside a text value.");
        SqlToken t;
        t.spaceBefore = space;
        space = false;
        size_t start = i;
        if (c == '[' || c == '`') {
            char close = c == '[' ? ']' : '`';
            size_t e = s.find(close, i + 1);
            if (e == std::string_view::npos)
                syntaxError("Invalid bracketing of name '" + std::string(s.substr(i)) + "'.");
            t.kind = TokenKind::Name;
            t.text = std::string(s.substr(i + 1, e - i - 1));
            if (t.text.find('\0') != std::string::npos)
                syntaxError("Invalid character in statement: a NUL character in a name.");
            i = e + 1;
        } else if (c == '\'' || c == '"') {
            t.kind = TokenKind::String;
            ++i;
            for (;;) {
                if (i >= n)
                    syntaxError("Syntax error in string in query expression '" + std::string(s.substr(start)) + "'.");
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        t.text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += s[i++];
            }
        } else if (c == '#') {
            size_t e = s.find('#', i + 1);
            if (e == std::string_view::npos)
                syntaxError("Syntax error in date in query expression '" + std::string(s.substr(i)) + "'.");
            t.kind = TokenKind::Date;
            if (!ParseJetDate(s.substr(i + 1, e - i - 1), t.text))
                syntaxError("Syntax error in date in query expression '" + std::string(s.substr(i, e - i + 1)) + "'.");
            i = e + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                    !(out.tokens.size() &&
                      (out.tokens.back().kind == TokenKind::Name || out.tokens.back().kind == TokenKind::Word)))) {
            t.kind = TokenKind::Number;
            while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
                (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '-' || s[i + 1] == '+')) {
                i += 2;
                while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            }
            t.text = std::string(s.substr(start, i - start));
        } else if (isWordStart(c)) {
            t.kind = TokenKind::Word;
            while (i < n && isWordChar(s[i])) ++i;
            t.text = std::string(s.substr(start, i - start));
        } else {
            t.kind = TokenKind::Op;
            static const char* two[] = {"<>", "<=", ">=", "!=", "||"};
            t.text = std::string(1, c);
            for (const char* op : two)
                if (i + 1 < n && s[i] == op[0] && s[i + 1] == op[1]) t.text = op;
            i += t.text.size();
        }

        if (out.tokens.empty() && t.kind == TokenKind::Word)
            dml = iequals(t.text, "select") || iequals(t.text, "insert") || iequals(t.text, "update") ||
                  iequals(t.text, "delete");
        // Decide whether the literal becomes a bound value.
        if (bindLiterals && dml) {
            // Where a value starts: after a comparison, BETWEEN or BETWEEN's
            // AND, or in a VALUES (...) or IN (...) list.
            const auto valueAfter = [&](size_t k) {
                const SqlToken& p = out.tokens[k];
                return isComparison(p) || isWord(p, "between") || betweenOf(out.tokens, k) < out.tokens.size() ||
                       (depth == listDepth && (isOp(p, "(") || isOp(p, ",")));
            };
            // A sign where a value starts is the number's (SET [B]=-0.5,
            // VALUES (1, -2), [Code]=+10): the signed number is the value,
            // converted to its column's type as Jet does, not the server's
            // negation of it; a plus sign changes nothing.
            if (t.kind == TokenKind::Number && out.tokens.size() >= 2 &&
                (isOp(out.tokens.back(), "-") || isOp(out.tokens.back(), "+")) && valueAfter(out.tokens.size() - 2)) {
                if (isOp(out.tokens.back(), "-")) t.text = "-" + t.text;
                t.spaceBefore = out.tokens.back().spaceBefore;
                out.tokens.pop_back();
                out.shape.resize(shapeAt.back());
                shapeAt.pop_back();
            }
            // A number standing alone before a comparison, BETWEEN or IN
            // (WHERE 10.5=[Code], AND -2>[Code], 10 NOT BETWEEN [A] AND [B])
            // is a value as one after it is: bound, its sign its own, once
            // what follows shows what it is.
            const bool relation = isComparison(t) || isWord(t, "between") || isWord(t, "in");
            size_t number = out.tokens.size();
            if (relation && !out.tokens.empty()) {
                number = out.tokens.size() - 1;
                if (!isComparison(t) && number >= 1 && isWord(out.tokens[number], "not")) --number;
            }
            if (number < out.tokens.size() && out.tokens[number].kind == TokenKind::Number &&
                out.tokens[number].literal < 0) {
                const bool hasSign =
                    number >= 1 && (isOp(out.tokens[number - 1], "-") || isOp(out.tokens[number - 1], "+"));
                const size_t from = hasSign ? number - 1 : number;
                if (from >= 1 && startsCondition(out.tokens[from - 1])) {
                    SqlToken value = std::move(out.tokens[number]);
                    if (from < number) {
                        if (isOp(out.tokens[from], "-")) value.text = "-" + value.text;
                        value.spaceBefore = out.tokens[from].spaceBefore;
                    }
                    // What stands between the number and t (NOT) follows it again.
                    std::vector<SqlToken> rest(std::make_move_iterator(out.tokens.begin() + number + 1),
                                               std::make_move_iterator(out.tokens.end()));
                    const std::string restShape = rest.empty() ? "" : out.shape.substr(shapeAt[number + 1]);
                    out.tokens.resize(from);
                    out.shape.resize(shapeAt[from]);
                    shapeAt.resize(from);
                    value.literal = static_cast<int>(out.literals.size());
                    out.literals.push_back(NumberLiteral(value.text));
                    shapeAt.push_back(out.shape.size());
                    if (value.spaceBefore) out.shape += ' ';
                    out.shape += '\x02';
                    out.tokens.push_back(std::move(value));
                    for (SqlToken& r : rest) {  // at most the one NOT
                        shapeAt.push_back(out.shape.size());
                        out.tokens.push_back(std::move(r));
                    }
                    out.shape += restShape;
                }
            }
            bool bind = false;
            if (t.kind == TokenKind::String || t.kind == TokenKind::Date) {
                bind = true;
            } else if (t.kind == TokenKind::Number && !out.tokens.empty()) {
                bind = valueAfter(out.tokens.size() - 1);
            }
            if (bind) {
                SqlLiteral lit;
                if (t.kind == TokenKind::Number) {
                    lit = NumberLiteral(t.text);
                } else {
                    lit.kind = t.kind == TokenKind::Date ? SqlLiteral::Date : SqlLiteral::Text;
                    lit.s = t.text;
                }
                t.literal = static_cast<int>(out.literals.size());
                out.literals.push_back(std::move(lit));
            }
        }
        if (t.kind == TokenKind::Op && t.text == "(") {
            ++depth;
            if (!out.tokens.empty() && (isWord(out.tokens.back(), "values") || isWord(out.tokens.back(), "in")))
                listDepth = depth;
        } else if (t.kind == TokenKind::Op && t.text == ")") {
            if (depth == listDepth) listDepth = -1;
            --depth;
        }
        shapeAt.push_back(out.shape.size());
        if (t.spaceBefore) out.shape += ' ';
        // A bound number's mark differs from a text's or a date's: the
        // translation of a comparison may depend on which it is.
        if (t.literal >= 0)
            out.shape += t.kind == TokenKind::Number ? '\x02' : '\x01';
        else
            out.shape.append(s.substr(start, i - start));
        out.tokens.push_back(std::move(t));
    }
    // A trailing ';' ends the statement and changes nothing.
    while (!out.tokens.empty() && isOp(out.tokens.back(), ";")) out.tokens.pop_back();
    return out;
}

// ---- translation -----------------------------------------------------------------

namespace {}  // namespace

std::string QuoteSqlName(const std::string& name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

std::string QuotePgName(const std::string& name) { return QuoteSqlName(rt::LCase(name)); }

const char* const kPgRowIdColumn = "jet_rowid";

std::string RowInsertStatement(Dialect dialect, const std::string& table, const std::vector<std::string>& columns,
                               size_t rows) {
    const bool pg = dialect == Dialect::Postgres;
    std::string sql = "INSERT INTO " + (pg ? QuotePgName(table) : QuoteSqlName(table));
    if (columns.empty()) return sql + " DEFAULT VALUES";
    std::string names;
    for (size_t i = 0; i < columns.size(); ++i)
        names += (i ? "," : "") + (pg ? QuotePgName(columns[i]) : QuoteSqlName(columns[i]));
    sql += " (" + names + ") VALUES ";
    size_t mark = 0;
    for (size_t r = 0; r < rows; ++r) {
        sql += r ? ",(" : "(";
        for (size_t i = 0; i < columns.size(); ++i) {
            sql += i ? "," : "";
            sql += pg ? "$" + std::to_string(++mark) : "?";
        }
        sql += ")";
    }
    return sql;
}

size_t RowsPerInsert(long parameterLimit, size_t columns) {
    // A bill's lines fit one statement many times over; a longer list of
    // rows goes in parts of this many, so that each statement stays small
    // enough to keep prepared.
    constexpr size_t kMostRows = 200;
    if (columns == 0 || parameterLimit <= 0) return 1;
    return std::max<size_t>(1, std::min(kMostRows, static_cast<size_t>(parameterLimit) / columns));
}

std::vector<int64_t> InsertInParts(size_t rows, size_t perStatement,
                                   const std::function<void(size_t, size_t, std::vector<int64_t>&)>& part) {
    std::vector<int64_t> counters;
    counters.reserve(rows);
    for (size_t first = 0; first < rows; first += perStatement) {
        const size_t before = counters.size();
        part(first, std::min(perStatement, rows - first), counters);
        // The counter grows with each row a statement adds: in its order the rows'.
        std::sort(counters.begin() + static_cast<std::ptrdiff_t>(before), counters.end());
    }
    return counters;
}

namespace {

std::string quoteNameFor(Dialect d, const std::string& name) {
    return d == Dialect::Postgres ? QuotePgName(name) : QuoteSqlName(name);
}

std::string quoteString(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + '\'';
}

// The declared type of a column: the Jet type word kept (so the recordset can
// type the field), text columns compared without regard to case, the
// autonumber types as SQLite's rowid alias.
struct TypeWord {
    std::string decl;
    bool counter = false;
    long maxLength = 0;  // TEXT(n) and its kin: the longest text the column takes, as Jet enforces it
};

bool hasTextAffinity(const std::string& u) {
    return u.find("CHAR") != std::string::npos || u.find("TEXT") != std::string::npos ||
           u.find("CLOB") != std::string::npos;
}

// "(50)": the width that Jet holds a text column to, a whole number from 1
// to the largest a Long holds; anything else is no width.
long textWidth(const std::string& size) {
    const std::string digits = size.substr(1, size.size() - 2);
    bool whole = size.size() > 2 && size.size() <= 12 &&
                 std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    long long width = whole ? std::stoll(digits) : 0;
    if (width < 1 || width > INT32_MAX)
        syntaxError("Syntax error in field definition: the width " + size + " is no width.");
    return static_cast<long>(width);
}

// The PostgreSQL type of a Jet type word: text as citext (compared without
// regard to case), Currency as NUMERIC(19,4), Yes/No and Byte as smallint.
// A Single is kept as a double, as on SQLite: the number stays as written
// (a rate 0.05 is found by Rate=0.05) and reads back as a Single.
std::string pgType(DataTypeEnum type) {
    switch (type) {
    case adBoolean:
    case adUnsignedTinyInt:
    case adSmallInt: return "SMALLINT";
    case adInteger: return "INTEGER";
    case adSingle:
    case adDouble: return "DOUBLE PRECISION";
    case adNumeric: return "NUMERIC";
    case adCurrency: return "NUMERIC(19,4)";
    case adDate: return "TIMESTAMP(0)";
    case adVarBinary:
    case adLongVarBinary: return "BYTEA";
    default: return "CITEXT";
    }
}

TypeWord mapTypeWord(const std::string& word, const std::string& size, Dialect dialect) {
    std::string u = upper(word);
    TypeWord t;
    if (dialect == Dialect::Postgres) {
        DataTypeEnum type;
        long definedSize;
        if (!JetFieldType(u, type, definedSize)) {
            // VARIANT holds any value (SQLite: no affinity); here its text. Another word is the engine's own.
            t.decl = u == "VARIANT" ? std::string("CITEXT") : u + size;
            return t;
        }
        t.counter = u == "COUNTER" || u == "AUTOINCREMENT" || u == "IDENTITY";
        t.decl = t.counter ? "INTEGER GENERATED BY DEFAULT AS IDENTITY" : pgType(type);
        if (IsTextType(type) && !size.empty()) t.maxLength = textWidth(size);
        return t;
    }
    static const char* texts[] = {"TEXT",         "VARCHAR", "CHAR", "CHARACTER", "STRING",   "NVARCHAR", "NCHAR",
                                  "ALPHANUMERIC", "MEMO",    "NOTE", "LONGTEXT",  "LONGCHAR", "NTEXT",    "GUID"};
    static const char* counters[] = {"COUNTER", "AUTOINCREMENT", "IDENTITY"};
    for (const char* c : counters)
        if (u == c) {
            t.decl = "INTEGER PRIMARY KEY AUTOINCREMENT";
            t.counter = true;
            return t;
        }
    t.decl = u + size;
    for (const char* x : texts)
        if (u == x) {
            if (!hasTextAffinity(u)) t.decl += " TEXT";  // MEMO, NOTE, GUID: keep the word, store text
            t.decl += " COLLATE NOCASE";
            if (!size.empty()) t.maxLength = textWidth(size);
            break;
        }
    return t;
}

// A name that a definition gives (a table's, a column's): never empty.
bool isNamed(const SqlToken& t) { return (t.kind == TokenKind::Name || t.kind == TokenKind::Word) && !t.text.empty(); }

bool isClauseWord(const SqlToken& t) {
    static const char* words[] = {"where", "order", "group", "having", "union", "inner", "left", "right",
                                  "join",  "on",    "set",   "limit",  "outer", "cross", "full"};
    if (t.kind != TokenKind::Word) return false;
    for (const char* w : words)
        if (iequals(t.text, w)) return true;
    return false;
}

struct TableRef {
    size_t name = 0;   // token index of the table name
    size_t alias = 0;  // token index of the alias, 0 when none
    size_t end = 0;    // first token after the reference
};

// table [AS] [alias], with leading '(' skipped
bool parseTableRef(const std::vector<SqlToken>& t, size_t i, size_t e, TableRef& r) {
    while (i < e && isOp(t[i], "(")) ++i;
    if (i >= e || (t[i].kind != TokenKind::Name && t[i].kind != TokenKind::Word)) return false;
    r.name = i++;
    r.alias = 0;
    if (i < e && isWord(t[i], "as")) ++i;
    if (i < e && (t[i].kind == TokenKind::Name || t[i].kind == TokenKind::Word) && !isClauseWord(t[i])) r.alias = i++;
    r.end = i;
    return true;
}

bool endsOperand(const SqlToken& t);

class Emitter {
public:
    Emitter(const LexedStatement& lx, const TranslateOptions& o) : toks(lx.tokens), opt(o) {
        if (opt.columnKind) collectTables();
    }

    bool pg() const { return opt.dialect == Dialect::Postgres; }
    std::string name(const std::string& n) const { return quoteNameFor(opt.dialect, n); }
    std::string nameOf(const SqlToken& t) const { return t.kind == TokenKind::Name ? name(t.text) : t.text; }
    std::string definitionTable;  // CREATE TABLE / ALTER TABLE: the table whose columns are declared
    std::vector<Translation::DeclaredColumn> declared;
    std::map<std::string, std::string> domains;  // PostgreSQL: the domains the columns defined take, by name
    std::vector<std::string> counters;           // PostgreSQL: the counter columns defined, each once
    // Per open parenthesis: whether it holds a function's arguments (PostgreSQL
    // types a value bound there as text, since a function cannot infer it).
    std::vector<bool> calls;

    // Now(), Date() or Time() at i: 1, 2 or 3; else 0.
    int clockCall(size_t i, size_t e) const {
        if (i + 2 >= e || !isOp(toks[i + 1], "(") || !isOp(toks[i + 2], ")")) return 0;
        if (i > 0 && isOp(toks[i - 1], ".")) return 0;
        static const char* names[] = {"now", "date", "time"};
        for (int k = 0; k < 3; ++k)
            if (isWord(toks[i], names[k])) return k + 1;
        return 0;
    }

    // The mark of the value just added as a slot: '?' or $n.
    // A text bound among a function's arguments is typed as text (the server cannot infer it there).
    void placeholder(bool space, bool text) {
        if (!pg()) {
            raw("?", space);
            return;
        }
        std::string mark = "$" + std::to_string(slots.size());
        if (text && !calls.empty() && calls.back()) mark += "::text";
        raw(mark, space);
    }

    // PostgreSQL: a Yes/No column standing alone as a condition (WHERE Paid,
    // NOT [Void], ... AND Paid): Jet takes a number as true when not 0.
    bool bareCondition(size_t i) const {
        if (!pg() || !opt.yesNoColumns) return false;
        const SqlToken& t = toks[i];
        if (t.kind != TokenKind::Name && t.kind != TokenKind::Word) return false;
        if (!opt.yesNoColumns->count(rt::LCase(t.text))) return false;
        if (i + 1 < toks.size() && (isOp(toks[i + 1], ".") || isOp(toks[i + 1], "("))) return false;
        size_t b = i;  // the start of a qualified name
        if (b >= 2 && isOp(toks[b - 1], ".")) b -= 2;
        if (b == 0) return false;
        const SqlToken& before = toks[b - 1];
        static const char* openers[] = {"where", "and", "or", "not", "on", "having", "when"};
        bool opens = false;
        for (const char* w : openers) opens = opens || isWord(before, w);
        if (isOp(before, "("))
            opens = !(b >= 2 && (toks[b - 2].kind == TokenKind::Word || toks[b - 2].kind == TokenKind::Name) &&
                      !isWord(toks[b - 2], "and") && !isWord(toks[b - 2], "or") && !isWord(toks[b - 2], "not") &&
                      !isWord(toks[b - 2], "where") && !isWord(toks[b - 2], "on") && !isWord(toks[b - 2], "having"));
        if (!opens) return false;
        if (i + 1 == toks.size()) return true;
        const SqlToken& after = toks[i + 1];
        static const char* closers[] = {"and", "or", "order", "group", "having", "then", "union"};
        for (const char* w : closers)
            if (isWord(after, w)) return true;
        return isOp(after, ")") || isOp(after, ";");
    }

    const std::vector<SqlToken>& toks;
    const TranslateOptions& opt;
    std::string sql;
    std::vector<Translation::Slot> slots;
    int derivedCount = 0;     // the aliases given to derived tables so far
    std::string afterSelect;  // text put right after the first SELECT [TOP n] (the rowid column)
    // The values written into a column (INSERT, UPDATE ... SET), by the index of
    // their token: the column's name, or its place when an INSERT names none.
    std::unordered_map<size_t, std::pair<std::string, int>> writes;
    std::vector<std::string> columnsWritten;  // every column markWrite was given

    void raw(std::string_view text, bool space) {
        if (text.empty()) return;
        if (!sql.empty()) {
            char last = sql.back();
            bool joins = (isWordChar(last) && isWordChar(text[0])) || (last == '\'' && text[0] == '\'') ||
                         (last == '-' && text[0] == '-') || (last == '/' && text[0] == '*');  // never a comment
            if (space || joins)
                if (last != ' ' && last != '(') sql += ' ';
        }
        sql += text;
    }

    int parameterIndex(const SqlToken& t, size_t i) const {
        if (opt.parameterNames.empty()) return -1;
        if (t.kind != TokenKind::Name && t.kind != TokenKind::Word) return -1;
        if (i > 0 && isOp(toks[i - 1], ".")) return -1;
        if (i + 1 < toks.size() && isOp(toks[i + 1], ".")) return -1;
        for (size_t k = 0; k < opt.parameterNames.size(); ++k)
            if (iequals(opt.parameterNames[k], t.text)) return static_cast<int>(k);
        return -1;
    }

    // A caller's parameter at i whose value is a number ([pQty] > 9, [pQty] IN ([Code], 3)).
    bool numberParameter(size_t i) const {
        const int p = parameterIndex(toks[i], i);
        return p >= 0 && static_cast<size_t>(p) < opt.numberParameters.size() &&
               opt.numberParameters[static_cast<size_t>(p)];
    }

    bool afterLike(size_t i) const { return i > 0 && isWord(toks[i - 1], "like"); }

    // The item [b, e) of a VALUES list, a SELECT list or a SET assignment's
    // right side is written into a column: when it is one bound value (with an
    // alias at most), the slot carries the column so the value takes its type.
    void markWrite(size_t b, size_t e, const std::string& column, int position) {
        if (!column.empty()) columnsWritten.push_back(column);
        if (b >= e) return;
        bool value = toks[b].literal >= 0 || parameterIndex(toks[b], b) >= 0;
        size_t rest = e - b - 1;
        bool alone =
            rest == 0 || (rest == 1 && toks[b + 1].kind != TokenKind::Op) || (rest == 2 && isWord(toks[b + 1], "as"));
        if (value && alone) writes[b] = {column, position};
    }

    // A plain column at k (a name, not a function's): neither called nor the qualifier of another name.
    bool plainColumn(size_t k) const {
        const SqlToken& t = toks[k];
        if (t.kind != TokenKind::Name && (t.kind != TokenKind::Word || isClauseWord(t))) return false;
        return !(k + 1 < toks.size() && (isOp(toks[k + 1], "(") || isOp(toks[k + 1], ".")));
    }

    // PostgreSQL: every table the statement names (after FROM, in a list
    // of them too, JOIN, UPDATE and INTO, in a subquery too), with its alias,
    // so that a column compared with a number is looked up in its own table.
    struct NamedTable {
        std::string table, alias;
    };
    std::vector<NamedTable> tables;

    void collectTables() {
        const size_t n = toks.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const bool from = isWord(toks[i], "from");
            if (!from && !isWord(toks[i], "join") && !isWord(toks[i], "update") && !isWord(toks[i], "into")) continue;
            for (size_t j = i + 1;;) {
                size_t k = j;
                while (k < n && isOp(toks[k], "(")) ++k;
                TableRef r;
                if ((k < n && isWord(toks[k], "select")) || !parseTableRef(toks, j, n, r)) break;
                tables.push_back({toks[r.name].text, r.alias ? toks[r.alias].text : std::string()});
                j = r.end;
                while (j < n && isOp(toks[j], ")")) ++j;
                if (!from || j >= n || !isOp(toks[j], ",")) break;
                ++j;
            }
        }
    }

    // The kind of the plain column at k ([Code], a.[Code]) in the table its
    // qualifier names, or the one table named that has it (Other when two
    // tables have it in different kinds: none is assumed).
    ColumnKind kindOf(size_t k) const {
        if (!opt.columnKind || !plainColumn(k)) return ColumnKind::Absent;
        const bool qualified = k >= 2 && isOp(toks[k - 1], ".");
        ColumnKind found = ColumnKind::Absent;
        for (const NamedTable& t : tables) {
            if (qualified && !iequals(toks[k - 2].text, t.alias) && !iequals(toks[k - 2].text, t.table)) continue;
            const ColumnKind kind = opt.columnKind(t.table, toks[k].text);
            if (kind == ColumnKind::Absent) continue;
            if (found != ColumnKind::Absent && kind != found) return ColumnKind::Other;
            found = kind;
        }
        return found;
    }

    static Counterpart counterpartOf(ColumnKind kind) {
        return kind == ColumnKind::Text      ? Counterpart::Text
               : kind == ColumnKind::Variant ? Counterpart::Variant
                                             : Counterpart::Unknown;
    }

    // Whether the operand that begins at k ends before j: nothing joins it
    // to more of an expression there (+, -, *, /, Mod...).
    bool endsBefore(size_t j) const {
        if (j >= toks.size()) return true;
        const SqlToken& t = toks[j];
        if (isWord(t, "mod")) return false;
        return !(t.kind == TokenKind::Op && (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" ||
                                             t.text == "\\" || t.text == "^" || t.text == "&" || t.text == "."));
    }

    // What the operand ending at k is, for a value compared with it: a
    // number standing alone (WHERE 10 > ..., AND -2 < ...), a caller's
    // number, or a column.
    Counterpart endingAt(size_t k) const {
        if (k >= toks.size()) return Counterpart::Unknown;
        if (numberParameter(k)) return Counterpart::Number;
        if (toks[k].kind == TokenKind::Number) {
            size_t b = k;
            if (b >= 1 && (isOp(toks[b - 1], "-") || isOp(toks[b - 1], "+"))) --b;
            return b == 0 || startsCondition(toks[b - 1]) ? Counterpart::Number : Counterpart::Unknown;
        }
        return plainColumn(k) ? counterpartOf(kindOf(k)) : Counterpart::Unknown;
    }

    // What the operand starting at k is: a number standing alone, a caller's number, a column.
    Counterpart startingAt(size_t k) const {
        if (k >= toks.size()) return Counterpart::Unknown;
        if (numberParameter(k)) return endsBefore(k + 1) ? Counterpart::Number : Counterpart::Unknown;
        size_t j = k;
        if (j + 1 < toks.size() && (isOp(toks[j], "-") || isOp(toks[j], "+"))) ++j;
        if (toks[j].kind == TokenKind::Number) return endsBefore(j + 1) ? Counterpart::Number : Counterpart::Unknown;
        if (k + 2 < toks.size() && isOp(toks[k + 1], ".")) k += 2;
        return plainColumn(k) ? counterpartOf(kindOf(k)) : Counterpart::Unknown;
    }

    // The BETWEEN that the value or column at k is an operand of (x BETWEEN k
    // AND ..., x BETWEEN ... AND k), or toks.size().
    size_t betweenAround(size_t k) const {
        if (k == 0) return toks.size();
        if (isWord(toks[k - 1], "between")) return k - 1;
        return betweenOf(toks, k - 1);
    }

    // What a BETWEEN at b tests (x [NOT] BETWEEN ...: x's end).
    Counterpart testedBy(size_t b) const {
        if (b >= 1 && isWord(toks[b - 1], "not")) --b;
        return b >= 1 ? endingAt(b - 1) : Counterpart::Unknown;
    }

    // The IN of the list whose item starts at k ([Code] IN (1.5, k), 10 IN
    // (a.[Code], k)): where the IN stands, or toks.size().
    size_t inListOf(size_t k) const {
        size_t j = k;
        while (j > 0 && !isOp(toks[j - 1], "(") &&
               (isOp(toks[j - 1], ",") || isOp(toks[j - 1], ".") || toks[j - 1].kind == TokenKind::Name ||
                toks[j - 1].kind == TokenKind::Number || toks[j - 1].kind == TokenKind::String ||
                (toks[j - 1].kind == TokenKind::Word && !isClauseWord(toks[j - 1]) && !endsOperand(toks[j - 1]))))
            --j;
        return j >= 2 && isOp(toks[j - 1], "(") && isWord(toks[j - 2], "in") ? j - 2 : toks.size();
    }

    // What an IN at k tests (x [NOT] IN (...): x's end).
    Counterpart testedByIn(size_t k) const {
        if (k >= 1 && isWord(toks[k - 1], "not")) --k;
        return k >= 1 ? endingAt(k - 1) : Counterpart::Unknown;
    }

    // For a number tested by the IN list opening at p (10 IN (...)): a
    // number when an item of the list is a number standing alone or a
    // column (10 IN ([N], 3), 10 IN ([N], [F])). Each item is then compared
    // as SQLite compares the items of such a list, as they are: a number as
    // a number, a text never equal to a number.
    Counterpart listAgainst(size_t p) const {
        if (p + 1 >= toks.size() || isWord(toks[p + 1], "select")) return Counterpart::Unknown;
        const size_t close = closeParen(p, toks.size());
        int depth = 0;
        for (size_t k = p + 1; k < close; ++k) {
            if (isOp(toks[k], "(")) ++depth;
            if (isOp(toks[k], ")")) --depth;
            if (depth > 0 || !(k == p + 1 || isOp(toks[k - 1], ","))) continue;
            if (startingAt(k) == Counterpart::Number) return Counterpart::Number;
            const size_t name = k + 2 < close && isOp(toks[k + 1], ".") ? k + 2 : k;
            if (plainColumn(name) && (name + 1 == close || isOp(toks[name + 1], ",")) &&
                kindOf(name) != ColumnKind::Absent)
                return Counterpart::Number;
        }
        return Counterpart::Unknown;
    }

    // What the value at i stands across from: a LIKE (a text), a comparison's other side
    // ([Code]=1.5, a.[Code]<>1.5, 1.5<[Code], 10>9), what a BETWEEN tests
    // or its operand, what an IN tests or its list, the tested column of
    // the IN list of values it stands in ([Code] NOT IN (1.5, 2)).
    // A VARIANT column is compared as a number where its BETWEEN's first
    // operand or its IN list's first item is a number (numberedColumn);
    // else as the text it is kept as.
    Counterpart against(size_t i) const {
        const size_t n = toks.size();
        const auto numbered = [&](Counterpart c, size_t first) {
            return c == Counterpart::Variant && startingAt(first) != Counterpart::Number ? Counterpart::Text : c;
        };
        if (afterLike(i)) return Counterpart::Text;  // a pattern is matched as a text
        if (i >= 1 && isComparison(toks[i - 1])) return i >= 2 ? endingAt(i - 2) : Counterpart::Unknown;
        if (i + 1 < n && isComparison(toks[i + 1])) return startingAt(i + 2);
        if (size_t b = betweenAround(i); b < n) return numbered(testedBy(b), b + 1);
        size_t k = i + 1;
        if (k < n && isWord(toks[k], "not")) ++k;
        if (k < n && isWord(toks[k], "between")) return startingAt(k + 1);
        if (k + 1 < n && isWord(toks[k], "in") && isOp(toks[k + 1], "(")) return listAgainst(k + 1);
        if (size_t in = inListOf(i); in < n) return numbered(testedByIn(in), in + 2);
        return Counterpart::Unknown;
    }

    // PostgreSQL keeps a VARIANT column's value as its text. Compared with a
    // number, it is the number it holds (numeric affinity, as on SQLite), and
    // a text that is no number is greater than any number; a text column in
    // the IN list of a number equals no number. The column at [i, the returned
    // end] is written so; 0 when it is not such a column.
    size_t numberedColumn(size_t i) {
        if (!pg() || !opt.columnKind) return 0;
        const size_t n = toks.size();
        if (i >= 1 && isOp(toks[i - 1], ".")) return 0;
        const size_t name = i + 2 < n && isOp(toks[i + 1], ".") ? i + 2 : i;
        if (!plainColumn(name)) return 0;
        const ColumnKind kind = kindOf(name);
        if (kind != ColumnKind::Text && kind != ColumnKind::Variant) return 0;
        const auto number = [](Counterpart c) { return c == Counterpart::Number; };
        bool inNumberList = false;
        if (size_t in = inListOf(i); in < n)
            inNumberList =
                number(testedByIn(in)) && (name + 1 == n || isOp(toks[name + 1], ",") || isOp(toks[name + 1], ")"));
        bool variant = false;
        if (kind == ColumnKind::Variant && !inNumberList) {
            size_t k = name + 1;
            variant = (k < n && isComparison(toks[k]) && number(startingAt(k + 1))) ||
                      (i >= 2 && isComparison(toks[i - 1]) && number(endingAt(i - 2)));
            if (k < n && isWord(toks[k], "not")) ++k;
            variant = variant || (k < n && isWord(toks[k], "between") && number(startingAt(k + 1))) ||
                      (k + 1 < n && isWord(toks[k], "in") && isOp(toks[k + 1], "(") && number(startingAt(k + 2)));
            if (size_t b = betweenAround(i); b < n) variant = variant || number(testedBy(b));
        }
        if (!inNumberList && !variant) return 0;
        std::string emitted = std::move(sql);
        sql.clear();
        for (size_t k = i; k <= name; ++k) token(k);
        std::string column = std::move(sql);
        sql = std::move(emitted);
        if (kind == ColumnKind::Text)
            raw("(CASE WHEN " + column + " IS NOT NULL THEN 'NaN'::float8 END)", toks[i].spaceBefore);
        else
            raw("(CASE WHEN " + column + "::text ~ '^ *[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)? *$' THEN " +
                    column + "::text::float8 WHEN " + column + " IS NOT NULL THEN 'Infinity'::float8 END)",
                toks[i].spaceBefore);
        return name;
    }

    void addSlot(size_t i, int literal, int parameter, bool likePattern) {
        Translation::Slot s;
        s.literal = literal;
        s.parameter = parameter;
        s.likePattern = likePattern;
        s.against = against(i);
        if (auto w = writes.find(i); w != writes.end()) {
            s.column = w->second.first;
            s.position = w->second.second;
        }
        slots.push_back(std::move(s));
    }

    void token(size_t i) {
        const SqlToken& t = toks[i];
        bool space = t.spaceBefore;
        if (int p = parameterIndex(t, i); p >= 0) {
            addSlot(i, -1, p, false);
            placeholder(space, false);
            return;
        }
        if (bareCondition(i)) {  // NOT binds more loosely than <>: NOT Paid<>0 is NOT (Paid<>0)
            raw(nameOf(t) + "<>0", space);
            return;
        }
        switch (t.kind) {
        case TokenKind::Word: {
            bool call = i + 1 < toks.size() && isOp(toks[i + 1], "(");
            bool member = i > 0 && isOp(toks[i - 1], ".");
            if (!member && call && IsJetFunction(t.text)) {
                std::string name = lower(t.text);
                if (name.back() == '$') name.pop_back();
                raw("jet_" + name, space);
            } else if (!member && !call && iequals(t.text, "true"))
                raw("-1", space);
            else if (!member && !call && iequals(t.text, "false"))
                raw("0", space);
            else if (!member && iequals(t.text, "mod"))
                raw(pg() ? "#%" : "%", true);  // #%: jet_mod
            else if (iequals(t.text, "distinctrow"))
                raw("DISTINCT", space);
            else if (pg() && !call && iequals(t.text, "rowid"))
                raw(kPgRowIdColumn, space);
            else if (pg() && !call && isPgReservedName(t.text))
                raw(name(t.text), space);
            else
                raw(t.text, space);
            break;
        }
        case TokenKind::Name: raw(name(t.text), space); break;
        case TokenKind::String:
        case TokenKind::Date:
        case TokenKind::Number:
            if (t.literal >= 0) {
                addSlot(i, t.literal, -1, t.kind == TokenKind::String && afterLike(i));
                if (t.kind != TokenKind::Number && pg() && slots.back().against == Counterpart::Number)
                    // A text or a date (SQLite keeps a date as its text) compared with a number
                    // standing alone (10 IN ([N], 'x'), 10 < 'x') is greater than any number.
                    raw("(CASE WHEN $" + std::to_string(slots.size()) +
                            "::text IS NOT NULL THEN 'Infinity'::float8 END)",
                        space);
                else
                    placeholder(space, t.kind == TokenKind::String);
            } else if (t.kind == TokenKind::Number) {
                raw(t.text, space);
            } else {
                raw(quoteString(t.kind == TokenKind::String && afterLike(i) ? JetLikePattern(t.text) : t.text), space);
            }
            break;
        case TokenKind::Op:
        case TokenKind::Param:
            if (t.text == "(")
                calls.push_back(i > 0 && toks[i - 1].kind == TokenKind::Word && !isClauseWord(toks[i - 1]) &&
                                !endsOperand(toks[i - 1]));
            else if (t.text == ")" && !calls.empty())
                calls.pop_back();
            raw(t.text, space && t.text != "," && t.text != ")" && t.text != ".");
            break;
        }
    }

    // Emits tokens [b, e): SELECT TOP n becomes a LIMIT at the end of its own
    // SELECT (the end of the range or the parenthesis that closes it).
    void range(size_t b, size_t e) {
        struct Pending {
            int depth;
            std::string n;
        };
        std::vector<Pending> limits;
        std::vector<int> derived;  // PostgreSQL: the depths of FROM (SELECT ...) without an alias yet
        int depth = 0;
        for (size_t i = b; i < e; ++i) {
            const SqlToken& t = toks[i];
            if (isOp(t, "(")) {
                ++depth;
                if (pg() && i > 0 && (isWord(toks[i - 1], "from") || isWord(toks[i - 1], "join")) && i + 1 < e &&
                    isWord(toks[i + 1], "select"))
                    derived.push_back(depth);
            }
            if (isOp(t, ")")) {
                if (!limits.empty() && limits.back().depth == depth) {
                    raw("LIMIT " + limits.back().n, true);
                    limits.pop_back();
                }
                if (!derived.empty() && derived.back() == depth) {
                    // The server wants a name for a derived table, Jet does not.
                    derived.pop_back();
                    token(i);
                    --depth;
                    const bool named =
                        i + 1 < e && (isWord(toks[i + 1], "as") || toks[i + 1].kind == TokenKind::Name ||
                                      (toks[i + 1].kind == TokenKind::Word && !isClauseWord(toks[i + 1])));
                    if (!named) raw("AS jet_d" + std::to_string(++derivedCount), true);
                    continue;
                }
                --depth;
            }
            if (int clock = pg() ? clockCall(i, e) : 0) {
                Translation::Slot slot;
                slot.clock = clock;
                slots.push_back(slot);
                raw("$" + std::to_string(slots.size()) + "::timestamp(0)", t.spaceBefore);
                i += 2;
                continue;
            }
            if (size_t end = numberedColumn(i)) {
                i = end;
                continue;
            }
            if (isWord(t, "select")) {
                token(i);
                size_t j = i + 1;
                while (j < e &&
                       (isWord(toks[j], "distinct") || isWord(toks[j], "distinctrow") || isWord(toks[j], "all")))
                    token(j++);
                if (j + 1 < e && isWord(toks[j], "top") && toks[j + 1].kind == TokenKind::Number) {
                    if (j + 2 < e && isWord(toks[j + 2], "percent"))
                        syntaxError("SELECT TOP n PERCENT is not supported.");
                    limits.push_back({depth, toks[j + 1].text});
                    j += 2;
                }
                i = j - 1;
                if (depth == 0 && !afterSelect.empty()) {
                    raw(afterSelect, true);
                    afterSelect.clear();
                }
                continue;
            }
            token(i);
        }
        while (!limits.empty()) {
            raw("LIMIT " + limits.back().n, true);
            limits.pop_back();
        }
    }

    size_t closeParen(size_t open, size_t e) const {
        int depth = 0;
        for (size_t i = open; i < e; ++i) {
            if (isOp(toks[i], "(")) ++depth;
            if (isOp(toks[i], ")") && --depth == 0) return i;
        }
        syntaxError("Syntax error: missing ')'.");
    }

    // A column definition of CREATE TABLE / ALTER TABLE ... ADD.
    void columnDefinition(size_t b, size_t e) {
        static const char* constraints[] = {"constraint", "primary", "unique", "foreign", "check"};
        for (const char* c : constraints)
            if (isWord(toks[b], c)) {
                range(b, e);
                return;
            }
        if (!isNamed(toks[b])) syntaxError("Syntax error in field definition.");
        raw(name(toks[b].text), toks[b].spaceBefore);
        size_t i = b + 1;
        if (i >= e) syntaxError("Syntax error in field definition.");
        if (toks[i].kind != TokenKind::Word) syntaxError("Syntax error in field definition.");
        std::string word = toks[i].text;
        std::string size;
        ++i;
        if (i < e && isOp(toks[i], "(")) {
            size_t c = closeParen(i, e);
            for (size_t k = i; k <= c; ++k) size += toks[k].text;
            i = c + 1;
        }
        TypeWord tw = mapTypeWord(word, size, opt.dialect);
        DataTypeEnum type;
        long definedSize;
        const bool jet = JetFieldType(upper(word), type, definedSize);  // the column's Jet type, when it has one
        raw(pg() ? pgColumnType(tw, jet && type == adUnsignedTinyInt, toks[b].text) : tw.decl, true);
        if (!definitionTable.empty()) declared.push_back({definitionTable, toks[b].text, upper(word) + size});
        bool keyed = false;  // the definition makes the column a key of its own
        for (; i < e; ++i) {
            if (!pg() && tw.counter && isWord(toks[i], "primary") && i + 1 < e && isWord(toks[i + 1], "key")) {
                ++i;
                continue;
            }
            keyed = keyed || isWord(toks[i], "primary") || isWord(toks[i], "unique");
            token(i);
        }
        // PostgreSQL: a counter holds each number once, as SQLite's (the
        // table's key there), and its numbering follows a number given to a
        // row (jet_counter_follows) as Jet's and SQLite's do.
        if (pg() && tw.counter) {
            if (!keyed) raw("UNIQUE", true);
            if (!definitionTable.empty()) counters.push_back(toks[b].text);
        }
        // Jet refuses a text longer than the column's width and a number
        // beyond the column's type; SQLite would keep either (PostgreSQL: a
        // text's width and a Byte's range the column's domain checks).
        if (pg() && jet && type == adCurrency)
            // The same amounts as on SQLite, so that a database moves between the engines whole.
            raw("CONSTRAINT " + QuoteSqlName("jet_amount_" + toks[b].text) + " CHECK (abs(" + name(toks[b].text) +
                    ")<=" + std::to_string(static_cast<long long>(kExactAmountLimit)) + ")",
                true);
        else if (!pg() && !tw.counter && JetFieldType(tw.decl, type, definedSize))
            raw(ColumnCheck(toks[b].text, type, tw.maxLength), true);
    }

    // PostgreSQL: the statements that make the numbering of the counter
    // columns defined follow the numbers given to rows (each after the
    // statement defining its column).
    void counterTriggers(std::vector<std::string>& statements) {
        for (const std::string& column : counters)
            statements.push_back("CREATE TRIGGER " + name("jet_counter_" + column) + " AFTER INSERT OR UPDATE OF " +
                                 name(column) + " ON " + name(definitionTable) +
                                 " FOR EACH ROW EXECUTE FUNCTION jet_counter_follows(" +
                                 quoteString(rt::LCase(column)) + ")");
        counters.clear();
    }

    // PostgreSQL: the type of a text column that Jet holds to a width, and
    // of a Byte column, is a domain carrying that check, named as the failure
    // is reported (jet_width_<n>_<column>, jet_byte_<column>), so that a
    // refused value names its column. The server plans a table's CHECK
    // constraints again at every write of a row; a domain's check it keeps
    // planned for the session and runs only on the values a statement writes.
    // A Currency column keeps its CHECK: over a domain, the server would give
    // a UNION or CASE of two amount columns as a NUMERIC without its scale,
    // which reads back as a Double.
    std::string pgColumnType(const TypeWord& tw, bool byte, const std::string& column) {
        std::string domain, check;
        if (tw.maxLength > 0) {
            domain = "jet_width_" + std::to_string(tw.maxLength) + "_" + column;
            check = "char_length(VALUE)<=" + std::to_string(tw.maxLength);
        } else if (byte) {
            domain = "jet_byte_" + column;
            check = "VALUE BETWEEN 0 AND 255";
        } else {
            return tw.decl;
        }
        const std::string quoted = QuoteSqlName(domain);
        domains.emplace(domain, "CREATE DOMAIN " + quoted + " AS " + tw.decl + " CHECK (" + check + ")");
        return quoted;
    }

    // One statement that makes the domains the definition's columns need,
    // each unless the database has it: a till or tolbase-mkdb making the same
    // one at the same moment is no failure (the server makes the second wait
    // for the first, then refuses it as a duplicate). In the order of their
    // names, so that two definitions never wait on each other.
    std::string domainStatement() const {
        if (domains.empty()) return "";
        std::string body;
        for (const auto& [domain, create] : domains)
            body += "BEGIN " + create + "; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END; ";
        std::string tag = "$jet$";  // a quote no column name inside can close
        for (int k = 1; body.find(tag) != std::string::npos; ++k) tag = "$jet" + std::to_string(k) + "$";
        return "DO " + tag + "BEGIN " + body + "END" + tag;
    }

    // The assignments of UPDATE ... SET: their targets lose the table
    // qualifier, since SQLite names the updated table's columns bare.
    void setList(size_t b, size_t e) {
        std::vector<std::pair<size_t, size_t>> sets;
        splitItems(b, e, sets);
        bool first = true;
        for (auto [s, en] : sets) {
            if (!first) raw(",", false);
            first = false;
            size_t eq = s;
            while (eq < en && !isOp(toks[eq], "=")) ++eq;
            if (eq == s || eq >= en) syntaxError("Syntax error in UPDATE statement.");
            size_t col = eq - 1;
            raw(nameOf(toks[col]), true);
            markWrite(eq + 1, en, toks[col].text, -1);
            range(eq, en);
        }
    }

    void splitItems(size_t b, size_t e, std::vector<std::pair<size_t, size_t>>& items) const {
        int depth = 0;
        size_t s = b;
        for (size_t i = b; i < e; ++i) {
            if (isOp(toks[i], "(")) ++depth;
            if (isOp(toks[i], ")")) --depth;
            if (depth == 0 && isOp(toks[i], ",")) {
                items.push_back({s, i});
                s = i + 1;
            }
        }
        if (s < e) items.push_back({s, e});
    }
};

std::string refText(const Emitter& em, const TableRef& r) {
    const auto& t = em.toks;
    std::string s = em.nameOf(t[r.name]);
    if (r.alias) s += " AS " + em.nameOf(t[r.alias]);
    return s;
}

size_t findTop(const std::vector<SqlToken>& t, size_t b, size_t e, const char* word) {
    int depth = 0;
    for (size_t i = b; i < e; ++i) {
        if (isOp(t[i], "(")) ++depth;
        if (isOp(t[i], ")")) --depth;
        if (depth == 0 && isWord(t[i], word)) return i;
    }
    return e;
}

// A query whose rows are groups, not the rows of its table: DISTINCT, GROUP
// BY, HAVING, UNION, or an aggregate function called outside a subquery
// (SELECT Count(1) FROM t). Such a row has no identity of its own to select.
bool selectsGroups(const std::vector<SqlToken>& t, size_t e) {
    static const char* const aggregates[] = {"count", "sum",   "avg",    "min", "max", "first",
                                             "last",  "stdev", "stdevp", "var", "varp"};
    if (e > 1 && (isWord(t[1], "distinct") || isWord(t[1], "distinctrow"))) return true;
    if (findTop(t, 0, e, "group") != e || findTop(t, 0, e, "having") != e || findTop(t, 0, e, "union") != e)
        return true;
    int subqueries = 0;        // depth inside parentheses that open a SELECT
    std::vector<bool> opened;  // for each open parenthesis: whether it opened a subquery
    for (size_t i = 0; i < e; ++i) {
        if (isOp(t[i], "(")) {
            const bool sub = i + 1 < e && isWord(t[i + 1], "select");
            opened.push_back(sub);
            subqueries += sub;
        } else if (isOp(t[i], ")") && !opened.empty()) {
            subqueries -= opened.back();
            opened.pop_back();
        } else if (subqueries == 0 && t[i].kind == TokenKind::Word && i + 1 < e && isOp(t[i + 1], "(")) {
            for (const char* a : aggregates)
                if (iequals(t[i].text, a)) return true;
        }
    }
    return false;
}

// UPDATE with a join: the first table is the one written; returns its name.
std::string translateUpdateJoin(Emitter& em, size_t setAt, size_t e) {
    const auto& t = em.toks;
    TableRef target;
    if (!parseTableRef(t, 1, setAt, target)) syntaxError("Syntax error in UPDATE statement.");
    std::vector<TableRef> others;
    std::vector<std::pair<size_t, size_t>> conditions;
    size_t i = target.end;
    while (i < setAt) {
        if (isOp(t[i], ")")) {
            ++i;
            continue;
        }
        if (isOp(t[i], ",")) {
            TableRef r;
            if (!parseTableRef(t, i + 1, setAt, r)) syntaxError("Syntax error in UPDATE statement.");
            others.push_back(r);
            i = r.end;
            continue;
        }
        if (isWord(t[i], "inner") && i + 1 < setAt && isWord(t[i + 1], "join")) {
            TableRef r;
            if (!parseTableRef(t, i + 2, setAt, r)) syntaxError("Syntax error in JOIN operation.");
            others.push_back(r);
            i = r.end;
            if (i >= setAt || !isWord(t[i], "on")) syntaxError("Syntax error in JOIN operation.");
            size_t c = ++i;
            int depth = 0;
            while (i < setAt) {
                if (isOp(t[i], "(")) ++depth;
                if (isOp(t[i], ")")) {
                    if (depth == 0) break;
                    --depth;
                }
                if (depth == 0 && (isWord(t[i], "inner") || isWord(t[i], "left") || isWord(t[i], "right"))) break;
                ++i;
            }
            conditions.push_back({c, i});
            continue;
        }
        if (isWord(t[i], "left") || isWord(t[i], "right"))
            syntaxError("An outer join in an UPDATE statement is not supported.");
        syntaxError("Syntax error in UPDATE statement.");
    }
    if (others.empty()) syntaxError("Syntax error in UPDATE statement.");
    size_t whereAt = findTop(t, setAt, e, "where");

    em.raw("UPDATE " + refText(em, target) + " SET", false);
    em.setList(setAt + 1, whereAt);
    em.raw("FROM", true);
    for (size_t k = 0; k < others.size(); ++k) em.raw((k ? ", " : "") + refText(em, others[k]), k == 0);
    bool hasWhere = false;
    auto clause = [&](size_t b, size_t en) {
        em.raw(hasWhere ? "AND (" : "WHERE (", true);
        hasWhere = true;
        em.range(b, en);
        em.raw(")", false);
    };
    for (auto [b, en] : conditions) clause(b, en);
    if (whereAt < e) clause(whereAt + 1, e);
    return t[target.name].text;
}

// INSERT INTO t [(c1, c2...)] VALUES (v1, v2...) or ... SELECT v1, v2... FROM:
// each value given as one literal (or parameter) is written into its column,
// named or (with no column list) by place.
void markInsertValues(Emitter& em, Translation& tr) {
    const auto& t = em.toks;
    const size_t e = t.size();
    if (e < 4 || !isWord(t[1], "into") || (t[2].kind != TokenKind::Name && t[2].kind != TokenKind::Word)) return;
    size_t i = 3;
    std::vector<std::string> columns;
    bool named = isOp(t[i], "(");
    if (named) {
        size_t close = em.closeParen(i, e);
        std::vector<std::pair<size_t, size_t>> items;
        em.splitItems(i + 1, close, items);
        for (auto [b, en] : items) {
            const SqlToken& name = t[en - 1];  // c or t.c
            if (name.kind != TokenKind::Name && name.kind != TokenKind::Word) return;
            columns.push_back(name.text);
        }
        i = close + 1;
    }
    std::vector<std::pair<size_t, size_t>> values;
    if (i + 1 < e && isWord(t[i], "values") && isOp(t[i + 1], "(")) {
        em.splitItems(i + 2, em.closeParen(i + 1, e), values);
    } else if (i < e && isWord(t[i], "select") && findTop(t, i, e, "union") == e) {
        size_t j = i + 1;
        while (j < e && (isWord(t[j], "distinct") || isWord(t[j], "distinctrow") || isWord(t[j], "all"))) ++j;
        if (j + 1 < e && isWord(t[j], "top")) j += 2;
        em.splitItems(j, findTop(t, j, e, "from"), values);
    } else {
        return;
    }
    if (named && values.size() != columns.size()) return;  // the engine reports the mismatch
    tr.writeTable = t[2].text;
    for (size_t k = 0; k < values.size(); ++k)
        em.markWrite(values[k].first, values[k].second, named ? columns[k] : std::string(),
                     named ? -1 : static_cast<int>(k));
}

// PostgreSQL: an INSERT without a column list fills the table's columns by
// place, the hidden identity among them (a copy of a row carrying its
// jet_rowid along). It names the table's columns instead, and a lone * over
// one table selects that table's columns. False when it cannot say how many
// values there are (the statement then goes as written).
bool insertNamingColumns(Emitter& em) {
    const auto& t = em.toks;
    const size_t e = t.size();
    if (!em.opt.tableColumns || e < 5 || !isWord(t[1], "into") || !isNamed(t[2])) return false;
    if (!isWord(t[3], "select") && !isWord(t[3], "values")) return false;
    const std::vector<std::string> target = em.opt.tableColumns(t[2].text);
    if (target.empty()) return false;
    size_t count = 0, star = e;
    std::string expanded;
    if (isWord(t[3], "values")) {
        if (!isOp(t[4], "(")) return false;
        std::vector<std::pair<size_t, size_t>> items;
        em.splitItems(5, em.closeParen(4, e), items);
        count = items.size();
    } else {
        if (findTop(t, 3, e, "union") != e) return false;
        size_t j = 4;
        while (j < e && (isWord(t[j], "distinct") || isWord(t[j], "distinctrow") || isWord(t[j], "all"))) ++j;
        if (j < e && isWord(t[j], "top")) return false;
        size_t fromAt = findTop(t, j, e, "from");
        if (fromAt == j + 1 && isOp(t[j], "*")) {
            TableRef ref;
            if (fromAt + 1 >= e || isOp(t[fromAt + 1], "(") || !parseTableRef(t, fromAt + 1, e, ref)) return false;
            size_t after = ref.end;
            if (after < e && !isWord(t[after], "where") && !isWord(t[after], "order") && !isWord(t[after], "group") &&
                !isWord(t[after], "having"))
                return false;
            const std::vector<std::string> source = em.opt.tableColumns(t[ref.name].text);
            if (source.empty()) return false;
            const std::string qualifier = em.nameOf(t[ref.alias ? ref.alias : ref.name]) + ".";
            for (size_t k = 0; k < source.size(); ++k) expanded += (k ? ", " : "") + qualifier + em.name(source[k]);
            star = j;
            count = source.size();
        } else {
            std::vector<std::pair<size_t, size_t>> items;
            em.splitItems(j, fromAt, items);
            for (auto [b, en] : items)
                if (isOp(t[en - 1], "*")) return false;  // t.*: as many as that table has
            count = items.size();
        }
    }
    if (count == 0 || count > target.size()) return false;  // the server reports the mismatch
    std::string names;
    for (size_t k = 0; k < count; ++k) names += (k ? ", " : "") + em.name(target[k]);
    em.range(0, 3);
    em.raw("(" + names + ")", true);
    if (star < e) {
        em.range(3, star);
        em.raw(expanded, true);
        em.range(star + 1, e);
    } else {
        em.range(3, e);
    }
    return true;
}

// Jet's & joins texts, Null counting as the empty text, and binds more
// loosely than + - * /. Each chain a & b & c becomes jet_concat(a, b, c),
// its operands reaching to the nearest comparison, comma, AND/OR or clause word.
bool endsOperand(const SqlToken& t) {
    static const char* words[] = {"and",         "or",    "not",  "like", "between", "is",   "in",    "select",
                                  "from",        "where", "as",   "by",   "having",  "on",   "set",   "values",
                                  "then",        "else",  "when", "case", "end",     "into", "union", "distinct",
                                  "distinctrow", "all",   "top",  "asc",  "desc",    "join", "limit", "escape"};
    if (t.kind == TokenKind::Op) return t.text == "," || t.text == ";" || isComparison(t);
    if (t.kind != TokenKind::Word) return false;
    for (const char* w : words)
        if (iequals(t.text, w)) return true;
    return false;
}

// asText (PostgreSQL): each operand becomes jet_cstr(operand), so that a
// number joins as CStr writes it and the server's concatenation takes texts.
void rewriteConcatenation(std::vector<SqlToken>& t, bool asText) {
    for (;;) {
        size_t amp = 0;
        while (amp < t.size() && !isOp(t[amp], "&")) ++amp;
        if (amp == t.size()) return;
        // the first operand, backwards from the &
        size_t left = amp;
        int depth = 0;
        while (left > 0) {
            const SqlToken& x = t[left - 1];
            if (isOp(x, ")"))
                ++depth;
            else if (isOp(x, "(")) {
                if (depth == 0) break;
                --depth;
            } else if (depth == 0 && endsOperand(x)) {
                if (isWord(x, "top")) ++left;  // SELECT TOP n: the count is no operand
                break;
            }
            --left;
        }
        // the chain's operands, forwards
        size_t right = amp;
        for (;;) {
            t[right] = SqlToken{TokenKind::Op, ",", false, -1};
            size_t i = right + 1;
            depth = 0;
            while (i < t.size()) {
                const SqlToken& x = t[i];
                if (isOp(x, "("))
                    ++depth;
                else if (isOp(x, ")")) {
                    if (depth == 0) break;
                    --depth;
                } else if (depth == 0 && (endsOperand(x) || isOp(x, "&")))
                    break;
                ++i;
            }
            if (i < t.size() && isOp(t[i], "&")) {
                right = i;
                continue;
            }
            right = i;
            break;
        }
        if (left >= amp || right == amp + 1) syntaxError("Syntax error in query expression: '&' without an operand.");
        if (asText) {
            // From the back, so that the places still to wrap stay where they are.
            std::vector<size_t> starts{left};
            for (size_t i = left, d = 0; i < right; ++i) {
                if (isOp(t[i], "("))
                    ++d;
                else if (isOp(t[i], ")"))
                    --d;
                else if (d == 0 && i > left && isOp(t[i], ","))
                    starts.push_back(i + 1);
            }
            size_t end = right;
            for (size_t k = starts.size(); k-- > 0;) {
                t.insert(t.begin() + static_cast<long>(end), SqlToken{TokenKind::Op, ")", false, -1});
                t.insert(t.begin() + static_cast<long>(starts[k]), SqlToken{TokenKind::Op, "(", false, -1});
                t.insert(t.begin() + static_cast<long>(starts[k]), SqlToken{TokenKind::Word, "jet_cstr", false, -1});
                right += 3;
                end = starts[k] - 1;  // the comma before this operand
            }
        }
        t.insert(t.begin() + static_cast<long>(right), SqlToken{TokenKind::Op, ")", false, -1});
        bool space = t[left].spaceBefore;
        t[left].spaceBefore = false;
        t.insert(t.begin() + static_cast<long>(left), SqlToken{TokenKind::Op, "(", false, -1});
        t.insert(t.begin() + static_cast<long>(left), SqlToken{TokenKind::Word, "jet_concat", space, -1});
    }
}

}  // namespace

Translation TranslateJet(const LexedStatement& source, const TranslateOptions& options) {
    Translation tr;
    LexedStatement concatenated;
    bool hasConcat =
        std::any_of(source.tokens.begin(), source.tokens.end(), [](const SqlToken& x) { return isOp(x, "&"); });
    if (hasConcat) {
        concatenated.tokens = source.tokens;
        rewriteConcatenation(concatenated.tokens, options.dialect == Dialect::Postgres);
    }
    const LexedStatement& lexed = hasConcat ? concatenated : source;
    const auto& t = lexed.tokens;
    const size_t e = t.size();
    Emitter em(lexed, options);
    if (e == 0) syntaxError("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.");

    auto finish = [&]() {
        tr.statements.push_back(std::move(em.sql));
        em.sql.clear();
    };

    if (isWord(t[0], "select")) {
        tr.kind = StatementKind::Query;
        size_t fromAt = findTop(t, 0, e, "from");
        for (size_t i = findTop(t, 1, fromAt, "as"); i + 1 < fromAt; i = findTop(t, i + 1, fromAt, "as"))
            if (isNamed(t[i + 1])) tr.aliases.push_back(t[i + 1].text);
        // A column the select list names bare ([Item Number], q.NoBukti) is spelled there too.
        const size_t listEnd = findTop(t, 0, fromAt, "into");
        int depth = 0;
        for (size_t i = 1; i < listEnd; ++i) {
            if (isOp(t[i], "(")) ++depth;
            if (isOp(t[i], ")")) --depth;
            const bool ends = i + 1 == listEnd || isOp(t[i + 1], ",");
            if (depth == 0 && ends && isNamed(t[i])) tr.aliases.push_back(t[i].text);
        }
        size_t intoAt = findTop(t, 0, fromAt, "into");
        if (intoAt < fromAt) {
            if (intoAt + 1 >= fromAt || !isNamed(t[intoAt + 1])) syntaxError("Syntax error in SELECT INTO statement.");
            tr.kind = StatementKind::SelectInto;
            tr.intoTable = t[intoAt + 1].text;
            em.range(0, intoAt);
            em.range(intoAt + 2, e);
            finish();
            tr.slots = std::move(em.slots);
            return tr;
        }
        // A query over one table (no join, no list of tables) can be updatable.
        TableRef ref;
        bool single = false;
        if (fromAt < e && parseTableRef(t, fromAt + 1, e, ref) && !isOp(t[fromAt + 1], "(")) {
            size_t after = ref.end;
            single = after == e || isWord(t[after], "where") || isWord(t[after], "order") ||
                     isWord(t[after], "group") || isWord(t[after], "having");
            if (single) tr.baseTable = t[ref.name].text;
        }
        if (options.withRowId && single && !selectsGroups(t, e)) {
            size_t tok = ref.alias ? ref.alias : ref.name;
            em.afterSelect = em.nameOf(t[tok]) + (em.pg() ? std::string(".") + kPgRowIdColumn + "," : ".rowid,");
            em.range(0, e);
            tr.withRowId = true;
        } else {
            em.range(0, e);
        }
        finish();
    } else if (isWord(t[0], "delete")) {
        tr.kind = StatementKind::Action;
        size_t fromAt = findTop(t, 0, e, "from");
        if (fromAt == e) syntaxError("Syntax error in DELETE statement.");
        em.raw("DELETE FROM", false);
        TableRef ref;
        if (!parseTableRef(t, fromAt + 1, e, ref)) syntaxError("Syntax error in DELETE statement.");
        tr.writeTable = t[ref.name].text;
        em.raw(refText(em, ref), true);
        em.range(ref.end, e);
        finish();
    } else if (isWord(t[0], "update")) {
        tr.kind = StatementKind::Action;
        size_t setAt = findTop(t, 0, e, "set");
        if (setAt == e) syntaxError("Syntax error in UPDATE statement.");
        bool multi = false;
        for (size_t i = 1; i < setAt; ++i)
            if (isWord(t[i], "join") || isOp(t[i], ",")) multi = true;
        if (multi) {
            tr.writeTable = translateUpdateJoin(em, setAt, e);
        } else {
            TableRef ref;
            if (!parseTableRef(t, 1, setAt, ref)) syntaxError("Syntax error in UPDATE statement.");
            tr.writeTable = t[ref.name].text;
            em.raw("UPDATE " + refText(em, ref), false);
            em.range(ref.end, setAt + 1);
            size_t whereAt = findTop(t, setAt, e, "where");
            em.setList(setAt + 1, whereAt);
            em.range(whereAt, e);
        }
        finish();
    } else if (isWord(t[0], "insert")) {
        tr.kind = StatementKind::Action;
        markInsertValues(em, tr);
        if (!em.pg() || !insertNamingColumns(em)) em.range(0, e);
        finish();
    } else if (isWord(t[0], "create") && e > 2 && isWord(t[1], "table")) {
        tr.kind = StatementKind::Definition;
        // CREATE TABLE name ( column definitions )
        size_t open = 3;
        if (open >= e || !isNamed(t[2]) || !isOp(t[open], "(")) syntaxError("Syntax error in CREATE TABLE statement.");
        size_t close = em.closeParen(open, e);
        em.raw("CREATE TABLE", false);
        em.token(2);
        em.raw("(", false);
        em.definitionTable = t[2].text;
        std::vector<std::pair<size_t, size_t>> items;
        em.splitItems(open + 1, close, items);
        for (size_t k = 0; k < items.size(); ++k) {
            if (k) em.raw(",", false);
            em.columnDefinition(items[k].first, items[k].second);
        }
        // The row identity an updatable recordset writes back to; SELECT * leaves it out.
        if (em.pg())
            em.raw(std::string(", ") + kPgRowIdColumn + " BIGINT GENERATED BY DEFAULT AS IDENTITY UNIQUE", false);
        em.raw(")", false);
        em.range(close + 1, e);
        finish();
        em.counterTriggers(tr.statements);
    } else if (isWord(t[0], "alter") && e > 3 && isWord(t[1], "table")) {
        tr.kind = StatementKind::Definition;
        if (!isNamed(t[2])) syntaxError("Syntax error in ALTER TABLE statement.");
        std::string head = "ALTER TABLE " + em.nameOf(t[2]);
        em.definitionTable = t[2].text;
        size_t i = 3;
        if (isWord(t[i], "add")) {
            ++i;
            if (i < e && isWord(t[i], "column")) ++i;
            if (i < e && isWord(t[i], "constraint")) syntaxError("ALTER TABLE ... ADD CONSTRAINT is not supported.");
            std::vector<std::pair<size_t, size_t>> items;
            em.splitItems(i, e, items);
            if (items.empty()) syntaxError("Syntax error in ALTER TABLE statement: no field to add.");
            for (auto [b, en] : items) {
                em.raw(head + " ADD COLUMN", false);
                em.columnDefinition(b, en);
                finish();
                em.counterTriggers(tr.statements);
            }
        } else if (isWord(t[i], "drop")) {
            ++i;
            if (i < e && isWord(t[i], "column")) ++i;
            em.raw(head + " DROP COLUMN", false);
            em.range(i, e);
            finish();
        } else {
            syntaxError("Syntax error in ALTER TABLE statement.");
        }
    } else if (isWord(t[0], "drop") && e > 3 && isWord(t[1], "index")) {
        tr.kind = StatementKind::Definition;
        size_t on = findTop(t, 0, e, "on");  // Jet names the table: DROP INDEX i ON t
        em.range(0, on);
        finish();
    } else if (isWord(t[0], "create") || isWord(t[0], "drop")) {
        tr.kind = StatementKind::Definition;
        if (isWord(t[0], "drop") && e > 2 && isWord(t[1], "table") && isNamed(t[2])) tr.droppedTable = t[2].text;
        size_t with = findTop(t, 0, e, "with");  // CREATE INDEX ... WITH PRIMARY / IGNORE NULL
        if (!(e > 1 && isWord(t[1], "view")))
            em.range(0, with);
        else
            em.range(0, e);
        finish();
    } else {
        tr.kind = StatementKind::Action;
        em.range(0, e);
        finish();
    }
    tr.slots = std::move(em.slots);
    tr.declared = std::move(em.declared);
    tr.domains = em.domainStatement();
    tr.writeColumns = std::move(em.columnsWritten);
    return tr;
}

namespace {

std::string JetInline(std::string_view jet, Dialect dialect) {
    LexedStatement lx = LexJet(jet, false);
    TranslateOptions options;
    options.dialect = dialect;
    Translation tr = TranslateJet(lx, options);
    std::string r;
    if (tr.kind == StatementKind::SelectInto)
        return "SELECT INTO " + QuoteSqlName(tr.intoTable) + ": " + tr.statements[0];
    for (size_t i = 0; i < tr.statements.size(); ++i) {
        if (i) r += "; ";
        r += tr.statements[i];
    }
    return r;
}

}  // namespace

std::string JetToSqlite(std::string_view jet) { return JetInline(jet, Dialect::Sqlite); }

std::string JetToPostgres(std::string_view jet) { return JetInline(jet, Dialect::Postgres); }

}  // namespace ado
