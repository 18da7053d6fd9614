// The Jet functions of the statements, installed with a new database on
// PostgreSQL (SQLite's are registered in the process: SqliteFunctions.cpp).
// They follow the same rules: a Null first argument gives Null (STRICT), text
// comes back as citext (so compares stay case-blind), Yes/No is -1/0, whole
// numbers round half to even as CInt does. Now(), Date() and Time() are not
// here: the translator binds the till's own clock, as Jet read it in-process.
#include "platform/ado/PostgresFunctions.h"

namespace ado {

// Has to run before kPgFunctionsSql, whose functions return citext. The tables are made without IF
// NOT EXISTS, so a second run on the same schema fails at the first of them. column_key, not
// column_name, is what reaches the real column: the counter statements further down name their
// triggers and build their SQL from it, and find the table by table_name exactly as stored. The
// name in sys_saved_query is citext and compares case-blind, while the names in jet_views and
// jet_columns are plain text, so a look-up there needs the stored spelling.
const char* const kPgCatalogSql = R"SQL(
CREATE EXTENSION IF NOT EXISTS citext;

-- Each column's Jet type word ("TEXT(50)", "YESNO", "CURRENCY") and its
-- declared spelling: the engine keeps only its own types and lower-case names.
CREATE TABLE jet_columns (
    table_name text NOT NULL,
    column_key text NOT NULL,
    column_name text NOT NULL,
    jet_type text NOT NULL,
    PRIMARY KEY (table_name, column_key));

-- Saved queries called with arguments (those without are views).
CREATE TABLE sys_saved_query (name citext PRIMARY KEY, sql text, parameters text);

-- The Jet SQL of each view, so that a view a dropped table took with it is
-- made again when the table is.
CREATE TABLE jet_views (name text PRIMARY KEY, sql text NOT NULL);
)SQL";

// SET LOCAL lasts until the transaction ends, so the script has to run whole inside one: with the
// check on, jet_cstr(timestamp) would be refused, as it calls a jet_format made further down.
// Plain CREATE FUNCTION also means that a second run on the same schema fails. A STRICT function
// gives Null for a Null in any argument without running its body. jet_iif, jet_nz, jet_isnull,
// jet_concat and the jet_format forms that take a picture have to see a Null, so they must stay
// without it. A Null condition in jet_iif picks b, as the CASE falls to its ELSE.
const char* const kPgFunctionsSql = R"SQL(
-- The functions call one another; each is checked when called, not in the order made.
SET LOCAL check_function_bodies = off;
CREATE FUNCTION jet_even(x numeric, places int) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN abs(x * 10 ^ places - trunc(x * 10 ^ places)) = 0.5
                THEN 2 * round(x * 10 ^ places / 2) / 10 ^ places
                ELSE round(x, places) END $$;

