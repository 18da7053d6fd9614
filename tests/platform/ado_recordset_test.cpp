// Recordset: field types, Null, cursors, editing by row identity, Filter, Bookmark.
#include <gtest/gtest.h>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetFilter.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "tests/platform/ErrorOf.h"
#include "tests/support/TempDatabase.h"

namespace {

using ado::RecordsetPtr;

// Each test runs on a fresh fixture, so it starts from its own database with one Items table and
// four rows. Tests write through conn or an updatable recordset, then often open a second
// recordset to see what really reached the database. Many expectations depend on the seed rows and
// their insertion order, A1, A2, B1, b2, which ORDER BY [ID] gives back, so changing a seed value
// breaks tests far from here.
class AdoRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is built through the same Connection the tests use, so the Jet type words and
        // the #...# date literals pass through its SQL handling from the start.
        conn = db.open();
        conn->Execute(
            "CREATE TABLE [Items] ([ID] COUNTER PRIMARY KEY, [Item Number] TEXT(20), "
            "[Description] TEXT(50), [Retail] CURRENCY, [Qty] LONG, [Taxable] YESNO, "
            "[Updated] DATETIME, [Rate] SINGLE)");
        // The values are picked to tell rows apart: Qty is 10, 0, 5, 7 and Taxable alternates
        // True, False. A2 has a price with three decimals, B1 has a time of day in its date, and
        // b2 has a lower-case code and a Null date, which the tests on letter case and Null need.
        add("A1", "Teh Botol", 3500, 10, true, "#12/1/2026#");
        add("A2", "Kopi", 4000.125, 0, false, "#12/2/2026#");
        add("B1", "Roti", 12000, 5, true, "#12/3/2026 10:00:00 AM#");
        add("b2", "Air", 2500, 7, false, "Null");
    }
    // Inserts one row by pasting the arguments into the SQL text. A quote inside no or desc must
    // already be doubled by the caller, and d is a complete SQL literal such as #12/1/2026# or
    // Null, which is why it gets no quotes here. Rate is 0.05 in every row.
    void add(const std::string& no, const std::string& desc, double retail, int qty, bool tax, const std::string& d) {
        conn->Execute(
            "INSERT INTO [Items] ([Item Number],[Description],[Retail],[Qty],[Taxable],[Updated],[Rate]) "
            "VALUES ('" +
            no + "','" + desc + "'," + rt::CStr(retail) + "," + std::to_string(qty) + "," + (tax ? "True" : "False") +
            "," + d + ",0.05)");
    }
    // The defaults give a keyset cursor with optimistic locking, the combination the editing tests
    // need. Tests that just read pass adLockReadOnly, and those about streaming pass
    // adOpenForwardOnly.
    RecordsetPtr open(const std::string& sql, ado::CursorTypeEnum c = ado::adOpenKeyset,
                      ado::LockTypeEnum l = ado::adLockOptimistic) {
        RecordsetPtr rs = ado::Recordset::Create();
        rs->Open(sql, conn, c, l);
        return rs;
    }
    // Collects one field of every row as text, for comparing a whole result with a list. It leaves
    // the recordset at EOF, so a caller that wants to read a row afterwards must call MoveFirst
    // again.
    std::vector<std::string> column(RecordsetPtr rs, const std::string& f) {
        std::vector<std::string> out;
        // MoveFirst raises an error when there is no row, so an empty result skips it. The test is
        // against 0 and not "greater than 0" because a forward-only recordset reports -1, and it
        // still has to be taken back to its first row.
        if (rs->RecordCount() != 0) rs->MoveFirst();
        for (; !rs->EOF_(); rs->MoveNext()) out.push_back(rt::CStr(rs->Fields(f).Value()));
        return out;
    }
    // Runs writes that store values beyond their columns' checks, as a file
    // another program made may hold them: under SQLite's check switch; on the
    // server with the table's checks dropped and its columns' domains
    // replaced by their base types (the checks stay off).
    void StoreUnchecked(const std::string& table, const std::function<void()>& writes) {
        // On SQLite the switch belongs to the connection, so the writes must go through conn to be
        // affected. It is turned off again afterwards, and later writes in the same test meet the
        // column checks as usual.
        if (!testsupport::OnPostgres()) {
            conn->Execute("PRAGMA ignore_check_constraints=ON");
            writes();
            conn->Execute("PRAGMA ignore_check_constraints=OFF");
            return;
        }
        // Takes the text after "Schema=" (7 characters) up to the end of the connection string, so
        // the schema has to be its last entry. With "...;Schema=s1" and table "Nums" the result is
        // "s1.nums"; the name is lower-cased to match how the server holds it.
        const std::string cs = db.connectionString();
        const std::string relation = cs.substr(cs.find("Schema=") + 7) + "." + rt::LCase(table);
        testsupport::PostgresProgramExec(
            "DO $$ DECLARE c record; BEGIN FOR c IN SELECT a.attname, format_type(t.typbasetype, t.typtypmod) AS base "
            "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid WHERE a.attrelid = '" +
            relation +
            "'::regclass AND t.typtype = 'd' LOOP EXECUTE "
            "format('ALTER TABLE " +
            relation +
            " ALTER COLUMN %I TYPE %s', c.attname, c.base); "
            "END LOOP; FOR c IN SELECT conname FROM pg_constraint WHERE conrelid = '" +
            relation + "'::regclass AND contype = 'c' LOOP EXECUTE format('ALTER TABLE " + relation +
            " DROP CONSTRAINT %I', c.conname); END LOOP; END $$");
        writes();
    }
    // Members are destroyed in reverse order of declaration, so conn is released before the
    // database it was opened on. Keep db declared first.
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

// Checks the three things a caller can ask about a column's type: the ADO type, the Variant type
// of its value and the defined size. The query names one row, A2, whose values are then compared
// exactly.
TEST_F(AdoRecordset, DeclaredJetTypesGiveTheFieldTypes) {
    struct T {
        const char* field;
        ado::DataTypeEnum type;
        rt::VarType var;
        long size;
    };
    const T types[] = {
        {"ID", ado::adInteger, rt::VarType::Long, 4},
        {"Item Number", ado::adVarWChar, rt::VarType::String, 20},
        {"Retail", ado::adCurrency, rt::VarType::Currency, 8},
        {"Qty", ado::adInteger, rt::VarType::Long, 4},
        {"Taxable", ado::adBoolean, rt::VarType::Boolean, 2},
        {"Updated", ado::adDate, rt::VarType::Date, 8},
        {"Rate", ado::adSingle, rt::VarType::Single, 4},
    };
    // Both cursor kinds run the same checks, since a streamed row and a kept row could take their
    // field types by different routes.
    for (ado::CursorTypeEnum c : {ado::adOpenForwardOnly, ado::adOpenKeyset}) {
        RecordsetPtr rs = open("Select * FROM [Items] a WHERE  a.[Item Number]='A2'", c, ado::adLockReadOnly);
        for (const T& t : types) {
            SCOPED_TRACE(t.field);
            ado::Field f = rs->Fields(t.field);
            EXPECT_EQ(f.Type(), t.type);
            EXPECT_EQ(f.Value().type(), t.var);
            EXPECT_EQ(f.DefinedSize(), t.size);
        }
        // Currency is held as a whole number of ten-thousandths: 4000.125 * 10000 = 40001250.
        // Comparing the raw number shows that the third decimal was neither rounded away nor
        // blurred by a conversion through Double.
        EXPECT_EQ(rs->Fields("Retail").Value(), rt::Variant(rt::Currency::fromRaw(40001250)));  // 4 places
        // The comparison is with the float 0.05f, because a SINGLE holds the nearest 32-bit value,
        // which differs from the double 0.05.
        EXPECT_EQ(rs->Fields("Rate").Value().asSingle(), 0.05f);
        EXPECT_EQ(rs->Fields("Taxable").Value(), rt::Variant(false));
        EXPECT_EQ(rs->Fields("Updated").Value().asDate(), rt::DateTime::fromParts(2026, 12, 2));
        EXPECT_EQ(rs->Fields("item number").Name(), "Item Number");  // names without regard to case
    }
}

