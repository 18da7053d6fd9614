#pragma once
// The Jet SQL dialect, translated to SQLite on tokens (never inside string
// literals): bracketed and grave-accent names, #date# literals, DELETE * FROM,
// SELECT TOP n, SELECT ... INTO, multi-table UPDATE, & (as jet_concat), Mod, True/False,
// LIKE patterns with * and ?, the Jet functions (renamed to their jet_
// implementations), and the Jet type words of CREATE TABLE / ALTER TABLE.
//
// A statement is first split into its shape and its literal values
// (LexJet). Statements that differ only in their literals share one shape,
// so the translation and the prepared statement are reused and the values
// are bound as parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ado {

// A literal value taken out of a statement.
struct SqlLiteral {
    enum Kind { Integer, Real, Text, Date } kind = Text;
    int64_t i = 0;
    double d = 0;
    std::string s;  // text, a date as 'YYYY-MM-DD HH:MM:SS', or a number with a fraction as written
};

enum class TokenKind { Word, Name, String, Date, Number, Op, Param };

// What a value of a statement is compared with, where the engine needs to know
// it: a number written in the statement, a text column, a VARIANT column (an
// engine's column of another kind, or anything else: Unknown).
enum class Counterpart { Unknown, Number, Text, Variant };

// A column's kind for the comparisons of a statement (Absent: the table has no
// such column, or there is no such table).
enum class ColumnKind { Absent, Other, Text, Variant };

struct SqlToken {
    TokenKind kind;
    std::string text;  // Word/Number/Op as written; Name unquoted; String unescaped; Date as ISO
    bool spaceBefore = false;
    int literal = -1;  // index into LexedStatement::literals when bound as a parameter
};

struct LexedStatement {
    std::vector<SqlToken> tokens;
    std::vector<SqlLiteral> literals;  // values taken out of the statement, in order
    std::string shape;                 // the statement with its bound literals blanked: the cache key
};

enum class StatementKind { Query, Action, SelectInto, Definition };

struct Translation {
    // One Jet statement may need several SQLite statements (ALTER TABLE with
    // several columns); they run in order, in one savepoint.
    std::vector<std::string> statements;
    StatementKind kind = StatementKind::Action;
    std::string intoTable;                  // SELECT ... INTO: the table to create; statements[0] is the SELECT
    std::string baseTable;                  // a query over a single table (no join): that table
    std::string writeTable;                 // INSERT / UPDATE / DELETE: the table written
    std::vector<std::string> writeColumns;  // ... and the columns it names as written, as spelled
    bool withRowId = false;                 // statements[0] selects the base table's rowid as its first column
    struct Slot {
        int literal = -1;          // bind LexedStatement::literals[literal] ...
        int parameter = -1;        // ... or the caller's named parameter
        bool likePattern = false;  // the literal is a LIKE pattern: * -> %, ? -> _
        // The value is written into a column of writeTable (INSERT ... VALUES, UPDATE ... SET c = value):
        // by name, or by place when the INSERT names no columns. Jet converts it to the column's type.
        std::string column;
        int position = -1;
        // PostgreSQL: Now() (1), Date() (2) or Time() (3), bound from the till's
        // own clock as Jet read it in-process, never the server's.
        int clock = 0;
        // What a value stands across a comparison, BETWEEN or IN from (col = value,
        // value < a.col, col BETWEEN value AND value, value IN (col, col), 10 > 9),
        // so that an engine binds a number as SQLite compares it there: as a
        // number against a number, as its text against a text column.
        Counterpart against = Counterpart::Unknown;
        bool written() const { return !column.empty() || position >= 0; }
    };
    std::vector<Slot> slots;  // one per '?' (PostgreSQL: $n) of statements[0], in order
    // CREATE TABLE / ALTER TABLE ... ADD: the columns defined, with their Jet
    // type words ("TEXT(50)", "YESNO"), for an engine that keeps only its own types.
    struct DeclaredColumn {
        std::string table, column, jetType;
    };
    std::vector<DeclaredColumn> declared;
    // PostgreSQL, CREATE TABLE / ALTER TABLE ... ADD: one statement making the
    // domains that hold its columns to a width or range, each unless it is
    // there already; it runs before statements (empty: none needed).
    std::string domains;
    std::string droppedTable;  // DROP TABLE: the table
    // SELECT: the names the select list gives its columns (AS name, or a bare column), as spelled;
    // an engine that folds names to lower case gives its result columns these back.
    std::vector<std::string> aliases;
};