CREATE FUNCTION jet_iif(c boolean, a anycompatible, b anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN c THEN a ELSE b END $$;
CREATE FUNCTION jet_iif(c numeric, a anycompatible, b anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN c <> 0 THEN a ELSE b END $$;
CREATE FUNCTION jet_nz(v anycompatible, f anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$ SELECT COALESCE(v, f) $$;
CREATE FUNCTION jet_nz(v text) RETURNS citext LANGUAGE sql IMMUTABLE AS $$ SELECT COALESCE(v, '')::citext $$;
CREATE FUNCTION jet_nz(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT COALESCE(v, 0) $$;
CREATE FUNCTION jet_isnull(v anyelement) RETURNS int LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN -1 ELSE 0 END $$;
CREATE FUNCTION jet_isnull(v text) RETURNS int LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN -1 ELSE 0 END $$;
CREATE FUNCTION jet_isnull(v anycompatible, f anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$ SELECT COALESCE(v, f) $$;

CREATE FUNCTION jet_left(s text, n numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT left(s, n::int)::citext $$;
CREATE FUNCTION jet_right(s text, n numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT right(s, n::int)::citext $$;
CREATE FUNCTION jet_mid(s text, p numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT substr(s, p::int)::citext $$;
CREATE FUNCTION jet_mid(s text, p numeric, n numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT substr(s, p::int, n::int)::citext $$;
CREATE FUNCTION jet_len(s text) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT length(s) $$;
CREATE FUNCTION jet_instr(a text, b text) RETURNS int LANGUAGE sql IMMUTABLE AS $$ SELECT strpos(lower(a), lower(b)) $$;
CREATE FUNCTION jet_instr(p numeric, a text, b text) RETURNS int LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN strpos(lower(substr(a, p::int)), lower(b)) = 0 THEN 0
                ELSE strpos(lower(substr(a, p::int)), lower(b)) + p::int - 1 END $$;
CREATE FUNCTION jet_instr(p numeric, a text, b text, c numeric) RETURNS int LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN c = 0 THEN CASE WHEN strpos(substr(a, p::int), b) = 0 THEN 0 ELSE strpos(substr(a, p::int), b) + p::int - 1 END
                ELSE jet_instr(p, a, b) END $$;
CREATE FUNCTION jet_ucase(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT upper(s)::citext $$;
CREATE FUNCTION jet_lcase(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT lower(s)::citext $$;
CREATE FUNCTION jet_trim(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT btrim(s, ' ')::citext $$;
CREATE FUNCTION jet_ltrim(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT ltrim(s, ' ')::citext $$;
CREATE FUNCTION jet_rtrim(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT rtrim(s, ' ')::citext $$;
CREATE FUNCTION jet_space(n numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT repeat(' ', n::int)::citext $$;
CREATE FUNCTION jet_val(s text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT COALESCE(substring(replace(s, ' ', '') from '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?')::double precision, 0) $$;

CREATE FUNCTION jet_year(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(year FROM d)::int $$;
CREATE FUNCTION jet_month(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(month FROM d)::int $$;
CREATE FUNCTION jet_day(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(day FROM d)::int $$;
CREATE FUNCTION jet_hour(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(hour FROM d)::int $$;
CREATE FUNCTION jet_minute(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(minute FROM d)::int $$;
CREATE FUNCTION jet_second(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT floor(extract(second FROM d))::int $$;
CREATE FUNCTION jet_weekday(d timestamp) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(dow FROM d)::int + 1 $$;
CREATE FUNCTION jet_datevalue(d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT date_trunc('day', d) $$;
CREATE FUNCTION jet_cdate(s text) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT s::timestamp(0) $$;
CREATE FUNCTION jet_cdate(d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT d::timestamp(0) $$;
CREATE FUNCTION jet_dateserial(y numeric, m numeric, d numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT (make_date(y::int, 1, 1) + make_interval(months => m::int - 1, days => d::int - 1))::timestamp(0) $$;
CREATE FUNCTION jet_interval(unit text, n numeric) RETURNS interval LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE lower(unit)
        WHEN 'yyyy' THEN make_interval(years => n::int)
        WHEN 'q' THEN make_interval(months => 3 * n::int)
        WHEN 'm' THEN make_interval(months => n::int)
        WHEN 'ww' THEN make_interval(weeks => n::int)
        WHEN 'h' THEN make_interval(hours => n::int)
        WHEN 'n' THEN make_interval(mins => n::int)
        WHEN 's' THEN make_interval(secs => n::int)
        ELSE make_interval(days => n::int) END $$;
CREATE FUNCTION jet_dateadd(unit text, n numeric, d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT (d + jet_interval(unit, n))::timestamp(0) $$;
CREATE FUNCTION jet_datediff(unit text, a timestamp, b timestamp) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE lower(unit)
        WHEN 'yyyy' THEN extract(year FROM b) - extract(year FROM a)
        WHEN 'q' THEN (extract(year FROM b) - extract(year FROM a)) * 4 + extract(quarter FROM b) - extract(quarter FROM a)
        WHEN 'm' THEN (extract(year FROM b) - extract(year FROM a)) * 12 + extract(month FROM b) - extract(month FROM a)
        WHEN 'ww' THEN (b::date - extract(dow FROM b)::int - (a::date - extract(dow FROM a)::int)) / 7
        WHEN 'w' THEN (b::date - a::date) / 7
        WHEN 'h' THEN (extract(epoch FROM date_trunc('hour', b)) - extract(epoch FROM date_trunc('hour', a))) / 3600
        WHEN 'n' THEN (extract(epoch FROM date_trunc('minute', b)) - extract(epoch FROM date_trunc('minute', a))) / 60
        WHEN 's' THEN extract(epoch FROM b) - extract(epoch FROM a)
        ELSE b::date - a::date END::bigint $$;

CREATE FUNCTION jet_cint(x numeric) RETURNS smallint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(x, 0)::smallint $$;
CREATE FUNCTION jet_cint(s text) RETURNS smallint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(s::numeric, 0)::smallint $$;
CREATE FUNCTION jet_clng(x numeric) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(x, 0)::int $$;
CREATE FUNCTION jet_clng(s text) RETURNS int LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(s::numeric, 0)::int $$;
CREATE FUNCTION jet_cdbl(x double precision) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT x $$;
CREATE FUNCTION jet_cdbl(s text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT s::double precision $$;
CREATE FUNCTION jet_csng(x double precision) RETURNS real LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT x::real $$;
CREATE FUNCTION jet_ccur(x numeric) RETURNS numeric(19,4) LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(x, 4)::numeric(19,4) $$;
CREATE FUNCTION jet_ccur(s text) RETURNS numeric(19,4) LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(s::numeric, 4)::numeric(19,4) $$;
CREATE FUNCTION jet_cstr(d timestamp) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_format(d, '') $$;
CREATE FUNCTION jet_cstr(v text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT v::citext $$;
CREATE FUNCTION jet_cstr(v numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN v = trunc(v) THEN trunc(v)::text ELSE rtrim(v::text, '0') END::citext $$;
CREATE FUNCTION jet_cstr(v double precision) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN v = trunc(v) AND abs(v) < 1e15 THEN trunc(v)::bigint::text ELSE v::text END::citext $$;
-- a & b & ...: the texts joined, Null as the empty text; Null only when every part is Null.
CREATE FUNCTION jet_concat(VARIADIC p text[]) RETURNS citext LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_remove(p, NULL) = '{}' THEN NULL ELSE array_to_string(p, '') END::citext $$;
-- a Mod b: both rounded to whole numbers first, as Jet does.
CREATE FUNCTION jet_mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT jet_even(a, 0) % jet_even(b, 0) $$;
CREATE OPERATOR #% (LEFTARG = numeric, RIGHTARG = numeric, FUNCTION = jet_mod);
CREATE FUNCTION jet_cbool(x numeric) RETURNS smallint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT CASE WHEN x <> 0 THEN -1 ELSE 0 END::smallint $$;
CREATE FUNCTION jet_int(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT floor(x) $$;
CREATE FUNCTION jet_fix(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(x) $$;
CREATE FUNCTION jet_round(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(x, 0) $$;
CREATE FUNCTION jet_round(x numeric, n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_even(x, n::int) $$;
CREATE FUNCTION jet_sgn(x numeric) RETURNS smallint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT sign(x)::smallint $$;

-- Format(value, picture) for the pictures the statements use: dates (d m y
-- h n s, "Short Date"...) and numbers (0 # , . and the named ones).
CREATE FUNCTION jet_format(d timestamp, pic text) RETURNS citext LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    p text := COALESCE(pic, '');
    r text := '';
    i int := 1;
    c text;
    run int;
    afterHour boolean := false;
BEGIN
    IF d IS NULL THEN RETURN NULL; END IF;
    CASE lower(p)
        WHEN '', 'general date' THEN
            RETURN (CASE WHEN d::time = '00:00' THEN to_char(d, 'FMMM/FMDD/YYYY')
                         WHEN d::date = '1899-12-30' THEN to_char(d, 'FMHH12:MI:SS AM')
                         ELSE to_char(d, 'FMMM/FMDD/YYYY FMHH12:MI:SS AM') END)::citext;
        WHEN 'short date' THEN p := 'm/d/yyyy';
        WHEN 'medium date' THEN p := 'dd-mmm-yy';
        WHEN 'long date' THEN p := 'dddd, mmmm d, yyyy';
        WHEN 'short time' THEN p := 'hh:nn';
        WHEN 'long time' THEN RETURN to_char(d, 'FMHH12:MI:SS AM')::citext;
        ELSE NULL;
    END CASE;
    WHILE i <= length(p) LOOP
        c := lower(substr(p, i, 1));
        run := 1;
        WHILE i + run <= length(p) AND lower(substr(p, i + run, 1)) = c AND c IN ('d', 'm', 'y', 'h', 'n', 's') LOOP
            run := run + 1;
        END LOOP;
        IF c = 'y' THEN r := r || CASE WHEN run >= 3 THEN to_char(d, 'YYYY') ELSE to_char(d, 'YY') END;
        ELSIF c = 'd' THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMDD') WHEN 2 THEN to_char(d, 'DD')
                                             WHEN 3 THEN to_char(d, 'Dy') ELSE to_char(d, 'FMDay') END;
        ELSIF c = 'm' AND afterHour AND run <= 2 THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMMI') ELSE to_char(d, 'MI') END;
        ELSIF c = 'm' THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMMM') WHEN 2 THEN to_char(d, 'MM')
                                             WHEN 3 THEN to_char(d, 'Mon') ELSE to_char(d, 'FMMonth') END;
        ELSIF c = 'h' THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMHH24') ELSE to_char(d, 'HH24') END;
        ELSIF c = 'n' THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMMI') ELSE to_char(d, 'MI') END;
        ELSIF c = 's' THEN r := r || CASE run WHEN 1 THEN to_char(d, 'FMSS') ELSE to_char(d, 'SS') END;
        ELSE r := r || substr(p, i, 1);
        END IF;
        IF c IN ('d', 'm', 'y') THEN afterHour := false; ELSIF c = 'h' THEN afterHour := true; END IF;
        i := i + run;
    END LOOP;
    RETURN r::citext;
END $$;

CREATE FUNCTION jet_format(x numeric, pic text) RETURNS citext LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    p text := COALESCE(pic, '');
    intPart text;
    fracPart text := '';
    required int;
    optional int;
    minWhole int;
    grouped boolean;
    v numeric;
    whole text;
    frac text := '';
    sign text := '';
BEGIN
    IF x IS NULL THEN RETURN NULL; END IF;
    CASE lower(p)
        WHEN '', 'general number' THEN RETURN jet_cstr(x);
        WHEN 'fixed' THEN p := '0.00';
        WHEN 'standard' THEN p := '#,##0.00';
        WHEN 'currency' THEN RETURN ('$' || jet_format(x, '#,##0.00'))::citext;
        WHEN 'percent' THEN RETURN (jet_format(x * 100, '0.00') || '%')::citext;
        ELSE NULL;
    END CASE;
    IF p !~ '^[#0,]*(\.[#0]*)?$' THEN RETURN jet_cstr(x); END IF;
    intPart := split_part(p, '.', 1);
    IF position('.' IN p) > 0 THEN fracPart := split_part(p, '.', 2); END IF;
    required := length(fracPart) - length(replace(fracPart, '0', ''));
    optional := length(fracPart);
    minWhole := length(intPart) - length(replace(intPart, '0', ''));
    grouped := position(',' IN intPart) > 0;
    v := round(abs(x), optional);
    IF x < 0 AND v <> 0 THEN sign := '-'; END IF;
    whole := trunc(v)::text;
    IF whole = '0' AND minWhole = 0 THEN whole := ''; END IF;
    whole := lpad(whole, greatest(minWhole, length(whole)), '0');
    IF grouped AND length(whole) > 3 THEN
        whole := regexp_replace(reverse(regexp_replace(reverse(whole), '(\d{3})(?=\d)', '\1,', 'g')), '^,', '');
    END IF;
    IF optional > 0 THEN
        frac := substr(split_part((v - trunc(v))::text, '.', 2) || repeat('0', optional), 1, optional);
        WHILE length(frac) > required AND right(frac, 1) = '0' LOOP frac := left(frac, length(frac) - 1); END LOOP;
    END IF;
    RETURN (sign || whole || CASE WHEN frac <> '' OR required > 0 THEN '.' || frac ELSE
            CASE WHEN optional > 0 AND position('.' IN p) > 0 AND frac = '' THEN '.' ELSE '' END END)::citext;
END $$;

CREATE FUNCTION jet_format(s text, pic text) RETURNS citext LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF s IS NULL THEN RETURN NULL; END IF;
    IF s ~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$' THEN RETURN jet_format(s::numeric, pic); END IF;
    IF s ~ '^\d{4}-\d{2}-\d{2}' THEN RETURN jet_format(s::timestamp, pic); END IF;
    RETURN s::citext;
END $$;
CREATE FUNCTION jet_format(x numeric) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_cstr(x) $$;
CREATE FUNCTION jet_format(d timestamp) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT jet_format(d, '') $$;
CREATE FUNCTION jet_format(s text) RETURNS citext LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT s::citext $$;
)SQL";

// A bare condition to put into a SELECT or WHERE. Its parts are joined by AND, so negating it
// needs parentheses, or NOT would reach the first part alone. to_regprocedure gives Null for a
// function that does not exist, where a cast to regprocedure would raise an error. It matches by
// name and argument types, not by body: a changed formula under the same signature leaves this
// true, and so does a missing money_scale or money_add, which are not asked about. A function
// added to the script that callers depend on needs its own line here.
const char* const kPgMoneyFunctionsMade =
    "to_regprocedure('money_round(numeric,numeric,integer)') IS NOT NULL AND "
    "to_regprocedure('money_price(numeric,numeric,numeric,numeric,numeric,integer)') IS NOT NULL AND "
    "to_regprocedure('money_list_price(numeric,numeric,numeric,numeric,numeric,integer)') IS NOT NULL";

// CREATE OR REPLACE lets this run again over functions already made, as long as their argument and
// return types stay the same. Unlike kPgFunctionsSql it does not turn the body check off, so the
// order matters: money_round, money_scale and money_add have to come before money_price and
// money_list_price, which call them. A d or unit of 0 ends in a division by zero error, not in
// Null.
const char* const kPgMoneyFunctionsSql = R"SQL(
-- Exact money arithmetic, as the program's own over the amounts' ten-thousandths
-- (rt::ScaleBy, rt::RoundToUnit): div and mod are exact on numeric, where a
-- quotient would be cut at some scale before its rounding.
CREATE OR REPLACE FUNCTION money_round(a numeric, unit numeric, how int) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT unit * (div(a, unit) + CASE
               WHEN mod(a, unit) = 0 OR how = 3 THEN 0
               WHEN how = 2 THEN sign(a)
               WHEN 2 * abs(mod(a, unit)) > unit THEN sign(a)
               WHEN 2 * abs(mod(a, unit)) < unit THEN 0
               WHEN how = 1 OR mod(div(a, unit), 2) <> 0 THEN sign(a)
               ELSE 0 END) $$;
CREATE OR REPLACE FUNCTION money_scale(a numeric, n numeric, d numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT (div(t, d) + CASE WHEN 2 * abs(mod(t, d)) > abs(d)
                                  OR (2 * abs(mod(t, d)) = abs(d) AND mod(div(t, d), 2) <> 0)
                             THEN sign(t) * sign(d) ELSE 0 END) * 0.0001
    FROM (SELECT round(a * 10000) * n AS t) x $$;
CREATE OR REPLACE FUNCTION money_add(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(a, 4) + round(b, 4) $$;
-- Not strict: a Null price counts as 0 (any other Null argument gives Null).
CREATE OR REPLACE FUNCTION money_price(a numeric, n numeric, d numeric, b numeric, unit numeric, how int)
    RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT money_round(CASE WHEN how IN (2, 3) THEN money_round(p, 1, 0) ELSE p END, unit, how)
    FROM (SELECT money_add(money_scale(coalesce(a, 0), n, d), b) AS p) x $$;
-- The same price worked out whole and rounded once to the unit (rt::ScaleToUnit):
-- t / u is the price a x n / d + b in units of 1 / (10000 |d|).
CREATE OR REPLACE FUNCTION money_list_price(a numeric, n numeric, d numeric, b numeric, unit numeric, how int)
    RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT round(CASE WHEN how IN (2, 3) THEN money_round(money_round(t, u, 0) / u, unit, how)
                      ELSE money_round(t, u * unit, how) / u END, 4)
    FROM (SELECT (round(coalesce(a, 0) * 10000) * n + round(b * 10000) * d) * sign(d) AS t,
                 abs(d) * 10000 AS u) x $$;
)SQL";

// A counter column (an identity) takes the next number of its sequence for a
// row given none; a row given a number (TG_ARGV[0], the column) moves the
// sequence past it, as Jet's and SQLite's numbering moves past the largest
// number in use, and never back: two sessions moving it at once take turns.
// The numbers a statement takes from the sequence itself are never past it.
const char* const kPgCounterFunctionSql = R"SQL(
-- Two tills making it at once take turns.
SELECT pg_advisory_xact_lock(hashtext('jet_counter_follows'));
CREATE OR REPLACE FUNCTION jet_counter_follows() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    given bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint;
    seq regclass;
BEGIN
    IF given IS NULL THEN RETURN NULL; END IF;
    seq := pg_get_serial_sequence(TG_RELID::regclass::text, TG_ARGV[0]);
    IF seq IS NULL OR given <= coalesce(pg_sequence_last_value(seq), 0) THEN RETURN NULL; END IF;
    PERFORM pg_advisory_xact_lock(seq::oid::bigint);
    IF given > coalesce(pg_sequence_last_value(seq), 0) THEN PERFORM setval(seq, given); END IF;
    RETURN NULL;
END $$;
)SQL";

// Says that the function is there, not that the tables use it; kPgCountersFollow asks that. The
// signature is empty because a trigger function declares no arguments: the column's name comes in
// TG_ARGV, and the row is read through to_jsonb, so one function serves every table. It compares
// twice on purpose, before the lock to spare most rows the wait, and again under it. With the
// sequence at 10, one session giving 25 may wait while another moves it to 30; the second look
// then finds 25 is not past 30 and leaves it, where setval would have moved it back.
const char* const kPgCounterFunctionMade = "to_regprocedure('jet_counter_follows()') IS NOT NULL";

// The counter columns of the schema's tables (not of its views) without
// their trigger: the table (rel) and the column's name.
#define JET_COUNTERS_UNFOLLOWED                                                                                     \
    "SELECT r.oid::regclass AS rel, j.column_key FROM jet_columns j "                                               \
    "JOIN pg_class r ON r.oid = to_regclass(quote_ident(j.table_name)) AND r.relkind = 'r' "                        \
    "WHERE upper(j.jet_type) IN ('COUNTER', 'AUTOINCREMENT', 'IDENTITY') AND NOT EXISTS (SELECT 1 FROM pg_trigger " \
    "t WHERE t.tgrelid = r.oid AND t.tgname = 'jet_counter_' || j.column_key)"

// True also when the schema has no counter column at all. It reads jet_columns, so that table has
// to exist or the query fails. A jet_columns row whose table is gone is skipped, as to_regclass
// gives Null and the join drops it. The check goes by the trigger's name, 'jet_counter_' and the
// column key, so that name has to stay the same here and in the CREATE TRIGGER of
// kPgCountersUpgradeSql; otherwise the condition would stay false after the upgrade, and its next
// run would try to make the same triggers again.
const char* const kPgCountersFollow = "NOT EXISTS (" JET_COUNTERS_UNFOLLOWED ")";

const char* const kPgCountersUpgradeSql = R"SQL(
DO $jet$
DECLARE
    c record;
    seq regclass;
    once boolean;
BEGIN
    FOR c IN )SQL" JET_COUNTERS_UNFOLLOWED R"SQL(
    LOOP
        EXECUTE format('CREATE TRIGGER %I AFTER INSERT OR UPDATE OF %I ON %s FOR EACH ROW '
                       'EXECUTE FUNCTION jet_counter_follows(%L)',
                       'jet_counter_' || c.column_key, c.column_key, c.rel, c.column_key);
        seq := pg_get_serial_sequence(c.rel::text, c.column_key);
        IF seq IS NOT NULL THEN
            EXECUTE format('SELECT setval(%L, max(%I)) FROM %s HAVING max(%I) > coalesce(pg_sequence_last_value(%L), 0)',
                           seq, c.column_key, c.rel, c.column_key, seq);
        END IF;
        -- Unique unless the column is so already, or holds a number twice
        -- (left as it is: which of the rows keeps it is no program's choice).
        IF NOT EXISTS (SELECT 1 FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid
                       WHERE i.indrelid = c.rel AND i.indisunique AND i.indnatts = 1
                         AND a.attnum = i.indkey[0] AND a.attname = c.column_key) THEN
            EXECUTE format('SELECT count(%I) = count(DISTINCT %I) FROM %s', c.column_key, c.column_key, c.rel) INTO once;
            IF once THEN EXECUTE format('ALTER TABLE %s ADD UNIQUE (%I)', c.rel, c.column_key); END IF;
        END IF;
    END LOOP;
END $jet$;
)SQL";

}  // namespace ado