// Makes a one-column table for each Jet type word, stores one value and checks how the column
// reads back. The row is needed because the Variant type is taken from an actual value, not from
// the declaration.
TEST_F(AdoRecordset, EveryJetTypeWordGivesItsFieldType) {
    struct T {
        const char* word;
        ado::DataTypeEnum type;
        long size;
        const char* value;
        rt::VarType var;
    };
    // Some rows pin down differences that are easy to miss: TEXT without a length means 255
    // characters, a BYTE column is one byte wide yet its value arrives as a 16-bit Integer, and a
    // BOOLEAN accepts -1 as True.
    const T types[] = {
        {"TEXT(30)", ado::adVarWChar, 30, "'x'", rt::VarType::String},
        {"TEXT", ado::adVarWChar, 255, "'x'", rt::VarType::String},
        {"MEMO", ado::adLongVarWChar, 536870910, "'0012'", rt::VarType::String},
        {"BYTE", ado::adUnsignedTinyInt, 1, "7", rt::VarType::Integer},
        {"SHORT", ado::adSmallInt, 2, "7", rt::VarType::Integer},
        {"SMALLINT", ado::adSmallInt, 2, "7", rt::VarType::Integer},
        {"INTEGER", ado::adInteger, 4, "7", rt::VarType::Long},  // Jet's INTEGER is 32-bit
        {"LONG", ado::adInteger, 4, "7", rt::VarType::Long},
        {"SINGLE", ado::adSingle, 4, "1.5", rt::VarType::Single},
        {"REAL", ado::adSingle, 4, "1.5", rt::VarType::Single},
        {"DOUBLE", ado::adDouble, 8, "1.5", rt::VarType::Double},
        {"FLOAT", ado::adDouble, 8, "1.5", rt::VarType::Double},
        {"CURRENCY", ado::adCurrency, 8, "1.5", rt::VarType::Currency},
        {"MONEY", ado::adCurrency, 8, "2", rt::VarType::Currency},
        {"DATETIME", ado::adDate, 8, "#1/2/2026#", rt::VarType::Date},
        {"DATE", ado::adDate, 8, "#1/2/2026#", rt::VarType::Date},
        {"YESNO", ado::adBoolean, 2, "True", rt::VarType::Boolean},
        {"BIT", ado::adBoolean, 2, "False", rt::VarType::Boolean},
        {"BOOLEAN", ado::adBoolean, 2, "-1", rt::VarType::Boolean},
    };
    for (const T& t : types) {
        SCOPED_TRACE(t.word);
        conn->Execute(std::string("CREATE TABLE [TypeProbe] ([v] ") + t.word + ")");
        conn->Execute(std::string("INSERT INTO [TypeProbe] ([v]) VALUES (") + t.value + ")");
        RecordsetPtr rs = open("SELECT * FROM [TypeProbe]", ado::adOpenForwardOnly, ado::adLockReadOnly);
        EXPECT_EQ(rs->Fields("v").Type(), t.type);
        EXPECT_EQ(rs->Fields("v").DefinedSize(), t.size);
        EXPECT_EQ(rs->Fields("v").Value().type(), t.var);
        // The recordset is closed before the DROP, because SQLite refuses to drop a table while a
        // statement is still reading it. The same table name is used again in the next round, so
        // the drop must succeed.
        rs->Close();
        conn->Execute("DROP TABLE [TypeProbe]");
    }
    // a MEMO keeps text as text (no number conversion): leading zeros stay
    conn->Execute("CREATE TABLE [M] ([v] MEMO)");
    conn->Execute("INSERT INTO [M] VALUES ('0012')");
    EXPECT_EQ(conn->Execute("SELECT v FROM M")->Fields(0L).Value(), rt::Variant("0012"));
    // expressions are typed by their values
    RecordsetPtr e = conn->Execute("SELECT 1+1 AS n, 'a' & 'b' AS s, 2.5 AS d, Max([Updated]) AS m FROM Items");
    EXPECT_EQ(e->Fields("n").Type(), ado::adInteger);
    EXPECT_EQ(e->Fields("s").Type(), ado::adVarWChar);
    EXPECT_EQ(e->Fields("d").Type(), ado::adDouble);
    // The latest date is B1's, 3 December at 10:00. The Null date of b2 takes no part in Max, and
    // the result has to come back as a Date and not as whatever text or number the engine stores.
    EXPECT_EQ(e->Fields("m").Value(), rt::Variant(rt::DateTime::fromParts(2026, 12, 3, 10, 0, 0)));
    // a sum that is Null in its first row ("b2" has no date) is still a number column
    RecordsetPtr g = open(
        "SELECT [Item Number], Sum(IIf([Updated] Is Null, Null, [Qty])) AS q FROM Items "
        "GROUP BY [Item Number] ORDER BY [Item Number] DESC",
        ado::adOpenStatic, ado::adLockReadOnly);
    // Descending order puts b2 first, and its sum has just a Null to add up. The column's type
    // therefore cannot be read off the first value, yet it must still be adInteger.
    ASSERT_TRUE(g->Fields("q").Value().isNull());
    EXPECT_EQ(g->Fields("q").Type(), ado::adInteger);
}

// A report's or a grid's header shows a column under the name the statement
// gives it, in its spelling, on every engine; a table made by SELECT ... INTO too.
TEST_F(AdoRecordset, ResultColumnsKeepTheSpellingTheStatementGives) {
    // The aliases mix capitals, spaces and lower case on purpose. PostgreSQL folds unquoted names
    // to lower case, so Total and ItemCode would come back as total and itemcode without special
    // care. The alias qty differs from the column Qty just in its case and must keep the spelling
    // of the alias.
    const char* sql =
        "SELECT Sum(Qty) AS Total, [Item Number] AS ItemCode, Max(Retail) AS [Top Price], "
        "Min(Qty) AS qty, [ID] FROM Items GROUP BY [Item Number], [ID]";
    const std::vector<std::string> want = {"Total", "ItemCode", "Top Price", "qty", "ID"};
    for (ado::CursorTypeEnum c : {ado::adOpenForwardOnly, ado::adOpenKeyset}) {
        RecordsetPtr rs = open(sql, c, ado::adLockReadOnly);
        ASSERT_EQ(rs->FieldCount(), static_cast<long>(want.size()));
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rs->Fields(static_cast<long>(i)).Name(), want[i]);
    }
    // A column named bare in the select list, here one a derived table names (as a saved query does).
    RecordsetPtr q = open(
        "SELECT ItemCode, q.[Top Price] FROM (SELECT [Item Number] AS ItemCode, Retail AS [Top Price] "
        "FROM Items) AS q",
        ado::adOpenForwardOnly, ado::adLockReadOnly);
    EXPECT_EQ(q->Fields(0L).Name(), "ItemCode");
    EXPECT_EQ(q->Fields(1L).Name(), "Top Price");
    // Here the names become real column names of a new table, and the following SELECT * does not
    // mention them. The spelling can therefore come from nowhere but the table that SELECT ...
    // INTO made.
    conn->Execute("SELECT [Qty]*2 AS Twice, [Item Number] AS ItemCode INTO [Doubled] FROM Items");
    RecordsetPtr d = conn->Execute("SELECT * FROM Doubled");
    EXPECT_EQ(d->Fields(0L).Name(), "Twice");
    EXPECT_EQ(d->Fields(1L).Name(), "ItemCode");
}

TEST_F(AdoRecordset, ClosingTheConnectionStopsAnOpenRecordset) {
    RecordsetPtr rs = open("SELECT * FROM Items", ado::adOpenForwardOnly, ado::adLockReadOnly);
    // The recordset stands on its first row with three more to come, so the error from MoveNext is
    // due to the closed connection and not to running past the end.
    conn->Close();
    EXPECT_THROW(rs->MoveNext(), ado::Error);
    rs.reset();  // releasing it after the close is safe
}

// The query asks for 'B2' while the stored code is 'b2', so finding a row at all shows that text
// is compared without regard to case. ASSERT stops the test if it is not found, as the field reads
// below need a current row.
TEST_F(AdoRecordset, NullStaysNullAndBooleansAreStoredAsJetDoes) {
    RecordsetPtr rs = open("SELECT * FROM Items WHERE [Item Number]='B2'", ado::adOpenForwardOnly, ado::adLockReadOnly);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_TRUE(rs->Fields("Updated").Value().isNull());
    EXPECT_EQ(rs->Fields("Updated").ActualSize(), 0);
    // Boolean True is stored as -1
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM Items WHERE Taxable=-1")->Fields(0L).Value()), 2);
    // The same two rows, A1 and B1, must match whether the condition is written with -1 or with
    // True. Existing SQL may use either form.
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM Items WHERE Taxable=True")->Fields(0L).Value()), 2);
}

