#include "pos/shell/settings/SysVar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/modGlobal.h"

namespace SysVar {
namespace {

std::vector<std::string> SplitTokens(const std::string& pattern) {
    std::vector<std::string> tokens;
    if (pattern.empty()) return tokens;
    size_t start = 0;
    for (;;) {
        const size_t tilde = pattern.find('~', start);
        tokens.push_back(pattern.substr(start, tilde == std::string::npos ? std::string::npos : tilde - start));
        if (tilde == std::string::npos) return tokens;
        start = tilde + 1;
    }
}

std::string ZeroPadded(long long value, size_t width) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string TwoDigits(int value) { return ZeroPadded(value, 2); }

std::string RomanMonth(int month) {
    static const char* const names[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

bool IsDatePart(const std::string& body) { return body == "DD" || body == "MM" || body == "YY"; }

// Today's value of a date part as the restart rule compares it; -1 for a
// part that is none of the three.
int TodayPart(const std::string& part, const rt::DateTime& today) {
    if (part == "MM") return today.Month();
    if (part == "DD") return today.Day();
    if (part == "YY") return today.Year() - 2000;
    return -1;
}

// The counter's value: the whole part of the body's leading number (as Val
// reads it), 0 when it begins with none; read digit by digit, so a counter
// of more digits than a double holds keeps every one. A counter past the
// range of its value, or one that cannot advance, raises Overflow.
long long CounterValue(const std::string& body) {
    rt::detail::Decimal d;
    if (!rt::detail::ValText(body, d)) return 0;
    d.digits.resize(static_cast<size_t>(std::clamp(d.exponent, 0, static_cast<int>(d.digits.size()))));
    int64_t value = 0;
    if (!rt::detail::ToScaledInt(d, 0, value) || value == INT64_MAX) rt::Raise(rt::errOverflow);
    return value;
}

std::string Join(const std::vector<std::string>& tokens) {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i) out += '~';
        out += tokens[i];
    }
    return out;
}

// Runs work on the pattern's row as one transaction that holds the row from
// the first statement on: the row is touched before it is read, so a second
// till waits until the first has stored its advance. Inside the caller's
// transaction that one holds the row and undoes the work when it fails: no
// savepoint of its own, which on the server would send what waits to be
// written in a round trip of its own.
template <class F>
auto OnLockedPattern(ado::Connection& conn, const std::string& name, F&& work) {
    auto locked = [&] {
        // Touched and read in one exchange with the server.
        const std::vector<ado::RecordsetPtr> read =
            conn.ExecuteBatch({"update [system variabel] set VarValue=VarValue where VarName=" + tol::SqlQuote(name),
                               tol::SysVar::ReadVarSql(name)});
        return work(tol::SysVar::VarValue(*read[1]));
    };
    if (conn.TransactionLevel() > 0) return locked();
    return ado::InTransaction(conn, locked);
}

ado::Connection& Shared() {
    if (!gAdoConnection) throw ado::Error(3704, "Operation is not allowed when the object is closed.");
    return *gAdoConnection;
}

}  // namespace

NumberingWalk WalkPattern(const std::string& pattern, const rt::DateTime& today) {
    NumberingWalk walk;
    std::vector<std::string> tokens = SplitTokens(pattern);
    bool counterSeen = false;
    std::string watched;    // the date part of the last "#" token, "" after a roman month
    size_t counterPos = 0;  // where the counter's digits start in the number
    size_t counterWidth = 0;
    size_t counterToken = 0;  // the counter's token in the pattern
    for (size_t i = 0; i < tokens.size(); ++i) {
        std::string& token = tokens[i];
        if (token.empty()) continue;
        const char kind = token[0];
        const std::string body = token.substr(1);
        switch (kind) {
        case '!':
        case '@': walk.number += body; break;
        case '#':
            if (body == "DD")
                walk.number += TwoDigits(today.Day());
            else if (body == "MM")
                walk.number += TwoDigits(today.Month());
            else if (body == "YY")
                walk.number += TwoDigits(today.Year() % 100);
            else
                walk.number += RomanMonth(today.Month());
            watched = IsDatePart(body) ? body : std::string();
            break;
        case '$': {
            const long long value = CounterValue(body);
            counterPos = walk.number.size();
            counterWidth = body.size();
            counterToken = i;
            counterSeen = true;
            walk.number += ZeroPadded(value, counterWidth);
            token = "$" + ZeroPadded(value + 1, counterWidth);
            break;
        }
        case '?': {
            if (!counterSeen || watched.empty()) {
                token.clear();  // not in effect: an empty token in its place
                break;
            }
            const std::string part = body.substr(0, 2);
            const int now = TodayPart(part, today);
            if (now < 0 || static_cast<long long>(rt::Val(body.substr(part.size()))) == now) break;
            walk.number.replace(counterPos, counterWidth, ZeroPadded(1, counterWidth));
            walk.restarted = true;
            token = "?" + part + TwoDigits(now);
            break;
        }
        default: break;
        }
    }
    if (walk.restarted) tokens[counterToken] = "$" + ZeroPadded(1, counterWidth);
    walk.advanced = Join(tokens);
    return walk;
}

std::string ReadVar(const std::string& name) {
    std::string value;
    modSQL::SQLINTO("select VarValue from [system variabel] where [varName]=" + tol::SqlQuote(name), {{0, value}});
    return value;
}

std::string GetVar(const std::string& name) { return ReadVar(name); }

void SetVar(const std::string& name, const std::string& value) { tol::SysVar::SetVar(name, value, Shared()); }

void UpdateVar(const std::string& name, const std::string& value) { tol::SysVar::UpdateVar(name, value, Shared()); }

std::string FormatNumbering(const std::string& name) { return WalkPattern(ReadVar(name), rt::Date()).number; }

void AdvanceNumbering(const std::string& name) {
    OnLockedPattern(Shared(), name, [&](const std::string& pattern) {
        StoreAdvanced(name, WalkPattern(pattern, rt::Date()).advanced);
        return 0;
    });
}

std::string HeldPattern(const std::string& name) {
    return OnLockedPattern(Shared(), name, [](const std::string& pattern) { return pattern; });
}

void StoreAdvanced(const std::string& name, const std::string& advanced) {
    // Nothing waits for the answer: on the server it goes with the next statement or the commit.
    Shared().ExecuteLater(tol::SysVar::UpdateVarSql(name, advanced));
}

std::string TakeNumbering(const std::string& name) { return TakeNumbering(name, Shared()); }

std::string TakeNumbering(const std::string& name, ado::Connection& conn) {
    return OnLockedPattern(conn, name, [&](const std::string& pattern) {
        const rt::DateTime today = rt::Date();
        const NumberingWalk walk = WalkPattern(pattern, today);
        // A restarted counter is stored as the 1 just drawn; one more advance
        // moves it past that number.
        const std::string stored = walk.restarted ? WalkPattern(walk.advanced, today).advanced : walk.advanced;
        if (!pattern.empty()) tol::SysVar::UpdateVar(name, stored, conn);
        return walk.number;
    });
}

}  // namespace SysVar
