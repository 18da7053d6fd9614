/*
 * Gives SQLite the functions that translated Jet statements call, and money functions that compute
 * in Currency. RegisterJetFunctions enters them on one database handle, passing a table entry as
 * user data; dispatch and money find their function through that entry, deal with Null, and turn
 * its result or its error into SQLite's form. Dates go back as ISO text, and the conversions and
 * text rules come from the runtime library, so that a query and the program's own code share them.
 * The tables are constant and outlive the handles that point into them.
 */
#include "platform/ado/SqliteFunctions.h"

#include <cmath>
#include <string>

#include "platform/ado/SqliteValues.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

using Args = sqlite3_value**;
using JetFn = rt::Variant (*)(int argc, Args argv);

std::string text(sqlite3_value* v) {
    // A REAL goes through CStr, so that it reads as the runtime writes numbers and not as SQLite
    // does.
    if (sqlite3_value_type(v) == SQLITE_FLOAT) return rt::CStr(rt::Variant(sqlite3_value_double(v)));
    // The text is asked for before its length, because sqlite3_value_text may convert the value
    // and sqlite3_value_bytes then counts the converted form. Null gives a null pointer and zero
    // bytes, hence the empty string.
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string(s ? s : "", static_cast<size_t>(sqlite3_value_bytes(v)));
}
long integer(sqlite3_value* v) { return static_cast<long>(sqlite3_value_int64(v)); }
double number(sqlite3_value* v) { return sqlite3_value_double(v); }
rt::Variant var(sqlite3_value* v) { return ValueVariant(v); }
rt::DateTime date(sqlite3_value* v) { return rt::CDate(ValueVariant(v)); }
rt::Variant isoDate(rt::DateTime d) { return rt::Variant(d.toIso()); }

rt::Variant whole(double d) {
    // Below 9.0e15 a double holds each whole number exactly and the cast to int64_t cannot
    // overflow; a larger one stays a REAL.
    if (std::fabs(d) < 9.0e15) return rt::Variant(static_cast<int64_t>(d));
    return rt::Variant(d);
}