// Walks a streamed result once: the row count is unknown and reported as -1, going back one row is
// refused, and MoveFirst is allowed because it can start the query afresh.
TEST_F(AdoRecordset, ForwardOnlyStreamsAndRefusesToGoBack) {
    RecordsetPtr rs =
        open("SELECT [Item Number] FROM Items ORDER BY [ID]", ado::adOpenForwardOnly, ado::adLockReadOnly);
    EXPECT_EQ(rs->RecordCount(), -1);
    EXPECT_FALSE(rs->BOF_());
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("A1"));
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("A2"));
    EXPECT_THROW(rs->MovePrevious(), ado::Error);
    rs->MoveFirst();  // runs the query again
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("A1"));
    EXPECT_THROW(rs->Fields(0L).setValue("X"), ado::Error);  // read-only
    // Starting from A1, the four moves reach A2, B1, b2 and then EOF. Arriving at EOF is no error;
    // reading a field there or moving once more is.
    for (int i = 0; i < 4; ++i) rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    // The try, FAIL and catch form is used where the error number matters. EXPECT_THROW would
    // accept any ado::Error, while code that handles these errors may depend on the number.
    try {
        rs->Fields(0L).Value();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrNoCurrentRecord);
    }
    EXPECT_THROW(rs->MoveNext(), ado::Error);
    try {
        rs->Fields("Nope");
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrItemNotFound);
    }
}

// A recordset held in memory takes its texts straight from the engine; it
// reads every field as the streamed one does: texts empty, long, not ASCII
// or with a quote, Null, and the other types beside them.
TEST_F(AdoRecordset, HeldRowsReadEveryValueAsStreamedRowsDo) {
    // C1 has an empty text, C2 fills the 50 characters of Description exactly, and C3 holds a
    // two-byte UTF-8 letter and quotes, doubled here because add pastes them into SQL. Its price
    // 99.9999 uses all four decimals of a Currency.
    add("C1", "", 0, 0, false, "Null");
    add("C2", std::string(50, 'x'), 1.5, 1, true, "#12/4/2026#");
    add("C3", "Es Teh Manis \xC3\xA0 la ''carte''", 99.9999, 2, false, "#12/5/2026#");
    conn->Execute("UPDATE Items SET [Description]=Null WHERE [Item Number]='A2'");
    // The two extra columns belong to no table: Kode is a computed text and Kosong is Null in
    // every row, so neither has a declared type that the two cursors could rely on.
    const std::string sql = "SELECT *, [Item Number] & '-' AS [Kode], Null AS [Kosong] FROM Items ORDER BY [ID]";
    RecordsetPtr held = open(sql, ado::adOpenStatic, ado::adLockReadOnly);
    RecordsetPtr streamed = open(sql, ado::adOpenForwardOnly, ado::adLockReadOnly);
    long rows = 0;
    // The two recordsets move in step, so row n of one is compared with row n of the other. This
    // needs the ORDER BY, without which the engine may return the rows in a different order each
    // time.
    for (; !streamed->EOF_(); streamed->MoveNext(), held->MoveNext(), ++rows) {
        ASSERT_FALSE(held->EOF_());
        for (long f = 0; f < streamed->FieldCount(); ++f) {
            const rt::Variant a = held->Fields(f).Value(), b = streamed->Fields(f).Value();
            EXPECT_EQ(a.type(), b.type()) << rows << " " << streamed->Fields(f).Name();
            // Nz replaces Null with a marker so that both sides can be turned into text. A real
            // text equal to the marker would still be told apart, because the types are compared
            // just above.
            EXPECT_EQ(rt::CStr(rt::Nz(a, rt::Variant("(Null)"))), rt::CStr(rt::Nz(b, rt::Variant("(Null)"))))
                << rows << " " << streamed->Fields(f).Name();
        }
    }
    EXPECT_TRUE(held->EOF_());
    EXPECT_EQ(rows, 7);
    held->MoveFirst();
    EXPECT_TRUE(held->Fields("Description").Value().isString());
    held->MoveNext();
    EXPECT_TRUE(held->Fields("Description").Value().isNull());
}

// An empty result still knows its columns, so the field count is 8, the number of columns in
// Items. Code that builds headers can rely on that before it looks for a row.
TEST_F(AdoRecordset, EmptyResultIsBothBofAndEof) {
    for (ado::CursorTypeEnum c : {ado::adOpenForwardOnly, ado::adOpenKeyset}) {
        RecordsetPtr rs = open("SELECT * FROM Items WHERE 1=0", c, ado::adLockReadOnly);
        EXPECT_TRUE(rs->BOF_());
        EXPECT_TRUE(rs->EOF_());
        EXPECT_EQ(rs->FieldCount(), 8);
        EXPECT_THROW(rs->MoveFirst(), ado::Error);  // as ADO: no row to move to
    }
}

// With a keyset cursor the count is known at once and the cursor can go both ways. Positions count
// from 1, so the last of the four rows is at 4.
TEST_F(AdoRecordset, KeysetCountsMovesBothWaysAndKeepsBookmarks) {
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(rs->RecordCount(), 4);
    rs->MoveLast();
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("b2"));
    EXPECT_EQ(rs->AbsolutePosition(), 4);
    rs->MovePrevious();
    // MoveLast and one MovePrevious lead to the third row, so the bookmark stands for B1. It must
    // still find B1 after the cursor has been to the first row and on to BOF.
    rt::Variant mark = rs->Bookmark();
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("A1"));
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF_());
    rs->setBookmark(mark);
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("B1"));
    // From B1, the third row, two steps back give the first row, A1. Move counts from the current
    // row, which setBookmark has just set.
    rs->Move(-2);
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("A1"));
}

// The two rows share an Item Number, so an update that looked rows up by that value would change
// both. Writing has to go by the identity of the row that was read, and the table alias and the
// WHERE clause must not prevent that.
TEST_F(AdoRecordset, EditWritesBackToExactlyTheRowRead) {
    // two rows under the same key value: editing the second changes only it
    add("DUP", "first", 1, 1, false, "Null");
    add("DUP", "second", 2, 2, false, "Null");
    RecordsetPtr rs = open("Select * FROM [Items] a WHERE  a.[Item Number]='DUP' ORDER BY [ID]");
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->MoveNext();
    rs->Fields("Description").setValue("changed");
    EXPECT_EQ(rs->EditMode(), ado::adEditInProgress);
    rs->Update();
    EXPECT_EQ(rs->EditMode(), ado::adEditNone);
    // A separate recordset reads the result from the database, not from the copy held by the one
    // that made the edit. ORDER BY [ID] keeps the two rows in the order they were added.
    RecordsetPtr check = open("SELECT [Description] FROM Items WHERE [Item Number]='dup' ORDER BY [ID]",
                              ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(column(check, "Description"), (std::vector<std::string>{"first", "changed"}));
}

// Sets the two ways to leave an edit side by side. The 99 on A1 is saved by MoveNext without an
// Update call, while the 55 on A2 is dropped by CancelUpdate, so A2 keeps its 0.
TEST_F(AdoRecordset, MovingOffAnEditedRowSavesItAsAdoDoes) {
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]");
    rs->Fields("Qty").setValue(99);
    rs->MoveNext();  // implicit Update
    EXPECT_EQ(rs->EditMode(), ado::adEditNone);
    rs->Fields("Qty").setValue(55);
    rs->CancelUpdate();
    RecordsetPtr check = open("SELECT Qty FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(column(check, "Qty"), (std::vector<std::string>{"99", "0", "5", "7"}));
}

// WHERE 1=0 opens a recordset that has the table's columns but no rows, a cheap way to get
// something to add to. Added rows still join it, though they do not satisfy the condition.
TEST_F(AdoRecordset, AddNewReadsBackTheAutonumberAndDefaults) {
    conn->Execute("CREATE TABLE [Log] ([No] COUNTER, [Msg] TEXT(20), [Status] LONG DEFAULT 3)");
    RecordsetPtr rs = open("SELECT * FROM [Log] WHERE 1=0");
    for (int i = 1; i <= 2; ++i) {
        rs->AddNew();
        EXPECT_EQ(rs->EditMode(), ado::adEditAdd);
        EXPECT_FALSE(rs->EOF_());
        rs->Fields("Msg").setValue("m" + std::to_string(i));
        rs->Update();
        // No and Status were never assigned. Their values, the counter (1, then 2) and the default
        // 3, are made by the database during the insert, so Update has to fetch them back into the
        // current row.
        EXPECT_EQ(rs->Fields("No").Value(), rt::Variant(i));
        EXPECT_EQ(rs->Fields("Status").Value(), rt::Variant(3));
        EXPECT_EQ(rs->Fields("Msg").Value(), rt::Variant("m" + std::to_string(i)));
    }
    EXPECT_EQ(rs->RecordCount(), 2);
}

// Each value is assigned in another type than the column's and converted on the way in. The date
// is a text with a PM time that becomes 13:30, 0 becomes False, and the text "12" becomes the
// number 12.
TEST_F(AdoRecordset, AssignedValuesTakeTheFieldsType) {
    RecordsetPtr rs = open("SELECT * FROM Items WHERE [Item Number]='A1'");
    rs->Fields("Updated").setValue("12/25/2026 1:30:00 PM");
    // A Currency has four decimals, so 1.23456 becomes 1.2346, or 12346 ten-thousandths. Cutting
    // off the last digit would give 12345 and fail the check below.
    rs->Fields("Retail").setValue(1.23456);
    rs->Fields("Taxable").setValue(0);
    rs->Fields("Qty").setValue("12");
    rs->Update();
    RecordsetPtr check =
        open("SELECT * FROM Items WHERE [Item Number]='A1'", ado::adOpenForwardOnly, ado::adLockReadOnly);
    EXPECT_EQ(check->Fields("Updated").Value().asDate(), rt::DateTime::fromParts(2026, 12, 25, 13, 30, 0));
    EXPECT_EQ(check->Fields("Retail").Value(), rt::Variant(rt::Currency::fromRaw(12346)));
    EXPECT_EQ(check->Fields("Taxable").Value(), rt::Variant(false));
    EXPECT_EQ(check->Fields("Qty").Value(), rt::Variant(12));
    // a text that is no date does not fit a date field
    try {
        // The refusal comes at the assignment, before any Update, so the caller learns which field
        // was wrong. The recordset can still be used, as the next edits on the same row show.
        rs->Fields("Updated").setValue("not a date");
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrTypeMismatch);
    }
    // Null and the empty text are different values
    rs->Fields("Description").setValue("");
    rs->Fields("Updated").setValue(rt::Variant::Null());
    rs->Update();
    check = open("SELECT * FROM Items WHERE [Item Number]='A1'", ado::adOpenForwardOnly, ado::adLockReadOnly);
    EXPECT_EQ(check->Fields("Description").Value(), rt::Variant(""));
    EXPECT_TRUE(check->Fields("Updated").Value().isNull());
}