// The engine a statement is translated for. PostgreSQL: names fold to lower
// case, text columns are citext, Currency NUMERIC(19,4), Yes/No a smallint
// of -1/0, every table has the hidden identity column jet_rowid in place of
// SQLite's rowid, and values are numbered parameters ($1, $2...).
enum class Dialect { Sqlite, Postgres };

struct TranslateOptions {
    bool bindLiterals = false;                // take literals out as parameters (shape caching)
    bool withRowId = false;                   // updatable recordset: select the rowid too
    std::vector<std::string> parameterNames;  // a saved query's parameters (matched without regard to case)
    // PostgreSQL: which of those the caller gives a number for (none when
    // not known), compared as a number written in the statement is.
    std::vector<bool> numberParameters;
    Dialect dialect = Dialect::Sqlite;
    // PostgreSQL: the names (lower case) of the Yes/No columns; such a column
    // standing alone as a condition ("WHERE Paid") is compared with 0.
    const std::unordered_set<std::string>* yesNoColumns = nullptr;
    // PostgreSQL: a table's columns in order, as declared (empty when it is
    // not known); an INSERT that fills columns by place names them from it.
    std::function<std::vector<std::string>(const std::string&)> tableColumns;
    // PostgreSQL: the kind of a table's column, so that a number compared with
    // it compares as on SQLite (a VARIANT column's number as a number, its
    // text as greater than any number; a text column as the number's text).
    std::function<ColumnKind(const std::string& table, const std::string& column)> columnKind;
};

// Splits a Jet statement into tokens. Raises ado::Error (dbErrSyntax) on an
// unterminated literal, a date literal that is no date, or a NUL character
// outside a text literal (the engine would end the statement there). A NUL
// inside a text literal is part of that value.
LexedStatement LexJet(std::string_view jet, bool bindLiterals);

// Translates a lexed statement. Raises ado::Error on a construct that cannot be translated.
Translation TranslateJet(const LexedStatement& lexed, const TranslateOptions& options);

// Convenience for tests and one-off statements: literals stay inline,
// several statements are joined with "; ".
std::string JetToSqlite(std::string_view jet);
// The same for the server (names folded and quoted as it keeps them).
std::string JetToPostgres(std::string_view jet);

// A Jet date literal's text (between the # signs) as 'YYYY-MM-DD HH:MM:SS'
// (US order M/d/yyyy, dd-mmm-yyyy, yyyy-mm-dd; optional time with AM/PM).
// False when it is no date.
bool ParseJetDate(std::string_view text, std::string& iso);

// A LIKE pattern of the Jet dialect (* and ?) in SQLite's form (% and _).
std::string JetLikePattern(const std::string& pattern);

// A name as SQLite quotes it: "name", a double quote inside doubled.
std::string QuoteSqlName(const std::string& name);
// A name as PostgreSQL keeps it: folded to lower case and quoted, so that
// names the statements spell in different letter case reach one object.
std::string QuotePgName(const std::string& name);

// The INSERT of one row of an updatable recordset (or of several rows with
// the same columns, one parenthesised list of values each), each name quoted
// as the engine keeps it and the values as numbered parameters (? on SQLite,
// $n on PostgreSQL, numbered on through the rows); DEFAULT VALUES without
// columns.
std::string RowInsertStatement(Dialect dialect, const std::string& table, const std::vector<std::string>& columns,
                               size_t rows = 1);

// How many rows of that many columns one several-row INSERT takes under
// the engine's limit on bound parameters (at least one).
size_t RowsPerInsert(long parameterLimit, size_t columns);

// The counters of a several-row insert made in parts of perStatement rows:
// part(first, count, counters) runs the statement of rows [first, first +
// count) and appends the counters it gives back, which are then put in the
// rows' order (a counter grows with each row a statement adds).
std::vector<int64_t> InsertInParts(size_t rows, size_t perStatement,
                                   const std::function<void(size_t, size_t, std::vector<int64_t>&)>& part);

// The hidden identity column of every table on PostgreSQL (SQLite's rowid).
extern const char* const kPgRowIdColumn;

// The Jet function names that the translator maps to jet_<name>.
bool IsJetFunction(std::string_view name);

}  // namespace ado