rt::Variant fFormat(int argc, Args a) { return rt::Variant(rt::Format(var(a[0]), argc > 1 ? text(a[1]) : "")); }
rt::Variant fVal(int, Args a) { return rt::Variant(rt::Val(text(a[0]))); }
rt::Variant fLeft(int, Args a) { return rt::Variant(rt::Left(text(a[0]), integer(a[1]))); }
rt::Variant fRight(int, Args a) { return rt::Variant(rt::Right(text(a[0]), integer(a[1]))); }
// A missing length is passed on as -1.
rt::Variant fMid(int argc, Args a) {
    return rt::Variant(rt::Mid(text(a[0]), integer(a[1]), argc > 2 ? integer(a[2]) : -1));
}
rt::Variant fLen(int, Args a) { return rt::Variant(static_cast<int32_t>(rt::Len(text(a[0])))); }
rt::Variant fInStr(int argc, Args a) {
    // InStr([start,] s1, s2 [, compare]); queries compare text without regard to case.
    if (argc == 2) return rt::Variant(static_cast<int32_t>(rt::InStr(text(a[0]), text(a[1]), 1)));
    // dispatch does not test the first argument for this function, so the form with a start
    // position looks at the start and the searched text itself.
    if (sqlite3_value_type(a[0]) == SQLITE_NULL || sqlite3_value_type(a[1]) == SQLITE_NULL) return rt::Variant::Null();
    int compare = argc > 3 ? static_cast<int>(integer(a[3])) : 1;
    return rt::Variant(static_cast<int32_t>(rt::InStr(integer(a[0]), text(a[1]), text(a[2]), compare)));
}
rt::Variant fUCase(int, Args a) { return rt::Variant(rt::UCase(text(a[0]))); }
rt::Variant fLCase(int, Args a) { return rt::Variant(rt::LCase(text(a[0]))); }
rt::Variant fTrim(int, Args a) { return rt::Variant(rt::Trim(text(a[0]))); }
rt::Variant fLTrim(int, Args a) { return rt::Variant(rt::LTrim(text(a[0]))); }
rt::Variant fRTrim(int, Args a) { return rt::Variant(rt::RTrim(text(a[0]))); }
rt::Variant fSpace(int, Args a) { return rt::Variant(rt::Space(integer(a[0]))); }
rt::Variant fYear(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Year())); }
rt::Variant fMonth(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Month())); }
rt::Variant fDay(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Day())); }
rt::Variant fHour(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Hour())); }
rt::Variant fMinute(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Minute())); }
rt::Variant fSecond(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Second())); }
rt::Variant fWeekday(int, Args a) { return rt::Variant(static_cast<int32_t>(date(a[0]).Weekday())); }
// Keeps the day and drops the time.
rt::Variant fDateValue(int, Args a) { return isoDate(date(a[0]).DatePart()); }
rt::Variant fNow(int, Args) { return isoDate(rt::Now()); }
rt::Variant fDate(int, Args) { return isoDate(rt::Date()); }
rt::Variant fTime(int, Args) { return isoDate(rt::Time()); }
rt::Variant fCInt(int, Args a) { return rt::Variant(rt::CInt(var(a[0]))); }
rt::Variant fCLng(int, Args a) { return rt::Variant(rt::CLng(var(a[0]))); }
rt::Variant fCDbl(int, Args a) { return rt::Variant(rt::CDbl(var(a[0]))); }
rt::Variant fCCur(int, Args a) { return rt::Variant(rt::CCur(var(a[0]))); }
rt::Variant fCSng(int, Args a) { return rt::Variant(rt::CSng(var(a[0]))); }
rt::Variant fCStr(int, Args a) { return rt::Variant(rt::CStr(var(a[0]))); }
rt::Variant fCDate(int, Args a) { return isoDate(date(a[0])); }
rt::Variant fCBool(int, Args a) { return rt::Variant(rt::CBool(var(a[0]))); }
// Int goes down and Fix goes towards zero: for -2.5 the results are -3 and -2.
rt::Variant fInt(int, Args a) { return whole(std::floor(number(a[0]))); }
rt::Variant fFix(int, Args a) { return whole(std::trunc(number(a[0]))); }
rt::Variant fRound(int argc, Args a) {
    return rt::Variant(rt::Round(number(a[0]), argc > 1 ? static_cast<int>(integer(a[1])) : 0));
}
rt::Variant fSgn(int, Args a) {
    double d = number(a[0]);
    return rt::Variant(static_cast<int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}
rt::Variant fDateAdd(int, Args a) { return isoDate(rt::DateAdd(text(a[0]), number(a[1]), date(a[2]))); }
rt::Variant fDateDiff(int, Args a) {
    // The two dates decide whether the result is Null, not the interval in the first argument,
    // which is why dispatch leaves this function out of its own test.
    if (sqlite3_value_type(a[1]) == SQLITE_NULL || sqlite3_value_type(a[2]) == SQLITE_NULL) return rt::Variant::Null();
    return rt::Variant(static_cast<int64_t>(rt::DateDiff(text(a[0]), date(a[1]), date(a[2]))));
}
rt::Variant fDateSerial(int, Args a) {
    return isoDate(rt::DateSerial(static_cast<int>(integer(a[0])), static_cast<int>(integer(a[1])),
                                  static_cast<int>(integer(a[2]))));
}

// One entry stands for a range of argument counts, each registered separately. A function that
// reads the clock must have deterministic false, or SQLite could reuse an earlier result or accept
// it in an index.
struct Entry {
    const char* name;
    int minArgs, maxArgs;
    JetFn fn;
    bool deterministic;
};

// Every function gives Null for a Null first argument, as Jet's do.
const Entry kEntries[] = {
    {"jet_format", 1, 2, fFormat, true},
    {"jet_val", 1, 1, fVal, true},
    {"jet_left", 2, 2, fLeft, true},
    {"jet_right", 2, 2, fRight, true},
    {"jet_mid", 2, 3, fMid, true},
    {"jet_len", 1, 1, fLen, true},
    {"jet_instr", 2, 4, fInStr, true},
    {"jet_ucase", 1, 1, fUCase, true},
    {"jet_lcase", 1, 1, fLCase, true},
    {"jet_trim", 1, 1, fTrim, true},
    {"jet_ltrim", 1, 1, fLTrim, true},
    {"jet_rtrim", 1, 1, fRTrim, true},
    {"jet_space", 1, 1, fSpace, true},
    {"jet_year", 1, 1, fYear, true},
    {"jet_month", 1, 1, fMonth, true},
    {"jet_day", 1, 1, fDay, true},
    {"jet_hour", 1, 1, fHour, true},
    {"jet_minute", 1, 1, fMinute, true},
    {"jet_second", 1, 1, fSecond, true},
    {"jet_weekday", 1, 1, fWeekday, true},
    {"jet_datevalue", 1, 1, fDateValue, true},
    {"jet_now", 0, 0, fNow, false},
    {"jet_date", 0, 0, fDate, false},
    {"jet_time", 0, 0, fTime, false},
    {"jet_cint", 1, 1, fCInt, true},
    {"jet_clng", 1, 1, fCLng, true},
    {"jet_cdbl", 1, 1, fCDbl, true},
    {"jet_ccur", 1, 1, fCCur, true},
    {"jet_csng", 1, 1, fCSng, true},
    {"jet_cstr", 1, 1, fCStr, true},
    {"jet_cdate", 1, 1, fCDate, true},
    {"jet_cbool", 1, 1, fCBool, true},
    {"jet_int", 1, 1, fInt, true},
    {"jet_fix", 1, 1, fFix, true},
    {"jet_round", 1, 2, fRound, true},
    {"jet_sgn", 1, 1, fSgn, true},
    {"jet_dateadd", 3, 3, fDateAdd, true},
    {"jet_datediff", 3, 5, fDateDiff, true},
    {"jet_dateserial", 3, 3, fDateSerial, true},
};

void dispatch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const Entry* e = static_cast<const Entry*>(sqlite3_user_data(ctx));
    // The functions called without arguments have no argv[0] to look at, so argc is tested first.
    if (argc > 0 && e->fn != fInStr && e->fn != fDateDiff && sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // No exception may leave this callback, since the caller is SQLite's C code. A failure becomes
    // the error of the running statement, and SQLite copies the message, so the local string may
    // go.
    try {
        ResultVariant(ctx, e->fn(argc, argv));
    } catch (const rt::Error& err) {
        std::string msg = err.Description.empty() ? rt::ErrorText(err.Number) : err.Description;
        sqlite3_result_error(ctx, msg.c_str(), -1);
    } catch (const std::exception& err) {
        sqlite3_result_error(ctx, err.what(), -1);
    }
}

// Null counts as false, as does a text that does not start with a number, which SQLite reads as 0;
// -1, the Jet True, counts as true.
bool truth(sqlite3_value* v) { return sqlite3_value_type(v) != SQLITE_NULL && sqlite3_value_double(v) != 0; }

// IIf(condition, a, b): a or b unchanged.
void iif(sqlite3_context* ctx, int, sqlite3_value** a) { sqlite3_result_value(ctx, truth(a[0]) ? a[1] : a[2]); }

// Nz(v[, fallback]): the fallback (or the empty text) for Null.
void nz(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    // The value itself is passed on, so its SQLite type stays what it was.
    if (sqlite3_value_type(a[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, a[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, a[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

// IsNull(v): True (-1) or False (0). With two arguments, the server form: the first non-Null.
void isnull(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    bool null = sqlite3_value_type(a[0]) == SQLITE_NULL;
    // Jet's True is -1, so a statement may compare the result with True as Jet stores it.
    if (argc == 1)
        sqlite3_result_int(ctx, null ? -1 : 0);
    else
        sqlite3_result_value(ctx, null ? a[1] : a[0]);
}

// a & b & ...: the texts joined, Null as the empty text; Null only when every part is Null.
void concat(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    std::string r;
    bool any = false;
    try {
        for (int i = 0; i < argc; ++i) {
            if (sqlite3_value_type(a[i]) == SQLITE_NULL) continue;
            any = true;
            // Numbers take the runtime's text form through CStr, the same as in text().
            r += rt::CStr(ValueVariant(a[i]));
        }
    } catch (const rt::Error& err) {
        sqlite3_result_error(ctx, err.Description.c_str(), -1);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, because r ends with this call. Called without
    // arguments the result is Null, as any stays false.
    if (any)
        sqlite3_result_text(ctx, r.c_str(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(ctx);
}

// The money functions read an amount as the column gives it: a whole number
// exactly, a REAL as the amount it holds (all of its digits), text as CCur does.
rt::Currency amount(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const int64_t whole = sqlite3_value_int64(v);
        // fromInt has to scale the number up, so the range is tested by division beforehand, where
        // the test itself cannot overflow.
        if (whole > INT64_MAX / rt::Currency::Scale || whole < INT64_MIN / rt::Currency::Scale)
            rt::Raise(rt::errOverflow);
        return rt::Currency::fromInt(whole);
    }
    case SQLITE_FLOAT: return rt::Currency::nearest(sqlite3_value_double(v));
    default: return rt::CCur(ValueVariant(v));
    }
}

using MoneyFn = rt::Currency (*)(Args a);
// The two factors are read as whole numbers: a REAL 1.5 would arrive as 1, so a fraction has to be
// given as its two parts.
rt::Currency mScale(Args a) { return rt::ScaleBy(amount(a[0]), sqlite3_value_int64(a[1]), sqlite3_value_int64(a[2])); }
rt::Currency mAdd(Args a) { return amount(a[0]) + amount(a[1]); }
rt::Rounding rounding(sqlite3_value* v) {
    const int64_t how = sqlite3_value_int64(v);
    // The number in a statement is the enum's own value, so reordering rt::Rounding would change
    // what existing statements mean. Anything outside 0 to 3 raises an error instead of becoming
    // an unknown mode.
    if (how < 0 || how > 3) rt::Raise(rt::errInvalidProcCall);
    return static_cast<rt::Rounding>(how);
}
rt::Currency mRound(Args a) { return rt::RoundToUnit(amount(a[0]), amount(a[1]), rounding(a[2])); }
// One call where a statement would nest scale, add and round for every row.
rt::Currency mPrice(Args a) {
    // A Null base becomes a default Currency, so a row without a price still gets a result from
    // the amount added to it. The other arguments cannot be Null here, because money has tested
    // them.
    const rt::Currency base = sqlite3_value_type(a[0]) == SQLITE_NULL ? rt::Currency() : amount(a[0]);
    const rt::Currency p = rt::ScaleBy(base, sqlite3_value_int64(a[1]), sqlite3_value_int64(a[2])) + amount(a[3]);
    const rt::Rounding how = rounding(a[5]);
    const bool directed = how == rt::Rounding::Up || how == rt::Rounding::Down;
    // Up and Down first round to a whole number, so that a small fraction does not move the price
    // by a full unit. With unit 10 and Up, 100.4 becomes 100 and stays 100, where rounding it
    // directly would give 110; 100.6 becomes 101 and then 110. The other modes round p directly to
    // the unit.
    return rt::RoundToUnit(directed ? rt::RoundToUnit(p, rt::Currency::fromInt(1), rt::Rounding::HalfEven) : p,
                           amount(a[4]), how);
}

// The same price worked out whole and rounded once to the unit (up and down
// from its whole number, half to even, as money_price does).
rt::Currency mListPrice(Args a) {
    // The arguments have the same order as in money_price: base, the two factors, the amount
    // added, the unit and the rounding mode. A statement can change from one function to the other
    // by name alone.
    const rt::Currency base = sqlite3_value_type(a[0]) == SQLITE_NULL ? rt::Currency() : amount(a[0]);
    const int64_t n = sqlite3_value_int64(a[1]), d = sqlite3_value_int64(a[2]);
    const rt::Rounding how = rounding(a[5]);
    if (how == rt::Rounding::Up || how == rt::Rounding::Down)
        return rt::RoundToUnit(
            rt::ScaleToUnit(base, n, d, amount(a[3]), rt::Currency::fromInt(1), rt::Rounding::HalfEven), amount(a[4]),
            how);
    // Scaling, adding and rounding happen in one step here, while money_price first brings the
    // scaled base to a Currency and so may round twice.
    return rt::ScaleToUnit(base, n, d, amount(a[3]), amount(a[4]), how);
}

struct MoneyFunction {
    const char* name;
    int args;
    MoneyFn fn;
    int firstChecked;  // the first argument whose Null makes the result Null
};
// The two price functions start their Null test at argument 1, which lets a Null base through to
// them; the others test from argument 0.
const MoneyFunction kMoneyFunctions[] = {
    {"money_scale", 3, mScale, 0}, {"money_round", 3, mRound, 0},          {"money_add", 2, mAdd, 0},
    {"money_price", 6, mPrice, 1}, {"money_list_price", 6, mListPrice, 1},
};

// Null for a Null argument (but money_price's and money_list_price's price); an error ends the
// statement with its text.
void money(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const MoneyFunction* m = static_cast<const MoneyFunction*>(sqlite3_user_data(ctx));
    // Tested before the call, because sqlite3_value_int64 would quietly read a Null factor or
    // rounding mode as 0.
    for (int i = m->firstChecked; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    try {
        // A whole amount as a whole number, any other as the REAL it is
        // stored as (what an amount column keeps of either).
        const rt::Currency c = m->fn(argv);
        // An amount of 12.00 goes back as the integer 12, and 12.50 as the REAL 12.5. The
        // remainder test holds for negative amounts too.
        if (c.raw % rt::Currency::Scale == 0)
            sqlite3_result_int64(ctx, c.raw / rt::Currency::Scale);
        else
            sqlite3_result_double(ctx, c.toDouble());
    } catch (const rt::Error& err) {
        // An error raised by number alone may have no description, so its standard text is looked
        // up.
        std::string msg = err.Description.empty() ? rt::ErrorText(err.Number) : err.Description;
        sqlite3_result_error(ctx, msg.c_str(), -1);
    }
}

}  // namespace

void RegisterJetFunctions(sqlite3* db) {
    // DETERMINISTIC lets SQLite compute a call with constant arguments once and allows it in
    // indexes. INNOCUOUS lets views use the functions even where the schema is not trusted, which
    // matters because saved queries without parameters are stored as views.
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // SQLite picks a function by name and argument count, so each count needs its own
    // registration: jet_datediff is entered for 3, 4 and 5 arguments. A call with another count
    // then fails when the statement is prepared, and the functions may index their required
    // arguments without testing argc.
    for (const Entry& e : kEntries)
        for (int n = e.minArgs; n <= e.maxArgs; ++n)
            sqlite3_create_function_v2(db, e.name, n, e.deterministic ? pure : SQLITE_UTF8 | SQLITE_INNOCUOUS,
                                       const_cast<Entry*>(&e), dispatch, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "jet_iif", 3, pure, nullptr, iif, nullptr, nullptr, nullptr);
    // The count -1 accepts any number of arguments, so a chain of & can become one call.
    sqlite3_create_function_v2(db, "jet_concat", -1, pure, nullptr, concat, nullptr, nullptr, nullptr);
    // These write their results directly and need no table entry, so their user data is null and
    // they do not pass through dispatch. That is what lets them receive a Null first argument.
    for (int n = 1; n <= 2; ++n) {
        sqlite3_create_function_v2(db, "jet_nz", n, pure, nullptr, nz, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(db, "jet_isnull", n, pure, nullptr, isnull, nullptr, nullptr, nullptr);
    }
    for (const MoneyFunction& m : kMoneyFunctions)
        sqlite3_create_function_v2(db, m.name, m.args, pure, const_cast<MoneyFunction*>(&m), money, nullptr, nullptr,
                                   nullptr);
}

}  // namespace ado