// The length is checked when the row is saved, not when the value is assigned: setValue accepts
// the long text and Update raises the error. A caller that handles errors just around the
// assignment would miss it.
TEST_F(AdoRecordset, TextLongerThanItsColumnIsRefusedAsJetDoes) {
    // [Item Number] is TEXT(20): twenty characters fit, twenty-one do not
    const std::string fits(20, 'x');
    const std::string tooLong(21, 'x');
    RecordsetPtr rs = open("SELECT * FROM Items WHERE 1=0");
    rs->AddNew();
    rs->Fields("Item Number").setValue(tooLong);
    EXPECT_THROW(rs->Update(), ado::Error);
    EXPECT_EQ(rs->EditMode(), ado::adEditAdd);  // the new row keeps its values for another try
    rs->Fields("Item Number").setValue(fits);
    rs->Update();
    // The limit also holds for plain SQL that bypasses the recordset. Description is TEXT(50), so
    // 51 characters are refused, and the row must keep its old text, which the last line of the
    // test confirms.
    EXPECT_THROW(conn->Execute("UPDATE Items SET [Description]='" + std::string(51, 'd') + "' WHERE [ID]=1"),
                 ado::Error);
    EXPECT_THROW(conn->Execute("INSERT INTO Items ([Item Number]) VALUES ('" + tooLong + "')"), ado::Error);
    RecordsetPtr check =
        open("SELECT [Item Number], [Description] FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    // The new code appears once: the refused Update left no partial row behind, and neither did
    // the refused INSERT.
    EXPECT_EQ(column(check, "Item Number"), (std::vector<std::string>{"A1", "A2", "B1", "b2", fits}));
    check->MoveFirst();
    EXPECT_EQ(check->Fields("Description").Value(), rt::Variant("Teh Botol"));
}

// After Delete the cursor stays on the removed row, where reading a field raises an error. A loop
// that deletes must therefore read what it needs beforehand, then call MoveNext, which goes to the
// row after the deleted one without skipping any.
TEST_F(AdoRecordset, DeleteRemovesTheCurrentRowOnly) {
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]");
    rs->MoveNext();
    rs->Delete();
    EXPECT_THROW(rs->Fields("ID").Value(), ado::Error);  // the deleted row stays current until a move
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("B1"));
    EXPECT_EQ(rs->RecordCount(), 3);
    RecordsetPtr check = open("SELECT [Item Number] FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(column(check, "Item Number"), (std::vector<std::string>{"A1", "B1", "b2"}));
}

TEST_F(AdoRecordset, ReadOnlyAndJoinedRecordsetsRefuseEdits) {
    RecordsetPtr ro = open("SELECT * FROM Items", ado::adOpenKeyset, ado::adLockReadOnly);
    try {
        ro->AddNew();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrFeatureNotAvailable);
    }
    // A joined row is made from two table rows, so there is no single row to write to, even though
    // the columns here come from the alias a alone and both aliases name the same table.
    RecordsetPtr joined = open("SELECT a.* FROM Items a INNER JOIN Items b ON a.ID=b.ID");
    EXPECT_THROW(joined->Fields("Qty").setValue(1), ado::Error);
    // Whether a value can be written is decided per column. Twice is computed and has nowhere to
    // be stored, while Qty beside it belongs to the table.
    RecordsetPtr expr = open("SELECT [Qty]*2 AS Twice, [Qty] FROM Items");
    EXPECT_THROW(expr->Fields("Twice").setValue(1), ado::Error);
    expr->Fields("Qty").setValue(8);  // a plain column of the one table can still be written
    expr->Update();
}

// A row of a count, a sum, DISTINCT, GROUP BY, HAVING or UNION is no row of
// the table: it opens with every cursor and lock the program uses (read-only
// where it asked for an updatable one), on either engine. A subquery's
// count leaves the outer rows the table's own, editable.
TEST_F(AdoRecordset, GroupedRowsOpenWithEveryCursorAndLockTheProgramUses) {
    struct Case {
        const char* sql;
        const char* first;  // the first row's column n
        bool updatable;
    };
    // Worked results: the taxable quantities 10 and 5 sum to 15; no Qty is above 100, so that sum
    // is Null and Nz turns it into 0; True, being -1, sorts before False, which is 0, so ascending
    // order starts with True and descending with False.
    const Case cases[] = {
        {"select count(1) AS n from Items where [Item Number]='A1'", "1", false},
        {"SELECT Count(*) AS n FROM [Items]", "4", false},
        {"SELECT Sum(Qty) AS n FROM Items WHERE Taxable = True", "15", false},
        {"SELECT Max([Qty]) AS n, Min([Qty]) AS m FROM [Items] a WHERE a.[Qty] > 0", "10", false},
        {"SELECT Nz(Sum([Qty]), 0) AS n FROM [Items] WHERE [Qty] > 100", "0", false},
        {"SELECT DISTINCT [Taxable] AS n FROM [Items] ORDER BY [Taxable]", "True", false},  // True is -1
        {"SELECT [Taxable] AS n, Count(*) AS c FROM [Items] GROUP BY [Taxable] ORDER BY [Taxable]", "True", false},
        {"SELECT [Taxable] AS n FROM [Items] GROUP BY [Taxable] HAVING Count(*) > 1 ORDER BY [Taxable] DESC", "False",
         false},
        {"SELECT [Item Number] AS n FROM [Items] WHERE [Qty] = 10 UNION SELECT [Item Number] FROM [Items] WHERE "
         "[Qty] = 0 ORDER BY 1",
         "A1", false},
        {"SELECT [Item Number] AS n, (SELECT Count(*) FROM [Items] b WHERE b.[Qty] > a.[Qty]) AS c FROM [Items] a "
         "WHERE a.[Item Number] = 'A2'",
         "A2", true},
    };
    const std::pair<ado::CursorTypeEnum, ado::LockTypeEnum> opens[] = {
        {ado::adOpenForwardOnly, ado::adLockReadOnly}, {ado::adOpenKeyset, ado::adLockOptimistic},
        {ado::adOpenKeyset, ado::adLockReadOnly},      {ado::adOpenStatic, ado::adLockOptimistic},
        {ado::adOpenStatic, ado::adLockReadOnly},
    };
    for (const Case& c : cases) {
        for (const auto& [cursor, lock] : opens) {
            SCOPED_TRACE(std::string(c.sql) + " cursor " + std::to_string(cursor) + " lock " + std::to_string(lock));
            RecordsetPtr rs;
            ASSERT_NO_THROW(rs = open(c.sql, cursor, lock));
            ASSERT_FALSE(rs->EOF_());
            EXPECT_EQ(rt::CStr(rs->Fields("n").Value()), c.first);
            if (lock == ado::adLockReadOnly) continue;
            if (!c.updatable) {
                // Asking for an optimistic lock on such a query is not an error when opening. The
                // refusal waits until something is written, and any error number will do here.
                EXPECT_NE(rt::test::errorOf([&] { rs->Fields(0L).setValue("x"); }), 0);
                continue;
            }
            // The updatable case is edited for real, to show that the subquery's count does not
            // cost the outer row its identity. The check finds the row by Qty = 0, which is A2
            // alone.
            rs->Fields("n").setValue("A2x");
            rs->Update();
            EXPECT_EQ(column(open("SELECT [Item Number] FROM [Items] WHERE [Qty] = 0"), "Item Number"),
                      std::vector<std::string>{"A2x"});
            // Puts the old code back, because the next cursor and lock pair runs the same query,
            // which looks for 'A2' and would otherwise find no row.
            conn->Execute("UPDATE [Items] SET [Item Number] = 'A2' WHERE [Item Number] = 'A2x'");
        }
    }
}

// A binary column gives back its bytes (a NUL and a backslash among them),
// and a VARIANT column the number, date or text it was given, as SQLite
// keeps it (a text in a number's form is that number), on either engine,
// through a streamed and a kept recordset.
TEST_F(AdoRecordset, BinaryAndVariantColumnsReadBackWhatWasWritten) {
    conn->Execute("CREATE TABLE [V] ([ID] LONG, [Pic] LONGBINARY, [Any] VARIANT)");
    conn->Execute("INSERT INTO [V] ([ID], [Pic], [Any]) VALUES (1, 'bytes', 503)");
    // The length 8 is given explicitly because the text starts with a NUL, at which a plain C
    // string would end. The bytes are NUL, FF, a backslash, x, 4, 1, NUL and z. The middle part
    // looks like a hex escape but must come back as those four separate characters.
    const std::string bytes("\x00\xff\\x41\0z", 8);
    const rt::DateTime stamp = rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15);
    // A text that is wholly a number turns into that number, so "007" reads back as 7 and loses
    // its zeros, and "1." as 1. "12 a" merely starts with digits and stays a text, as does the
    // empty text. True comes back as -1, since a VARIANT column keeps no Boolean type.
    const std::pair<rt::Variant, rt::Variant> values[] = {
        // written, read back
        {rt::Variant(503L), rt::Variant(503L)},
        {rt::Variant(-1L), rt::Variant(-1L)},
        {rt::Variant(true), rt::Variant(-1L)},
        {rt::Variant(12.5), rt::Variant(12.5)},
        {rt::Variant(std::string("007")), rt::Variant(7L)},
        {rt::Variant(std::string("1.")), rt::Variant(1L)},
        {rt::Variant(std::string("abc")), rt::Variant(std::string("abc"))},
        {rt::Variant(std::string("12 a")), rt::Variant(std::string("12 a"))},
        {rt::Variant(std::string("")), rt::Variant(std::string(""))},
        {rt::Variant(stamp), rt::Variant(stamp)},
    };
    {
        RecordsetPtr rs = open("SELECT * FROM [V]");
        for (size_t i = 0; i < std::size(values); ++i) {
            rs->AddNew();
            // ID 1 is taken by the row inserted with SQL above, so the array starts at 2. Reading
            // back in ID order then follows the order of the array.
            rs->Fields("ID").setValue(static_cast<long>(i + 2));
            rs->Fields("Pic").setValue(bytes);
            rs->Fields("Any").setValue(values[i].first);
            rs->Update();
        }
    }
    for (ado::CursorTypeEnum c : {ado::adOpenForwardOnly, ado::adOpenKeyset}) {
        RecordsetPtr rs = open("SELECT [Pic], [Any] FROM [V] ORDER BY [ID]", c, ado::adLockReadOnly);
        EXPECT_EQ(rs->Fields("Pic").Value(), rt::Variant(std::string("bytes")));
        EXPECT_EQ(rs->Fields("Any").Value().type(), rt::VarType::Long);
        EXPECT_EQ(rs->Fields("Any").Value(), rt::Variant(503L));
        for (const auto& [written, read] : values) {
            // The first row was checked before the loop, so the move comes before the reads. Each
            // pass then stands on the row that was written from the same pair.
            rs->MoveNext();
            SCOPED_TRACE(rt::CStr(written));
            EXPECT_EQ(rs->Fields("Pic").Value(), rt::Variant(bytes));
            EXPECT_EQ(rs->Fields("Any").Value().type(), read.type());
            EXPECT_EQ(rs->Fields("Any").Value(), read);
        }
    }
}

// The recordset keeps the row it read, so the assignment still works after the DELETE. The loss
// shows up when Update finds no row to change. It has to be reported as an error, since a silent
// success would lose the user's edit.
TEST_F(AdoRecordset, UpdateOfARowDeletedMeanwhileFails) {
    RecordsetPtr rs = open("SELECT * FROM Items WHERE [Item Number]='A1'");
    conn->Execute("DELETE * FROM Items WHERE [Item Number]='A1'");
    rs->Fields("Qty").setValue(1);
    try {
        rs->Update();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrRowNotFound);
        // The same error must also be in the connection's Errors collection, for callers that look
        // there and not at the exception.
        EXPECT_EQ(conn->GetErrors().Item(0).Number, ado::dbErrRowNotFound);
    }
    rs->CancelUpdate();
}

// Both an added row and a changed row are saved inside the transaction, so the rollback has to
// undo an insert and an update. The recordset is opened and closed within it, and a new one then
// reads the original quantities with no fifth row.
TEST_F(AdoRecordset, EditsInsideARolledBackTransactionAreGone) {
    conn->BeginTrans();
    RecordsetPtr rs = open("SELECT * FROM Items");
    rs->AddNew();
    rs->Fields("Item Number").setValue("NEW");
    rs->Update();
    rs->MoveFirst();
    rs->Fields("Qty").setValue(123);
    rs->Update();
    rs->Close();
    conn->RollbackTrans();
    RecordsetPtr check = open("SELECT [Qty] FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(column(check, "Qty"), (std::vector<std::string>{"10", "0", "5", "7"}));
}

TEST_F(AdoRecordset, FilterShowsTheMatchingRowsWithoutSql) {
    struct F {
        const char* criteria;
        std::vector<std::string> items;
    };
    // Some rules these cases fix: LIKE accepts both * and % and ignores case; "= Null" finds the
    // Null date, unlike in SQL; a Null date never satisfies a comparison such as >, so b2 is
    // absent there; a date may be written as #...# or as a quoted text; and a doubled quote stays
    // inside its text, so the OR after it is not an operator.
    const F cases[] = {
        {"[Qty]>=5", {"A1", "B1", "b2"}},
        {"[Description]>'Kopi'", {"A1", "B1"}},
        {"[Description] LIKE 'k*'", {"A2"}},
        {"[Item Number] LIKE 'b%'", {"B1", "b2"}},
        {"[Item Number]='a1'", {"A1"}},
        {"[Updated]=#12/2/2026#", {"A2"}},
        {"[Updated]>'12/1/2026'", {"A2", "B1"}},
        {"[Qty]>=5 AND [Taxable]=True", {"A1", "B1"}},
        {"[Qty]=0 OR [Item Number]='B1'", {"A2", "B1"}},
        {"([Qty]=0 OR [Qty]=7) AND [Retail]<3000", {"b2"}},
        {"[Updated] = Null", {"b2"}},
        {"[Retail]>=4000.125", {"A2", "B1"}},
        {"[Description] LIKE 'x'' OR 1=1'", {}},
        {"", {"A1", "A2", "B1", "b2"}},
    };
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    for (const F& f : cases) {
        SCOPED_TRACE(f.criteria);
        // A new filter replaces the one before and does not narrow it further, so each case starts
        // from all four rows. The empty text removes the filter.
        rs->setFilter(f.criteria);
        EXPECT_EQ(rs->Filter(), f.criteria);
        EXPECT_EQ(rs->RecordCount(), static_cast<long>(f.items.size()));
        EXPECT_EQ(column(rs, "Item Number"), f.items);
    }
    EXPECT_THROW(rs->setFilter("[Nope]=1"), ado::Error);
    EXPECT_THROW(rs->setFilter("[Qty] >="), ado::Error);
}

// The filter stays in force through Requery, which fetches the rows again. A2 appears in the
// second list because its Taxable was changed in the database in between.
TEST_F(AdoRecordset, FilterOnAForwardOnlyRecordsetAndRequery) {
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenForwardOnly, ado::adLockReadOnly);
    rs->setFilter("[Taxable]=True");
    EXPECT_EQ(column(rs, "Item Number"), (std::vector<std::string>{"A1", "B1"}));
    conn->Execute("UPDATE Items SET Taxable=True WHERE [Item Number]='A2'");
    rs->Requery();
    EXPECT_EQ(column(rs, "Item Number"), (std::vector<std::string>{"A1", "A2", "B1"}));
}

// Fuzz-style criteria: a nesting past the limit is refused clearly, a chain of
// any length is read and evaluated without using up the stack.
TEST_F(AdoRecordset, HugeCriteriaAreRefusedClearlyOrRunWithoutExhaustingTheStack) {
    auto repeat = [](const std::string& s, int n) {
        std::string r;
        r.reserve(s.size() * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    // The limit is taken from the class, so the cases "at the limit" and "just past the limit"
    // follow along if it is ever changed.
    const int deepest = ado::RecordsetFilter::kMaxDepth;
    struct H {
        std::string what;
        std::string criteria;
        long rows;
    };  // rows -1: refused
    // In the long chains it is the last condition that decides, so the whole chain must be read to
    // get the answer: the 100,000 ORs match B1 by [Qty]=5. In the chain of ANDs within ORs, AND
    // binds more tightly, which leaves A2 as the one row with Qty 0 and a price above 0.
    const H cases[] = {
        {"10,000 nested parentheses", repeat("(", 10000) + "[Qty]=5" + repeat(")", 10000), -1},
        {"10,000 open parentheses", repeat("(", 10000) + "[Qty]=5", -1},
        {"10,000 closing parentheses", "[Qty]=5" + repeat(")", 10000), -1},
        {"nesting just past the limit", repeat("(", deepest + 1) + "[Qty]=5" + repeat(")", deepest + 1), -1},
        {"nesting at the limit", repeat("(", deepest) + "[Qty]=5" + repeat(")", deepest), 1},
        {"100,000 ORs", repeat("[Qty]=-1 OR ", 100000) + "[Qty]=5", 1},
        {"10,000 ANDs", repeat("[Qty]>=0 AND ", 10000) + "[Taxable]=True", 2},
        {"10,000 bracketed ORs", repeat("([Qty]=-1) OR ", 10000) + "([Qty]=7)", 1},
        {"10,000 ORs of ANDs", repeat("[Qty]=10 AND [Retail]<0 OR ", 10000) + "[Qty]=0 AND [Retail]>0", 1},
        {"10,000 dangling ORs", repeat("[Qty]=5 OR ", 10000), -1},
    };
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    for (const H& h : cases) {
        SCOPED_TRACE(h.what);
        long number = 0;
        try {
            rs->setFilter(h.criteria);
        } catch (const ado::Error& e) {
            number = e.Number;
            // The message is checked for the nested cases alone, found by "nest" in their name.
            // The other refused criteria break a different rule or can fail for more than one
            // reason, so just their number is compared.
            if (h.what.find("nest") != std::string::npos) {
                EXPECT_NE(e.Description.find("more than " + std::to_string(deepest) + " deep"), std::string::npos);
            }
        }
        if (h.rows < 0) {
            EXPECT_EQ(number, 3001);
            EXPECT_EQ(rs->Filter(), "");  // the filter before stays
            // Find must refuse the same criteria with the same number as setFilter, so a caller
            // can handle both alike.
            EXPECT_EQ(rt::test::errorOf([&] { rs->Find(h.criteria); }), 3001);
            continue;
        }
        EXPECT_EQ(number, 0);
        EXPECT_EQ(rs->RecordCount(), h.rows);
        // Clears the filter so that the next refused case can expect an empty filter to be still
        // in place.
        rs->setFilter("");
    }
}

// ---- Find ----------------------------------------------------------------------------

TEST_F(AdoRecordset, FindMovesToTheNextMatchingRowInEitherDirection) {
    // From the first of four rows, moving by 4 goes one past the last, so this value puts the
    // cursor at EOF before the search.
    const long kEof = 4;
    struct F {
        const char* criteria;
        long skip;
        ado::SearchDirectionEnum direction;
        rt::Variant start;
        long from;          // the row (by order) to stand on first; 4 is EOF
        const char* found;  // the item found, or "EOF" / "BOF"
    };
    // The skip is counted from the starting row before anything is compared. Searching backward
    // for [Retail]<4000 from the last row with skip 1 starts at B1 (12000), passes A2 (4000.125)
    // and stops at A1 (3500). An empty start means the current row, and a search without a match
    // ends at EOF going forward or BOF going backward.
    const F cases[] = {
        {"[Item Number]='b1'", 0, ado::adSearchForward, {}, 0, "B1"},
        {"[Taxable]=True", 0, ado::adSearchForward, {}, 0, "A1"},  // the current row counts
        {"[Taxable]=True", 1, ado::adSearchForward, {}, 0, "B1"},
        {"[Taxable]=True", 3, ado::adSearchForward, {}, 0, "EOF"},
        {"[Qty]>100", 0, ado::adSearchForward, {}, 0, "EOF"},
        {"[Item Number]='A1'", 0, ado::adSearchForward, {}, 1, "EOF"},  // no wrapping round
        {"[Qty]>=5", 0, ado::adSearchBackward, {}, 3, "b2"},
        {"[Qty]>=5", 1, ado::adSearchBackward, {}, 3, "B1"},
        {"[Qty]<0", 0, ado::adSearchBackward, {}, 3, "BOF"},
        {"[Description] LIKE 'k*'", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkFirst), kEof, "A2"},
        {"[Retail]<4000", 0, ado::adSearchBackward, static_cast<int32_t>(ado::adBookmarkLast), 0, "b2"},
        {"[Retail]<4000", 1, ado::adSearchBackward, static_cast<int32_t>(ado::adBookmarkLast), 0, "A1"},
        {"[Updated]=#12/2/2026#", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkCurrent), 1, "A2"},
        {"[Updated] = Null OR [Qty]=0", 0, ado::adSearchForward, {}, 2, "b2"},
        {"[Description]='x'' OR 1=1'", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkFirst), 0, "EOF"},
        {"[Item Number]='A1'", 0, ado::adSearchForward, {}, kEof, "EOF"},
    };
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    for (const F& f : cases) {
        SCOPED_TRACE(std::string(f.criteria) + " skip " + std::to_string(f.skip) + " from " + std::to_string(f.from));
        rs->MoveFirst();
        rs->Move(f.from);
        rs->Find(f.criteria, f.skip, f.direction, f.start);
        // EOF and BOF are tested first, because reading a field there would raise an error. The
        // resulting word can then be compared with the expected one in a single check.
        std::string at = rs->EOF_() ? "EOF" : rs->BOF_() ? "BOF" : rt::CStr(rs->Fields("Item Number").Value());
        EXPECT_EQ(at, f.found);
    }
}

TEST_F(AdoRecordset, FindStartsAtABookmarkAndSearchesTheFilteredRows) {
    RecordsetPtr rs = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    rs->Move(2);
    rt::Variant mark = rs->Bookmark();  // B1
    rs->MoveFirst();
    // The cursor is on A1, which would match as well. Stopping at B1 shows that the search begins
    // at the bookmark and not at the current row.
    rs->Find("[Qty]>=0", 0, ado::adSearchForward, mark);
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("B1"));
    rs->Find("[Qty]>=0", 1, ado::adSearchBackward, mark);
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("A2"));

    // The filter leaves A2 and b2. From here on adBookmarkFirst means the first row that passes
    // the filter, so the search finds A2 although A1 also has a Qty of at least 0.
    rs->setFilter("[Taxable]=False");
    rs->Find("[Qty]>=0", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkFirst));
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("A2"));
    rs->Find("[Item Number]='A1'", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkFirst));
    EXPECT_TRUE(rs->EOF_());  // filtered out
    // B1 is not among the filtered rows: its bookmark is no start
    EXPECT_EQ(rt::test::errorOf([&] { rs->Find("[Qty]>=0", 0, ado::adSearchForward, mark); }), 3001);
}

TEST_F(AdoRecordset, FindOrAddNewByCodeAsTheItemImportDoes) {
    // The columns are renamed by aliases. Find and Fields use the aliases, while Update has to
    // write to the real columns behind them.
    RecordsetPtr rs = open("select [item number] as [kode], [description] as [Nama] from [Items] ");
    // "a2" must find the existing A2 in spite of its case. The first "NEW1" adds a row, and the
    // second has to find that row in the same recordset, or the code would be stored twice.
    for (const char* code : {"a2", "NEW1", "NEW1", "B1"}) {
        SCOPED_TRACE(code);
        // Each search starts at the first row. The previous round left the cursor on the row it
        // found or added, and a search from there would miss rows that come earlier.
        rs->Find(std::string("kode='") + code + "'", 0, ado::adSearchForward,
                 static_cast<int32_t>(ado::adBookmarkFirst));
        if (rs->EOF_()) {
            rs->AddNew();
            rs->Fields("kode").setValue(code);
        }
        // Serves both branches: it edits the row that was found or fills the one just added. The
        // code itself is written for new rows only, so A2 keeps its stored spelling.
        rs->Fields("Nama").setValue(std::string("n-") + code);
        rs->Update();
    }
    RecordsetPtr check =
        open("SELECT [Item Number], [Description] FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(column(check, "Item Number"), (std::vector<std::string>{"A1", "A2", "B1", "b2", "NEW1"}));
    EXPECT_EQ(column(check, "Description"), (std::vector<std::string>{"Teh Botol", "n-a2", "n-B1", "Air", "n-NEW1"}));

    RecordsetPtr none = open("SELECT [Item Number] AS kode FROM Items WHERE 1=0");
    // On an empty recordset Find raises no error, unlike MoveFirst, even when told to start at the
    // first row. It ends at EOF or BOF, so the EOF test in the loop above also works for an empty
    // table.
    none->Find("kode='x'", 0, ado::adSearchForward, static_cast<int32_t>(ado::adBookmarkFirst));
    EXPECT_TRUE(none->EOF_());
    none->Find("kode='x'", 0, ado::adSearchBackward);
    EXPECT_TRUE(none->BOF_());
}

// A streamed recordset can search forward from where it stands. The search for A1 ends at EOF
// because that row has already gone by; Find does not run the query again to look for it.
TEST_F(AdoRecordset, FindOnAForwardOnlyRecordsetAndItsErrors) {
    RecordsetPtr rs = conn->Execute("SELECT * FROM Items ORDER BY [ID]");
    rs->MoveNext();
    rs->Find("[Taxable]=True");  // from the current row on
    EXPECT_EQ(rs->Fields("Item Number").Value(), rt::Variant("B1"));
    rs->Find("[Item Number]='A1'");
    EXPECT_TRUE(rs->EOF_());

    RecordsetPtr keyed = open("SELECT * FROM Items ORDER BY [ID]", ado::adOpenKeyset, ado::adLockReadOnly);
    // The criteria are an unknown field, a missing value, two conditions with no operator between
    // them, and a second statement after a semicolon. Anything left over after a complete
    // condition makes the whole criteria an error.
    for (const char* bad : {"[Nope]=1", "[Qty] >=", "[Qty]=1 [Qty]=2", "Qty='1'; DELETE FROM Items"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(rt::test::errorOf([&] { keyed->Find(bad); }), 3001);
        EXPECT_EQ(conn->GetErrors().Item(0).Number, 3001);
    }
    EXPECT_EQ(keyed->RecordCount(), 4);
    keyed->Close();
    EXPECT_EQ(rt::test::errorOf([&] { keyed->Find("[Qty]=1"); }), ado::adErrObjectClosed);
}

TEST_F(AdoRecordset, ClosedRecordsetRefusesUse) {
    RecordsetPtr rs = open("SELECT * FROM Items");
    rs->Close();
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    try {
        rs->MoveNext();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrObjectClosed);
    }
    // A closed recordset can be opened again on the same object. Opening it while it is open is
    // refused, so the old rows must be let go with Close first.
    rs->Open("SELECT * FROM Items", conn, ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_THROW(rs->Open("SELECT * FROM Items", conn), ado::Error);
}

// The view holds A1 (3500) and b2 (2500), the two items under 4000. A bare name is accepted in
// place of a SELECT by Open, with or without adCmdTable, and by Execute.
TEST_F(AdoRecordset, ViewsAndTablesOpenByName) {
    conn->Execute("CREATE VIEW [Cheap] AS SELECT * FROM Items WHERE Retail < 4000");
    RecordsetPtr rs = open("SELECT * FROM [Cheap] ORDER BY ID");
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_THROW(rs->Fields("Qty").setValue(1), ado::Error);  // a view has no row identity
    RecordsetPtr t = ado::Recordset::Create();
    t->Open("Items", conn, ado::adOpenKeyset, ado::adLockReadOnly, ado::adCmdTable);
    EXPECT_EQ(t->RecordCount(), 4);
    t->Close();
    t->Open("Items", conn, ado::adOpenKeyset, ado::adLockReadOnly);  // a bare name is the table
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_EQ(conn->Execute("Cheap")->Fields("Item Number").Value(), rt::Variant("A1"));  // and a view
}

// Whole numbers that another program (or a file made before its columns
// refused them) stored beyond the column's type: read as an overflow, never
// wrapped; a fraction reads rounded half to even, as CInt and CLng convert;
// a text that is no number is a type mismatch. The server's columns hold
// only whole numbers of their own type (a BYTE's smallint past its check):
// there the cases it can hold.
TEST_F(AdoRecordset, StoredWholeNumbersReadInTheirTypeOrRaise) {
    const long overflow = rt::errOverflow, mismatch = ado::dbErrTypeMismatch;
    // One stored value with its expected outcome: error 0 means value is what must be read, both
    // in type and amount; otherwise value is left empty and error is the number that must be
    // raised.
    struct C {
        const char* column;
        const char* stored;
        rt::Variant value;
        long error;
    };
    // Rounding comes before the range check. In a BYTE, 254.5 rounds to the even 254 and fits,
    // while 255.5 rounds to 256 and overflows; -0.5 rounds to 0 and so is not negative. In a LONG,
    // 2147483647.5 rounds up to one more than the largest value. The empty text counts as no
    // number.
    const C cases[] = {
        {"B", "0", rt::Variant(int16_t(0)), 0},
        {"B", "255", rt::Variant(int16_t(255)), 0},
        {"B", "256", {}, overflow},
        {"B", "-1", {}, overflow},
        {"B", "2.5", rt::Variant(int16_t(2)), 0},
        {"B", "254.5", rt::Variant(int16_t(254)), 0},
        {"B", "255.5", {}, overflow},
        {"B", "-0.5", rt::Variant(int16_t(0)), 0},
        {"B", "'abc'", {}, mismatch},
        {"S", "32767", rt::Variant(int16_t(32767)), 0},
        {"S", "-32768", rt::Variant(int16_t(-32768)), 0},
        {"S", "32768", {}, overflow},
        {"S", "-32769", {}, overflow},
        {"S", "40000", {}, overflow},  // read as -25536 once
        {"S", "3.5", rt::Variant(int16_t(4)), 0},
        {"S", "-2.5", rt::Variant(int16_t(-2)), 0},
        {"S", "'12 apples'", {}, mismatch},
        {"L", "2147483647", rt::Variant(int32_t(2147483647)), 0},
        {"L", "-2147483648", rt::Variant(int32_t(-2147483647 - 1)), 0},
        {"L", "2147483648", {}, overflow},
        {"L", "-2147483649", {}, overflow},
        {"L", "4294967301", {}, overflow},  // read as 5 once
        {"L", "1.5", rt::Variant(int32_t(2)), 0},
        {"L", "2147483647.5", {}, overflow},
        {"L", "''", {}, mismatch},
    };
    conn->Execute("CREATE TABLE [Nums] ([ID] LONG, [B] BYTE, [S] SHORT, [L] LONG, [Name] TEXT(10))");
    // As a file whose columns refuse nothing holds them: no check, and each
    // value an expression, stored as it is (a bare one would take the column's type).
    auto held = [](const C& c) {
        // Tells which cases the server can store. Values with a point or a quote are ruled out
        // first, so that stoll sees whole numbers alone. The rest must fit the column's storage:
        // 32 bits for L, 16 bits for B and S. So 256 in B remains a case there, while 40000 in S
        // does not.
        if (!testsupport::OnPostgres()) return true;
        const std::string v = c.stored;
        if (v.find_first_of(".'") != std::string::npos) return false;
        const long long n = std::stoll(v);
        return c.column[0] == 'L' ? n >= INT32_MIN && n <= INT32_MAX : n >= INT16_MIN && n <= INT16_MAX;
    };
    // The ID is the case's index in the array, so the reading loop can fetch exactly the row that
    // belongs to a case. Skipped cases leave gaps in the numbering.
    StoreUnchecked("Nums", [&] {
        for (size_t k = 0; k < std::size(cases); ++k)
            if (held(cases[k]))
                conn->Execute("INSERT INTO [Nums] ([ID], [" + std::string(cases[k].column) + "], [Name]) VALUES (" +
                              std::to_string(k) + ", (" + cases[k].stored + "), 'row" + std::to_string(k) + "')");
    });
    for (ado::CursorTypeEnum cursor : {ado::adOpenForwardOnly, ado::adOpenKeyset}) {
        for (size_t k = 0; k < std::size(cases); ++k) {
            const C& c = cases[k];
            if (!held(c)) continue;
            // The label relies on adOpenForwardOnly being 0 and adOpenKeyset not being 0.
            SCOPED_TRACE(std::string(c.column) + " holding " + c.stored + (cursor ? " (keyset)" : " (forward-only)"));
            RecordsetPtr rs = open("SELECT * FROM [Nums] WHERE [ID]=" + std::to_string(k), cursor, ado::adLockReadOnly);
            // Empties the collection so that the count of 1 checked below can come from this read
            // alone. Opening the recordset is not where the error arises; reading the field is.
            conn->GetErrors().Clear();
            if (!c.error) {
                rt::Variant v = rs->Fields(c.column).Value();
                EXPECT_EQ(v.type(), c.value.type());
                EXPECT_EQ(v, c.value);
            } else {
                try {
                    rs->Fields(c.column).Value();
                    // ADD_FAILURE records the problem and goes on, where FAIL would end the test
                    // and hide the results of the remaining cases.
                    ADD_FAILURE() << "read without an error";
                } catch (const ado::Error& e) {
                    EXPECT_EQ(e.Number, c.error);
                    EXPECT_NE(e.Description.find("field '" + std::string(c.column) + "'"), std::string::npos)
                        << e.Description;
                    ASSERT_EQ(conn->GetErrors().Count(), 1);
                    EXPECT_EQ(conn->GetErrors().Item(0).Number, c.error);
                }
            }
            // the rest of the row reads as it is
            EXPECT_EQ(rs->Fields("Name").Value(), rt::Variant("row" + std::to_string(k)));
        }
    }
    // The 16-bit overflow names the range its field holds.
    if (testsupport::OnPostgres()) return;
    // ID 13 is the index of the case that stores 40000 in S. Adding or removing a case before it
    // means changing this number too.
    RecordsetPtr wide = open("SELECT [S] FROM [Nums] WHERE [ID]=13", ado::adOpenForwardOnly, ado::adLockReadOnly);
    try {
        wide->Fields("S").Value();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(
            e.Description,
            "Overflow: the value stored in field 'S' is out of its type's range (whole numbers from -32768 to 32767).");
    }
}

// An error in one field must not lock the user out of the row. B holds 300, too large for a BYTE,
// and yet opening, counting, moving and editing the other columns go on working.
TEST_F(AdoRecordset, ARowHoldingAnUnreadableValueStillMovesFiltersAndSaves) {
    conn->Execute("CREATE TABLE [Nums] ([ID] LONG, [B] BYTE, [Name] TEXT(10))");
    StoreUnchecked("Nums", [&] {
        // The parentheses make the value an expression, so it is stored as it stands instead of
        // being converted to the column's type on the way in.
        conn->Execute("INSERT INTO [Nums] VALUES (1, (300), 'wide')");
        conn->Execute("INSERT INTO [Nums] VALUES (2, 7, 'fits')");
    });
    RecordsetPtr rs = open("SELECT * FROM [Nums] ORDER BY [ID]");
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_THROW(rs->Fields("B").Value(), ado::Error);
    rs->Fields("Name").setValue("renamed");  // a column beside it is written; the wide one is left alone
    rs->Update();
    EXPECT_EQ(rs->Fields("Name").Value(), rt::Variant("renamed"));
    EXPECT_THROW(rs->Fields("B").Value(), ado::Error);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("B").Value(), rt::Variant(int16_t(7)));
    rs->MoveFirst();
    rs->Fields("B").setValue(200);  // writing a value that fits mends the row
    rs->Update();
    EXPECT_EQ(rs->Fields("B").Value(), rt::Variant(int16_t(200)));
    // The filter compares the value of B in each row, so it is set after the first row has been
    // mended. Of the values 200 and 7, just the first is above 100.
    rs->setFilter("[B] > 100");
    EXPECT_EQ(rs->RecordCount(), 1);
    RecordsetPtr check = conn->Execute("SELECT [B], [Name] FROM [Nums] WHERE [ID]=1");
    EXPECT_EQ(check->Fields("B").Value(), rt::Variant(int16_t(200)));
    EXPECT_EQ(check->Fields("Name").Value(), rt::Variant("renamed"));
}

// An amount comes back as it was stored, up to the largest a REAL gives
// back exactly (2^39); a larger one is refused when written.
TEST_F(AdoRecordset, AmountsUpToTheExactLimitComeBackExactly) {
    // The raw value counts ten-thousandths, so the limit of 549,755,813,888 is multiplied by
    // 10000. Just below 2^39 neighbouring doubles are about 0.00006 apart, finer than 0.0001, so
    // every four-decimal amount can be recovered. Just above it they are about 0.00012 apart, and
    // two amounts could fall on the same double.
    const int64_t limit = int64_t(549755813888) * 10000;
    const int64_t exact[] = {1, 12345678, 1000000000000001 /* 100,000,000,000.0001 */, limit - 1, limit, -limit};
    RecordsetPtr rs = open("SELECT * FROM Items WHERE 1=0");
    for (int64_t raw : exact) {
        SCOPED_TRACE(raw);
        rs->AddNew();
        rs->Fields("Retail").setValue(rt::Currency::fromRaw(raw));
        rs->Update();
        EXPECT_EQ(rs->Fields("Retail").Value(), rt::Variant(rt::Currency::fromRaw(raw)));
        // The recordset may answer from the row it holds, so the amount is also read with a new
        // query that looks the row up by its new ID.
        RecordsetPtr back =
            conn->Execute("SELECT [Retail] FROM Items WHERE [ID]=" + rt::CStr(rs->Fields("ID").Value()));
        EXPECT_EQ(back->Fields("Retail").Value(), rt::Variant(rt::Currency::fromRaw(raw)));
    }
    // Beyond the limit: refused, also where the column's check is not there.
    auto refusedBeyond = [&] {
        // The first two lie a single ten-thousandth beyond the limit on either side, and the last
        // is the largest raw value there is. setValue and Update share one try block, so the
        // refusal may come from either.
        for (int64_t raw : {limit + 1, -limit - 1, INT64_MAX}) {
            rs->AddNew();
            try {
                rs->Fields("Retail").setValue(rt::Currency::fromRaw(raw));
                rs->Update();
                ADD_FAILURE() << raw << " stored";
            } catch (const ado::Error& e) {
                EXPECT_EQ(e.Number, rt::errOverflow);
                EXPECT_NE(e.Description.find("field 'Retail'"), std::string::npos) << e.Description;
            }
            // Drops the refused new row, so that the next AddNew starts from an empty one and
            // nothing is left waiting to be saved.
            rs->CancelUpdate();
        }
    };
    {
        SCOPED_TRACE("checked column");
        refusedBeyond();
    }
    {
        SCOPED_TRACE("unchecked column");
        // Runs the same attempts with the database's own checks out of the way. The refusal, with
        // the same number and field name, then has to come from the recordset.
        StoreUnchecked("Items", refusedBeyond);
    }
    // Four seed rows and the six exact amounts. None of the refused amounts left a row behind in
    // either round.
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT Count(*) FROM Items")->Fields(0L).Value()), 4 + 6);
}

}  // namespace

namespace {

// Builds a set of columns that have names and nothing else, so lookup can be tested without a
// database. index() is called once the last column is in place.
ado::ColumnSet Columns(std::initializer_list<const char*> names) {
    ado::ColumnSet set;
    for (const char* n : names) {
        ado::ColumnInfo c;
        c.name = n;
        set.columns.push_back(c);
    }
    set.index();
    return set;
}

// A reader that knows the usual order of the columns gives a hint; the answer
// is the one without it: letter case ignored, the first of two columns of
// one name, -1 for a name that is not there, any hint out of range ignored.
TEST(AdoColumnSet, AHintNeverChangesTheAnswer) {
    // "Kode" and "kode" at positions 0 and 2 are the same name when case is ignored. This set is
    // for the rule that the first one wins; the other has no repeated name.
    const ado::ColumnSet shared = Columns({"Kode", "Nama", "kode", "Harga"});
    const ado::ColumnSet unique = Columns({"Kode", "Nama", "Harga"});
    struct Case {
        const ado::ColumnSet* set;
        const char* name;
        int hint, want;
    } cases[] = {
        {&shared, "KODE", 2, 0},  {&shared, "kode", 0, 0},  {&shared, "nama", 1, 1},  {&shared, "Harga", 0, 3},
        {&shared, "stok", 1, -1}, {&unique, "harga", 2, 2}, {&unique, "HARGA", 0, 2}, {&unique, "nama", -1, 1},
        {&unique, "nama", 9, 1},  {&unique, "Stok", 2, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set->indexOf(c.name, c.hint), c.want) << c.name << " hint " << c.hint;
        // Asks again without a hint and expects the same answer, which ties both ways of calling
        // to one result.
        EXPECT_EQ(c.set->indexOf(c.name), c.want) << c.name;
    }
}

}  // namespace
