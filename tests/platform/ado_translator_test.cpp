// The Jet SQL translator: statements the system sends, and what SQLite gets.
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Strings.h"

namespace {

// The options of a statement whose literals are taken out as parameters.
ado::TranslateOptions BindingLiterals() {
    ado::TranslateOptions options;
    // In these tests the flag goes with true as LexJet's second argument: the lexer gathers the
    // literals into the statement's list and the translator writes a ? where each bound one stood.
    // Tests that want literals left in the text leave the flag unset and lex with false.
    options.bindLiterals = true;
    return options;
}

// The sqlite member is compared as a whole string, so blanks and letter case count. Runs of blanks
// come out as one, trailing ones are dropped, and keywords keep the case they were written in, as
// in Select * FROM.
struct Case {
    const char* jet;
    const char* sqlite;
};

// TOP n leaves the head of its own SELECT and becomes LIMIT n at that SELECT's end, so the inner
// TOP 2 stays inside its brackets while TOP 5 closes the statement. The whole-number bounds fit
// rounding halves to even: for a Byte, -0.5 rounds to 0 and is let in, while 255.5 rounds to 256
// and is kept out, hence <= below and < above. The amount bound is 2 to the 39th: just under it
// neighbouring doubles lie about 0.00006 apart, closer than a step of 0.0001.
const Case kCases[] = {
    // the entity pattern's Load / Save / DeleteList / LoadList statements
    {"Select * FROM [System Variabel] a WHERE  a.[VarName]='X'",
     R"(Select * FROM "System Variabel" a WHERE a."VarName"='X')"},
    {"Select * From [Inventory] a ", R"(Select * From "Inventory" a)"},
    {"Select * FROM [Company ScheduleCalNotes] a WHERE  a.[NoteDate]=#05-Dec-2026 14:07:00#",
     R"(Select * FROM "Company ScheduleCalNotes" a WHERE a."NoteDate"='2026-12-05 14:07:00')"},
    {"Select * FROM [Inventory Class] a WHERE  a.[ID]=12", R"(Select * FROM "Inventory Class" a WHERE a."ID"=12)"},
    {"DELETE * FROM [Bank Accounts] ", R"(DELETE FROM "Bank Accounts")"},
    {"DELETE * FROM [Invoice] WHERE [Invoice Number]='1'", R"(DELETE FROM "Invoice" WHERE "Invoice Number"='1')"},
    {"DELETE a.* FROM [Invoice] a WHERE a.[Paid]=0", R"(DELETE FROM "Invoice" AS a WHERE a."Paid"=0)"},
    // TOP n
    {"select top 1 * from [Shipping Locations]", R"(select * from "Shipping Locations" LIMIT 1)"},
    {"select  top 10  [Item Number],[Description],TotalQty as Qty, TotalAmount as Amount from TMP_ITEM_PALING_LAKU",
     R"(select "Item Number","Description",TotalQty as Qty, TotalAmount as Amount from TMP_ITEM_PALING_LAKU LIMIT 10)"},
    {"select top 1 [SetupTime] from [Inventory] ", R"(select "SetupTime" from "Inventory" LIMIT 1)"},
    {"SELECT TOP 5 * FROM a WHERE x IN (SELECT TOP 2 y FROM b ORDER BY y) ORDER BY x",
     "SELECT * FROM a WHERE x IN (SELECT y FROM b ORDER BY y LIMIT 2) ORDER BY x LIMIT 5"},
    // SELECT ... INTO (the table is created from the query's column types)
    {"SELECT * INTO TMP_BILL FROM Invoice where [invoice number]='B1'",
     R"(SELECT INTO "TMP_BILL": SELECT * FROM Invoice where "invoice number"='B1')"},
    // UPDATE, one table and several
    {"UPDATE Invoice set [Payment Terms]='CANCELED',Paid=-1  where [invoice number] in ('1','2')",
     R"(UPDATE Invoice set "Payment Terms"='CANCELED', Paid=-1 where "invoice number" in ('1','2'))"},
    {"UPDATE [FB Room] a set a.nota='' where a.[room code]='R1'",
     R"(UPDATE "FB Room" AS a set nota='' where a."room code"='R1')"},
    {"UPDATE TMP_RL_JUAL t, [inventory] i SET [H Beli]=TotalQty*i.Cost,  [Profit]=[H Jual]-(TotalQty*i.Cost) "
     "where t.[item number]=i.[item number]",
     R"(UPDATE TMP_RL_JUAL AS t SET "H Beli"=TotalQty*i.Cost, "Profit"="H Jual"-(TotalQty*i.Cost) )"
     R"(FROM "inventory" AS i WHERE (t."item number"=i."item number"))"},
    {"UPDATE [Inventory] a INNER JOIN TMP_ITEMS b ON a.[Item Number]=b.[Item Number] "
     "SET a.[Quantity In Stock]=a.[Quantity In Stock]-b.Quantity WHERE b.[Invoice Number]='X'",
     R"(UPDATE "Inventory" AS a SET "Quantity In Stock"=a."Quantity In Stock"-b.Quantity FROM TMP_ITEMS AS b )"
     R"(WHERE (a."Item Number"=b."Item Number") AND (b."Invoice Number"='X'))"},
    // INSERT
    {"INSERT INTO [Promosi_Item] ([Promosi_Code], [Item Number], [Description]) VALUES ('P1','I1','Teh')",
     R"(INSERT INTO "Promosi_Item" ("Promosi_Code", "Item Number", "Description") VALUES ('P1','I1','Teh'))"},
    {"INSERT INTO Invoice  Select * from TMP_BIll", "INSERT INTO Invoice Select * from TMP_BIll"},
    // dates, functions, operators
    {"select sum(jumlah) as SumAmount from [kas kasir] where jumlah<0 and tanggal=#12/5/2026#",
     R"(select sum(jumlah) as SumAmount from "kas kasir" where jumlah<0 and tanggal='2026-12-05 00:00:00')"},
    {"SELECT * FROM t WHERE d BETWEEN #3/2/2024# AND #3/2/2024 11:59:59 PM#",
     "SELECT * FROM t WHERE d BETWEEN '2024-03-02 00:00:00' AND '2024-03-02 23:59:59'"},
    {"select [Item Number] from inventory where  ucase(iif(isnull(Class),'',Class))<>'NON STOCK' and "
     "[item number] like 'AB*'",
     R"(select "Item Number" from inventory where jet_ucase(jet_iif(jet_isnull(Class),'',Class))<>'NON STOCK' and )"
     R"("item number" like 'AB%')"},
    {"SELECT a.* FROM [Promosi_Disc] a INNER JOIN [Promosi_Item] b ON a.[Promosi_Code]=b.[Promosi_Code] "
     "WHERE b.[Item Number]='I1' AND Now() BETWEEN a.[Date_From] AND a.[Date_To]",
     R"(SELECT a.* FROM "Promosi_Disc" a INNER JOIN "Promosi_Item" b ON a."Promosi_Code"=b."Promosi_Code" )"
     R"(WHERE b."Item Number"='I1' AND jet_now() BETWEEN a."Date_From" AND a."Date_To")"},
    {"SELECT Format([Tanggal],'dd-mmm-yyyy'), Val([Kode]), Left([Name],3), Mid([Name],2,3), Year([Tanggal]) FROM x",
     R"(SELECT jet_format("Tanggal",'dd-mmm-yyyy'), jet_val("Kode"), jet_left("Name",3), jet_mid("Name",2,3), )"
     R"(jet_year("Tanggal") FROM x)"},
    {"SELECT Left$([a],2), Trim$([b]) FROM x", R"(SELECT jet_left("a",2), jet_trim("b") FROM x)"},
    {"select [Description] & ' (' & [Unit] & ')' from x",
     R"(select jet_concat("Description", ' (', "Unit", ')') from x)"},
    {"SELECT TOP 2 [a] & [b]*2 AS c, x FROM t WHERE [n] & 'x' = 'ax' AND Left([a] & 'b', 1) = 'a'",
     R"(SELECT jet_concat("a", "b"*2) AS c, x FROM t WHERE jet_concat("n", 'x') = 'ax' AND )"
     R"(jet_left(jet_concat("a", 'b'), 1) = 'a' LIMIT 2)"},
    {"SELECT * FROM t WHERE Paid=True AND Void=False", "SELECT * FROM t WHERE Paid=-1 AND Void=0"},
    {"SELECT [Qty] Mod 2 FROM t", R"(SELECT "Qty" % 2 FROM t)"},
    {"SELECT [a]--1, [b]/*1 FROM t", R"(SELECT "a"- -1, "b"/ *1 FROM t)"},  // no comment is made
    {"SELECT * FROM t WHERE x = \"double \"\"quoted\"\"\"", R"(SELECT * FROM t WHERE x = 'double "quoted"')"},
    {"SELECT * FROM t WHERE [x] Is Null AND [y] <> 'a?'", R"(SELECT * FROM t WHERE "x" Is Null AND "y" <> 'a?')"},
    // nothing inside a literal is touched
    {"SELECT * FROM t WHERE [Name]='It''s [not] #a name# & True'",
     R"(SELECT * FROM t WHERE "Name"='It''s [not] #a name# & True')"},
    {"select u.[User ID],[Username],[group id] as JobLevel from [user] u left join [user job] j  on "
     "u.[user id]=j.[user id] order by u.[user id]",
     R"(select u."User ID","Username","group id" as JobLevel from "user" u left join "user job" j on )"
     R"(u."user id"=j."user id" order by u."user id")"},
    {"Select *,Invoice.* from Invoice LEFT JOIN [Invoice Lineitems] ON "
     "Invoice.[Invoice Number]=[Invoice Lineitems].[Invoice Number] ",
     R"(Select *,Invoice.* from Invoice LEFT JOIN "Invoice Lineitems" ON )"
     R"(Invoice."Invoice Number"="Invoice Lineitems"."Invoice Number")"},
    // definitions: Jet type words kept, text compared without regard to case and held to its width,
    // whole numbers held to their type's range (a fraction reads rounded, so half a unit either side),
    // amounts to what a REAL gives back exactly
    {"CREATE TABLE FB_TABLES(TableNo  TEXT(50))",
     R"(CREATE TABLE FB_TABLES("TableNo" TEXT(50) COLLATE NOCASE CHECK(length("TableNo")<=50)))"},
    {"CREATE TABLE `CRDB_MEMO` (`LineNumber` Long, `TransType` text(50), `Tanggal` Date, `Amount` currency, "
     "`Keterangan` Text(100) Null)",
     R"(CREATE TABLE "CRDB_MEMO"("LineNumber" LONG CHECK(-2147483648.5<="LineNumber" AND "LineNumber"<2147483647.5), )"
     R"("TransType" TEXT(50) COLLATE NOCASE CHECK(length("TransType")<=50), "Tanggal" DATE, )"
     R"("Amount" CURRENCY CHECK(-549755813888<="Amount" AND "Amount"<=549755813888), )"
     R"("Keterangan" TEXT(100) COLLATE NOCASE Null CHECK(length("Keterangan")<=100)))"},
    {"CREATE TABLE [T] ([ID] COUNTER PRIMARY KEY, [Flag] YESNO, [Notes] MEMO, [Rate] SINGLE, "
     "[Amount] CURRENCY NOT NULL DEFAULT 0)",
     R"(CREATE TABLE "T"("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Flag" YESNO, "Notes" MEMO TEXT COLLATE NOCASE, )"
     R"("Rate" SINGLE, "Amount" CURRENCY NOT NULL DEFAULT 0 CHECK(-549755813888<="Amount" AND "Amount"<=549755813888)))"},
    {"CREATE TABLE [R] ([B] Byte, [S] Short, [I] Integer, [M] Money, [D] Double, [N] Numeric(18,4))",
     R"(CREATE TABLE "R"("B" BYTE CHECK(-0.5<="B" AND "B"<255.5), "S" SHORT CHECK(-32768.5<="S" AND "S"<32767.5), )"
     R"("I" INTEGER CHECK(-2147483648.5<="I" AND "I"<2147483647.5), )"
     R"("M" MONEY CHECK(-549755813888<="M" AND "M"<=549755813888), "D" DOUBLE, "N" NUMERIC(18,4)))"},
    {"ALTER TABLE [Inventory] ADD COLUMN [Reorder] SmallInt DEFAULT 0",
     R"(ALTER TABLE "Inventory" ADD COLUMN "Reorder" SMALLINT DEFAULT 0 CHECK(-32768.5<="Reorder" AND "Reorder"<32767.5))"},
    {"ALTER TABLE [Inventory] ADD [SetupTime] single", R"(ALTER TABLE "Inventory" ADD COLUMN "SetupTime" SINGLE)"},
    {"ALTER TABLE `FB Room` ADD `Dept` Text(50), `Flag` YesNo",
     R"(ALTER TABLE "FB Room" ADD COLUMN "Dept" TEXT(50) COLLATE NOCASE CHECK(length("Dept")<=50); )"
     R"(ALTER TABLE "FB Room" ADD COLUMN "Flag" YESNO)"},
    {"DROP TABLE TMP_BILL", "DROP TABLE TMP_BILL"},
    {"DROP INDEX idx ON [T]", "DROP INDEX idx"},
    {"CREATE UNIQUE INDEX idx ON [T] ([A]) WITH PRIMARY", R"(CREATE UNIQUE INDEX idx ON "T" ("A"))"},
};

// Runs the table through JetToSqlite, which lexes and translates in one call and leaves literals
// in the text. A mismatch does not stop the loop, so one run shows all the rows that a change to
// the translator touches.
TEST(AdoTranslator, JetStatementsBecomeSqlite) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.jet);
        // The result is one string even where a statement becomes several: ALTER TABLE with two
        // new columns is compared as two ALTER statements joined by "; ". SELECT ... INTO is
        // compared in a form that is no SQL, the new table's name before a colon and then the
        // query that fills it.
        EXPECT_EQ(ado::JetToSqlite(c.jet), c.sqlite);
    }
}

// A statement that cannot be read has to raise an error, not yield a best guess that an engine
// might run. Text, dates, brackets, TOP and definitions all end in the same error number, so a
// caller has one case to handle.
TEST(AdoTranslator, BadStatementsRaiseTheSyntaxError) {
    // The widths are picked around the limits: 2147483648 is one more than a signed 32-bit number
    // holds, twenty nines do not fit 64 bits either, and 0, -5 and an empty pair of brackets give
    // no usable width. 1e9 is refused although its value would fit, since a width has to be
    // written as plain digits.
    const char* bad[] = {
        "SELECT * FROM t WHERE x = 'open",  // a text key holding an apostrophe ends like this
        "SELECT * FROM t WHERE d = #13/45/2026#",
        "SELECT * FROM [t WHERE x=1",
        "SELECT TOP 10 PERCENT * FROM t",
        "",
        // definitions missing a part, or with a width that is none
        "ALTER TABLE [T] ADD",
        "ALTER TABLE [T] ADD COLUMN",
        "ALTER TABLE [] ADD [a] TEXT(5)",
        "ALTER TABLE [T] ADD [] TEXT(5)",
        "ALTER TABLE [T] ADD [a]",
        "CREATE TABLE [] ([a] TEXT(5))",
        "CREATE TABLE [T] ([] LONG)",
        "CREATE TABLE [T] ([a] TEXT(99999999999999999999))",
        "CREATE TABLE [T] ([a] TEXT(2147483648))",
        "CREATE TABLE [T] ([a] TEXT(0))",
        "CREATE TABLE [T] ([a] TEXT(-5))",
        "CREATE TABLE [T] ([a] TEXT())",
        "CREATE TABLE [T] ([a] TEXT(50,2))",
        "CREATE TABLE [T] ([a] VARCHAR(1e9))",
        "ALTER TABLE [T] ADD [a] TEXT(99999999999999999999)",
        "SELECT * INTO 5 FROM t",
        "SELECT * INTO [] FROM t",
    };
    for (const char* s : bad) {
        SCOPED_TRACE(s);
        // The error is caught by hand because its number is checked as well as its type. An
        // exception of another type leaves the test body, which gtest reports as a failure, and
        // the remaining statements are then not tried.
        try {
            ado::JetToSqlite(s);
            ADD_FAILURE() << "no error";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Number, ado::dbErrSyntax);
        }
    }
}

// ParseJetDate takes the text between the # marks, returns whether it is a date and writes the ISO
// form through its second argument. The fixed form, year first and padded with zeros, makes dates
// compare as text in the order of time.
TEST(AdoTranslator, DateLiteralsReadMonthFirst) {
    struct D {
        const char* jet;
        const char* iso;
    };
    // 3/2/2024 is the second of March. A year of two digits falls in one century or the other: 26
    // gives 2026 but 30 gives 1930, so the change lies between them. A date without a time gets
    // midnight, and a time without a date gets the day 1899-12-30. Twelve o'clock is the odd hour:
    // 12:30:00 AM is 00:30, while 2:07:09 PM adds twelve and gives 14:07:09.
    const D dates[] = {
        {"05-Dec-2026 14:07:00", "2026-12-05 14:07:00"},
        {"12/5/2026", "2026-12-05 00:00:00"},
        {"3/2/2024", "2024-03-02 00:00:00"},
        {"12/5/26", "2026-12-05 00:00:00"},
        {"1/1/30", "1930-01-01 00:00:00"},
        {"2026-12-05", "2026-12-05 00:00:00"},
        {"12/5/2026 2:07:09 PM", "2026-12-05 14:07:09"},
        {"12/5/2026 12:30:00 AM", "2026-12-05 00:30:00"},
        {"12:00:00 AM", "1899-12-30 00:00:00"},
        {"2/29/2024", "2024-02-29 00:00:00"},
        {"Dec 5, 2026", "2026-12-05 00:00:00"},
    };
    for (const D& d : dates) {
        // A new string for each date, so that a result left from the one before cannot make this
        // one pass.
        std::string iso;
        EXPECT_TRUE(ado::ParseJetDate(d.jet, iso)) << d.jet;
        EXPECT_EQ(iso, d.iso) << d.jet;
    }
    // 13/1/2026 is refused, not read again with the day first, and 1/2 is refused because no year
    // is supplied for it. 2/30 fails on the length of the month, where 2/29/2024 above passes
    // because 2024 is a leap year.
    for (const char* no : {"2/30/2026", "13/1/2026", "abc", "12/5/2026 25:00", "1/2"}) {
        std::string iso;
        EXPECT_FALSE(ado::ParseJetDate(no, iso)) << no;
    }
}

// The shape is the statement with its literals replaced by marks, so two statements that differ in
// a text value alone have equal shapes. That lets one translation serve both, with the values kept
// apart in the literals list.
TEST(AdoTranslator, LiteralsAreTakenOutSoStatementsShareAShape) {
    ado::LexedStatement a = ado::LexJet("Select * FROM [Inventory] a WHERE  a.[Item Number]='A1'", true);
    ado::LexedStatement b = ado::LexJet("Select * FROM [Inventory] a WHERE  a.[Item Number]='ZZ''9'", true);
    EXPECT_EQ(a.shape, b.shape);
    ASSERT_EQ(b.literals.size(), 1u);
    // The literal is the value itself and not its SQL spelling: 'ZZ''9' loses its outer quotes and
    // the doubled apostrophe becomes one. Binding the spelling as written would look for a text
    // with two apostrophes.
    EXPECT_EQ(b.literals[0].s, "ZZ'9");

    ado::Translation tr = ado::TranslateJet(b, BindingLiterals());
    EXPECT_EQ(tr.statements[0], R"(Select * FROM "Inventory" a WHERE a."Item Number"=?)");
    // The base table is given as the statement names it, without brackets or quotes, although the
    // translated text quotes it.
    EXPECT_EQ(tr.baseTable, "Inventory");
}

// Marks and literals have to agree one for one and in order, so these checks cover both what is
// bound and what stays in the text. A number taken out in the wrong place would change the meaning
// of the statement or shift the values after it.
TEST(AdoTranslator, NumbersAreBoundOnlyWhereAValueStands) {
    ado::LexedStatement lx =
        ado::LexJet("SELECT TOP 3 [a], 1 AS one FROM t WHERE [n]>=5 AND [k] IN (1,2) ORDER BY 1", true);
    ado::Translation tr = ado::TranslateJet(lx, BindingLiterals());
    // Of the six numbers three are bound: 5, 1 and 2. The 3 of TOP moves to LIMIT as text, and the
    // 1 in the select list stays. The 1 after ORDER BY names the first column by its place; as a
    // bound value it would be a constant and order nothing.
    EXPECT_EQ(tr.statements[0], R"(SELECT "a", 1 AS one FROM t WHERE "n">=? AND "k" IN (?,?) ORDER BY 1 LIMIT 3)");
    EXPECT_EQ(tr.slots.size(), 3u);

    // A minus where a value starts is the number's sign: the signed number is
    // one value (it takes its column's type); a minus between two terms stays.
    lx = ado::LexJet("UPDATE t SET [b]=-0.5, [c]=[c] - 1 WHERE [k] IN (-1,2) AND [n]<>-3", true);
    tr = ado::TranslateJet(lx, BindingLiterals());
    EXPECT_EQ(tr.statements[0], R"(UPDATE t SET "b"=?, "c"="c" - 1 WHERE "k" IN (?,?) AND "n"<>?)");
    // The four are -0.5, -1, 2 and -3 in the order written; the 1 of [c] - 1 is not among them, as
    // it stays in the text. The count is asserted because the lines below index the list.
    ASSERT_EQ(lx.literals.size(), 4u);
    // A number with a fraction is read from d and a whole one from i, both with the sign already
    // applied.
    EXPECT_EQ(lx.literals[0].d, -0.5);
    EXPECT_EQ(lx.literals[1].i, -1);
    EXPECT_EQ(lx.literals[3].i, -3);
    EXPECT_EQ(tr.slots[0].column, "b");
    // The sign belongs to the value and leaves no trace in the shape. Were it left in the text, -7
    // and 12 would need two translations of the same UPDATE.
    EXPECT_EQ(ado::LexJet("UPDATE t SET [b]=-7", true).shape, ado::LexJet("UPDATE t SET [b]=12", true).shape);

    // A plus sign where a value starts changes nothing; BETWEEN's operands
    // are values, and so is a number standing alone before BETWEEN or IN.
    lx = ado::LexJet("SELECT * FROM t WHERE [k] BETWEEN -1 AND +2.5 OR 3 NOT BETWEEN [a] AND [b] OR -4 IN ([a])", true);
    tr = ado::TranslateJet(lx, BindingLiterals());
    EXPECT_EQ(tr.statements[0],
              R"(SELECT * FROM t WHERE "k" BETWEEN ? AND ? OR ? NOT BETWEEN "a" AND "b" OR ? IN ("a"))");
    ASSERT_EQ(lx.literals.size(), 4u);
    EXPECT_EQ(lx.literals[0].i, -1);
    // The plus sign is gone from the kept text as well, which reads 2.5 and not +2.5.
    EXPECT_EQ(lx.literals[1].s, "2.5");
    EXPECT_EQ(lx.literals[2].i, 3);
    EXPECT_EQ(lx.literals[3].i, -4);
    // A number's mark in the shape is not a text's: a comparison may be written for either.
    EXPECT_NE(ado::LexJet("SELECT * FROM t WHERE [v]=1", true).shape,
              ado::LexJet("SELECT * FROM t WHERE [v]='1'", true).shape);
}

// With the pattern bound, the statement text holds a ? and has nothing to rewrite, so the
// translator can only flag the slot. Whoever binds the value has to pass it through JetLikePattern
// when the flag is set.
TEST(AdoTranslator, LikePatternsAreConvertedWhenBound) {
    ado::LexedStatement lx = ado::LexJet("SELECT * FROM t WHERE [n] LIKE 'A?C*' AND [m]='A*'", true);
    ado::Translation tr = ado::TranslateJet(lx, BindingLiterals());
    ASSERT_EQ(tr.slots.size(), 2u);
    EXPECT_TRUE(tr.slots[0].likePattern);
    EXPECT_FALSE(tr.slots[1].likePattern);  // only a LIKE pattern has wildcards
    // A question mark stands for one character and becomes _, an asterisk stands for any run of
    // them and becomes %.
    EXPECT_EQ(ado::JetLikePattern("A?C*"), "A_C%");
}

// withRowId in the options is a request, and withRowId in the translation is the answer. A reader
// of the result has to go by the answer: when it is true the first column is the row's identity
// and the statement's own columns start one place later.
TEST(AdoTranslator, UpdatableQueriesSelectTheRowId) {
    ado::TranslateOptions o;
    o.withRowId = true;
    auto rowid = [&](const char* jet) { return ado::TranslateJet(ado::LexJet(jet, false), o); };
    ado::Translation t1 = rowid("Select * FROM [System Variabel] a WHERE  a.[VarName]='X'");
    EXPECT_TRUE(t1.withRowId);
    // The identity is qualified with the alias when there is one, here a, and otherwise with the
    // table's name, as in the next statement. Once a table has an alias, SQL no longer knows it by
    // its own name within that query.
    EXPECT_EQ(t1.statements[0], R"(Select a.rowid, * FROM "System Variabel" a WHERE a."VarName"='X')");
    ado::Translation t2 = rowid("SELECT TOP 1 * FROM [T] ORDER BY [x]");
    EXPECT_EQ(t2.statements[0], R"(SELECT "T".rowid, * FROM "T" ORDER BY "x" LIMIT 1)");
    // joins and groups are not one table's rows
    EXPECT_FALSE(rowid("SELECT * FROM a INNER JOIN b ON a.x=b.x").withRowId);
    // A row that stands for a group or for equal values merged by DISTINCT has no single stored
    // row behind it, so there is no identity to write back through.
    EXPECT_FALSE(rowid("SELECT x, count(1) FROM a GROUP BY x").withRowId);
    EXPECT_FALSE(rowid("SELECT DISTINCT x FROM a").withRowId);
}

// The values that an INSERT or UPDATE writes into a column carry that column
// (by name, or "#n" by place), so that they take its type; values inside
// expressions and conditions carry none ("").
TEST(AdoTranslator, ValuesWrittenIntoAColumnCarryIt) {
    // The columns are listed per bound slot in the order of the marks, not per column of the
    // table, so numbers that stay in the text have no entry.
    struct W {
        const char* jet;
        const char* table;
        std::vector<std::string> columns;
    };
    // In the UPDATE of three columns the slots are 'x', 'p', 'q' and 'y': the first is written to
    // a as it stands, the next two are parts of an expression and the last is a condition. The 1
    // of b+1 is not bound. A UNION and an INSERT whose values do not match its columns in number
    // get an empty write table and slots without a column, so no value is given the type of a
    // wrong column.
    const W cases[] = {
        {"INSERT INTO [Kas Kasir] (ComNo, [Tanggal], Jumlah) VALUES ('T1', '12/14/2026', 1500)",
         "Kas Kasir",
         {"ComNo", "Tanggal", "Jumlah"}},
        {"INSERT INTO [T] VALUES ('a', #1/2/2026#)", "T", {"#0", "#1"}},
        {"INSERT INTO [T] (a, b) SELECT 'x' AS k, c FROM u WHERE d='y'", "T", {"a", ""}},
        {"INSERT INTO [T] (a) SELECT 'x' FROM u UNION SELECT 'p' FROM v", "", {"", ""}},
        {"INSERT INTO [T] (a, b) VALUES ('x')", "", {""}},  // the engine reports the count
        {"UPDATE [T] SET a='x', b=b+1, c='p' & 'q' WHERE d='y'", "T", {"a", "", "", ""}},
        {"UPDATE [T] t INNER JOIN u ON t.k=u.k SET t.[a b]=#1/2/2026# WHERE u.n=5", "T", {"a b", ""}},
        {"SELECT * FROM T WHERE a='x'", "", {""}},
        {"DELETE * FROM [T] WHERE a='x'", "T", {""}},
    };
    for (const W& w : cases) {
        SCOPED_TRACE(w.jet);
        ado::Translation tr = ado::TranslateJet(ado::LexJet(w.jet, true), BindingLiterals());
        EXPECT_EQ(tr.writeTable, w.table);
        std::vector<std::string> columns;
        // A position of 0 or more means the INSERT named no columns and the value is known by its
        // place; otherwise the slot's column name is taken, which is empty for a value written
        // nowhere.
        for (const auto& slot : tr.slots)
            columns.push_back(slot.position >= 0 ? "#" + std::to_string(slot.position) : slot.column);
        EXPECT_EQ(columns, w.columns);
    }
    // Every column an INSERT names or an UPDATE sets, whatever its value.
    EXPECT_EQ(
        ado::TranslateJet(ado::LexJet("UPDATE [T] SET a='x', b=b+1 WHERE d='y'", true), BindingLiterals()).writeColumns,
        (std::vector<std::string>{"a", "b"}));
    // Here b is listed although c*2 gives it no literal of its own. The list follows the columns
    // written, while the slots follow the values bound.
    EXPECT_EQ(ado::TranslateJet(ado::LexJet("INSERT INTO [T] (a, b) SELECT 1, c*2 FROM u", true), BindingLiterals())
                  .writeColumns,
              (std::vector<std::string>{"a", "b"}));
}

// A value standing right across a comparison, a BETWEEN or an IN from a
// column carries that column's kind (looked up in the table its qualifier
// names, or the one table named that has it), and from a number standing
// alone, that it is a number, so that an engine can bind it as SQLite
// compares it; a value inside an expression carries none.
TEST(AdoTranslator, ValuesComparedWithAColumnCarryItsKind) {
    using ado::Counterpart;
    const Counterpart text = Counterpart::Text, variant = Counterpart::Variant, number = Counterpart::Number,
                      none = Counterpart::Unknown;
    // One entry per bound slot in the order of the marks. In c+1=3 the 1 stays in the text, so
    // that comparison adds a single entry.
    struct C {
        const char* jet;
        std::vector<Counterpart> against;
    };
    // In the join, 1 and 2.5 take Text from c. The 7 takes Variant from u.v, its nearer bound, and
    // the 8 stands across from the 7 and takes Number. The 9 takes neither kind from c and u.v,
    // since SQLite gives no affinity from the members of an IN list to the value before it. The
    // last 1 gets Unknown because Qty is neither text nor variant. A value before IN with a
    // subquery gets Unknown too.
    const C cases[] = {
        {"SELECT * FROM [T] a WHERE a.[Note Icon]=1.5 AND b<>'x'", {text, text}},
        {"SELECT * FROM T WHERE 'x'<=t.[c] OR d>=2", {text, text}},
        {"SELECT * FROM T WHERE c=-1.5 AND Len(c)=2 AND c+1=3", {text, none, none}},
        {"SELECT * FROM T WHERE c IN (1.5, 2) AND Left(c, 1)='x'", {text, text, none}},
        {"SELECT * FROM T a WHERE a.c NOT IN (-1.5, 'x') OR (1.5<c AND -2>=b) OR 3+1=d", {text, text, text, text}},
        {"DELETE * FROM T WHERE Code=0.5", {text}},
        {"SELECT * FROM T WHERE 10 > 9 OR -2 BETWEEN 1 AND +3 OR 4 NOT IN (5, 6)",
         {number, number, number, number, number, number, number, number}},
        {"SELECT * FROM T INNER JOIN U u ON u.k=T.k WHERE c BETWEEN 1 AND 2.5 OR 7 NOT BETWEEN u.v AND 8 "
         "OR 9 IN (c, u.v) OR u.[Qty]=1",
         {text, text, variant, number, number, none}},
        {"SELECT * FROM T WHERE k IN (SELECT k FROM U WHERE v<=-1.5) AND 1.5 IN (SELECT c FROM T)", {variant, none}},
    };
    ado::TranslateOptions options = BindingLiterals();
    // Stands in for the catalog. Qty is Other in any table; apart from it, U has just v, a
    // Variant, and other tables have everything except v, as Text. So in a join of T and U a bare
    // c is Absent from U and found in T alone, which settles its kind without a qualifier. Absent
    // has to differ from Other, or a table lacking the column would count as having it.
    options.columnKind = [](const std::string& table, const std::string& column) {
        if (rt::EqualsNoCase(column, "qty")) return ado::ColumnKind::Other;
        if (rt::EqualsNoCase(table, "U"))
            return rt::EqualsNoCase(column, "v") ? ado::ColumnKind::Variant : ado::ColumnKind::Absent;
        return rt::EqualsNoCase(column, "v") ? ado::ColumnKind::Absent : ado::ColumnKind::Text;
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.jet);
        ado::Translation tr = ado::TranslateJet(ado::LexJet(c.jet, true), options);
        std::vector<Counterpart> against;
        // All slots are collected, those of Unknown kind too, so that a missing or an extra mark
        // shows as a difference in length.
        for (const auto& slot : tr.slots) against.push_back(slot.against);
        EXPECT_EQ(against, c.against);
    }
}

// A saved query refers to its parameters as if they were columns. A name found in parameterNames
// becomes a mark whose slot holds the index into that list, and other names stay columns, as
// t.[Tanggal] and [Item] do. This needs no bindLiterals, which is left unset here.
TEST(AdoTranslator, SavedQueryParametersBecomeBoundSlots) {
    ado::TranslateOptions o;
    o.parameterNames = {"d1", "kode"};
    ado::Translation tr = ado::TranslateJet(
        ado::LexJet("SELECT * FROM t WHERE t.[Tanggal] BETWEEN [d1] AND [D1] AND [Item]=kode", false), o);
    EXPECT_EQ(tr.statements[0], R"(SELECT * FROM t WHERE t."Tanggal" BETWEEN ? AND ? AND "Item"=?)");
    ASSERT_EQ(tr.slots.size(), 3u);
    // [d1] and [D1] differ in case but are one parameter, so index 0 fills two marks and the
    // caller gives two values for three slots. The index, not the place of the mark, picks the
    // value.
    EXPECT_EQ(tr.slots[0].parameter, 0);
    EXPECT_EQ(tr.slots[1].parameter, 0);
    EXPECT_EQ(tr.slots[2].parameter, 1);
}

}  // namespace

// The same statements written for PostgreSQL: names folded to one letter
// case, numbered parameters, the Jet types as the server's, the hidden
// identity column in place of rowid, a Yes/No column alone as a condition
// compared with 0, Now() from the till's clock, & through jet_cstr.
TEST(AdoTranslatorPostgres, JetStatementsBecomePostgres) {
    // The names are in lower case while the statements write Paid and [Void], so they are folded
    // before the lookup. The options hold a pointer to this set, which therefore has to outlive
    // the translations that use it.
    const std::unordered_set<std::string> yesNo = {"paid", "void"};
    struct P {
        const char* jet;
        const char* pg;
        bool withRowId;
    };
    // Bracketed names are quoted and so have to be folded to lower case here; bare ones such as
    // Paid are left, since PostgreSQL folds those itself. Marks are numbered through the whole
    // statement, which gives 'y', 'n' and -1 the numbers $1 to $3. Now() takes a number as well,
    // $2 after the '-' text, so its value has to be supplied with the others. Inside IIf or Sum,
    // Paid stays as it is, and NOT [Void] gets its comparison after the NOT.
    const P cases[] = {
        {"SELECT * FROM [Invoice] WHERE Paid AND NOT [Void] AND [Invoice Number]='A1'",
         R"(SELECT * FROM "invoice" WHERE Paid<>0 AND NOT "void"<>0 AND "invoice number"=$1)", false},
        {"SELECT * FROM [INVOICE] a WHERE a.Paid ORDER BY a.[invoice number]",
         R"(SELECT a.jet_rowid, * FROM "invoice" a WHERE a.Paid<>0 ORDER BY a."invoice number")", true},
        {"SELECT Sum(Paid), IIf(Paid, 'y', 'n') FROM Invoice WHERE Paid=-1",
         "SELECT Sum(Paid), jet_iif(Paid, $1::text, $2::text) FROM Invoice WHERE Paid=$3", false},
        {"SELECT [Code] & '-' & Left([Name], 3) FROM T WHERE [D] < Now()",
         R"(SELECT jet_concat(jet_cstr("code"),jet_cstr($1::text),jet_cstr(jet_left("name", 3))) FROM T WHERE "d" < $2::timestamp(0))",
         false},
        {"SELECT [Qty] Mod 3 FROM T", R"(SELECT "qty" #% 3 FROM T)", false},
        {"CREATE TABLE [Kas] ([ID] COUNTER PRIMARY KEY, [Kode] TEXT(10), [Paid] YESNO, [Jumlah] CURRENCY, "
         "[Tgl] DATETIME, [B] BYTE, [Memo] MEMO)",
         R"(CREATE TABLE "kas"("id" INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, )"
         R"("kode" "jet_width_10_Kode", "paid" SMALLINT, )"
         R"("jumlah" NUMERIC(19,4) CONSTRAINT "jet_amount_Jumlah" CHECK (abs("jumlah")<=549755813888), )"
         R"("tgl" TIMESTAMP(0), "b" "jet_byte_B", "memo" CITEXT, )"
         R"(jet_rowid BIGINT GENERATED BY DEFAULT AS IDENTITY UNIQUE))",
         false},
    };
    for (const P& c : cases) {
        SCOPED_TRACE(c.jet);
        // Options are made anew for each case, so the row identity asked for in one does not carry
        // into the next.
        ado::TranslateOptions o;
        o.bindLiterals = true;
        o.dialect = ado::Dialect::Postgres;
        o.yesNoColumns = &yesNo;
        o.withRowId = c.withRowId;
        ado::Translation tr = ado::TranslateJet(ado::LexJet(c.jet, true), o);
        EXPECT_EQ(tr.statements[0], c.pg);
    }
    // A text column held to a width and a Byte column take a domain that
    // carries the check, made (unless it is there) before the table, in
    // order of name; an amount keeps its CHECK.
    ado::TranslateOptions o;
    o.dialect = ado::Dialect::Postgres;
    // Each CREATE DOMAIN sits in an inner block with this handler, so one that exists is passed
    // over and those after it are still made. PostgreSQL can report a unique violation instead of
    // a duplicate object when two sessions create the same name at the same moment, so both are
    // caught.
    const std::string unlessThere = "; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END; ";
    // The order is that of the domain names and not of the columns: B, Ket, Kode, Kode2. The three
    // texts of width 10 do not share a domain, because the column's name is part of the domain's.
    // Jumlah and Paid add none.
    EXPECT_EQ(ado::TranslateJet(ado::LexJet("CREATE TABLE [Kas] ([Kode] TEXT(10), [Jumlah] CURRENCY, [Ket] TEXT(10), "
                                            "[B] BYTE, [Kode2] TEXT(10), [Paid] YESNO)",
                                            false),
                                o)
                  .domains,
              "DO $jet$BEGIN BEGIN CREATE DOMAIN \"jet_byte_B\" AS SMALLINT CHECK (VALUE BETWEEN 0 AND 255)" +
                  unlessThere + "BEGIN CREATE DOMAIN \"jet_width_10_Ket\" AS CITEXT CHECK (char_length(VALUE)<=10)" +
                  unlessThere + "BEGIN CREATE DOMAIN \"jet_width_10_Kode\" AS CITEXT CHECK (char_length(VALUE)<=10)" +
                  unlessThere + "BEGIN CREATE DOMAIN \"jet_width_10_Kode2\" AS CITEXT CHECK (char_length(VALUE)<=10)" +
                  unlessThere + "END$jet$");
    // A column's name cannot end the quoted block or the domain's name.
    ado::Translation odd = ado::TranslateJet(ado::LexJet("ALTER TABLE [Kas] ADD [a\"$jet$b] TEXT(5)", false), o);
    // The quote in the name is doubled in the column and again in the domain's name, so both stay
    // one identifier. The dollar signs need no change inside double quotes.
    EXPECT_EQ(odd.statements[0], R"(ALTER TABLE "kas" ADD COLUMN "a""$jet$b" "jet_width_5_a""$jet$b")");
    // The name contains $jet$, which would close a block opened with that tag in the middle of the
    // name. Another tag, $jet1$, is taken for the block, and it has to be the same at both ends.
    EXPECT_EQ(odd.domains,
              "DO $jet1$BEGIN BEGIN CREATE DOMAIN \"jet_width_5_a\"\"$jet$b\" AS CITEXT CHECK "
              "(char_length(VALUE)<=5)" +
                  unlessThere + "END$jet1$");
    // A MEMO has no width to hold and a DOUBLE no range, so there is nothing to make before the
    // table and the text is empty.
    EXPECT_EQ(ado::TranslateJet(ado::LexJet("CREATE TABLE [K] ([N] MEMO, [D] DOUBLE)", false), o).domains, "");
    // The catalog learns each column's Jet type word.
    ado::Translation tr = ado::TranslateJet(ado::LexJet("ALTER TABLE [Kas] ADD [Kode] Text(20), [Tgl] Date", false), o);
    ASSERT_EQ(tr.declared.size(), 2u);
    // Table and column keep the letter case of the statement although the SQL folds them, and the
    // type word comes out in upper case with its width. The Jet type could not be read back from
    // the server's, as a text column there has a domain for its type.
    EXPECT_EQ(tr.declared[0].table + "." + tr.declared[0].column + " " + tr.declared[0].jetType, "Kas.Kode TEXT(20)");
    EXPECT_EQ(tr.declared[1].jetType, "DATE");
    // A counter holds each number once (unless the definition makes it the
    // key) and its numbering follows the numbers given to rows.
    for (const char* jet : {"CREATE TABLE [Log Book] ([Line No] COUNTER, [Msg] TEXT(20))",
                            "ALTER TABLE [Log Book] ADD COLUMN [Line No] COUNTER"}) {
        SCOPED_TRACE(jet);
        ado::Translation counter = ado::TranslateJet(ado::LexJet(jet, false), o);
        // Both statements have to be run, and in this order: the trigger names the table and the
        // column that the first one makes. Creating the table and adding the column to it lead to
        // the same trigger.
        ASSERT_EQ(counter.statements.size(), 2u);
        EXPECT_NE(counter.statements[0].find(R"("line no" INTEGER GENERATED BY DEFAULT AS IDENTITY UNIQUE)"),
                  std::string::npos);
        EXPECT_EQ(counter.statements[1],
                  R"(CREATE TRIGGER "jet_counter_line no" AFTER INSERT OR UPDATE OF "line no" ON "log book" )"
                  R"(FOR EACH ROW EXECUTE FUNCTION jet_counter_follows('line no'))");
    }
}

// An INSERT that fills a table by place names the table's columns, so that
// the hidden identity is never filled: a lone * over one table selects that
// table's columns, and a copied row gets an identity of its own.
TEST(AdoTranslatorPostgres, InsertByPlaceNamesTheVisibleColumns) {
    ado::TranslateOptions o;
    o.dialect = ado::Dialect::Postgres;
    // Stands in for the catalog; an empty list means the table is not known. The two known tables
    // have the same columns in the same order, which is what an INSERT by place relies on.
    o.tableColumns = [](const std::string& table) {
        if (rt::EqualsNoCase(table, "Invoice")) return std::vector<std::string>{"Invoice Number", "Paid", "Total"};
        if (rt::EqualsNoCase(table, "TMP_BILL")) return std::vector<std::string>{"Invoice Number", "Paid", "Total"};
        return std::vector<std::string>();
    };
    // Takes the first translated statement and leaves literals in the text, so the expected
    // strings show the values as written.
    auto pg = [&](const char* jet) { return ado::TranslateJet(ado::LexJet(jet, false), o).statements[0]; };
    // The * is spelled out as well as the target's columns. Left as it was, it would also yield
    // the hidden identity of TMP_BILL, giving four values for three columns. The names are
    // qualified with the table or, in the next statement, with its alias t.
    EXPECT_EQ(pg("INSERT INTO Invoice Select * from TMP_BILL"),
              R"(INSERT INTO Invoice ("invoice number", "paid", "total") Select TMP_BILL."invoice number", )"
              R"(TMP_BILL."paid", TMP_BILL."total" from TMP_BILL)");
    EXPECT_EQ(pg("INSERT INTO [Invoice] SELECT * FROM [TMP_BILL] t WHERE t.Paid=0"),
              R"(INSERT INTO "invoice" ("invoice number", "paid", "total") SELECT t."invoice number", t."paid", )"
              R"(t."total" FROM "tmp_bill" t WHERE t.Paid=0)");
    // Two values for a table of three columns: the first two columns are named and total is left
    // out, so the list matches the values given.
    EXPECT_EQ(pg("INSERT INTO Invoice VALUES ('A1', 0)"),
              R"(INSERT INTO Invoice ("invoice number", "paid") VALUES ('A1', 0))");
    // Columns named, or a table the catalog does not know: as written.
    EXPECT_EQ(pg("INSERT INTO Invoice ([Paid]) SELECT 1"), R"(INSERT INTO Invoice ("paid") SELECT 1)");
    EXPECT_EQ(pg("INSERT INTO Other SELECT * FROM TMP_BILL"), "INSERT INTO Other SELECT * FROM TMP_BILL");
    // The target is known here but the source is not, so the * cannot be spelled out. Neither half
    // is then rewritten, as the count of values behind it is unknown.
    EXPECT_EQ(pg("INSERT INTO Invoice SELECT * FROM Other"), "INSERT INTO Invoice SELECT * FROM Other");
}

// A column named with a word PostgreSQL reserves (Authorization) is quoted there.
TEST(AdoTranslatorPostgres, ColumnsNamedWithTheServersReservedWordsAreQuoted) {
    ado::TranslateOptions o;
    o.dialect = ado::Dialect::Postgres;
    // Quoting makes the server take a name letter by letter, so the word is folded to lower case
    // as it is quoted. It is done after a qualifier too, as in p.User, where an unreserved name
    // such as Payments is left bare.
    EXPECT_EQ(ado::TranslateJet(ado::LexJet("SELECT Authorization, p.User FROM Payments p", false), o).statements[0],
              R"(SELECT "authorization", p."user" FROM Payments p)");
    // SQLite does not reserve this word, so the same statement passes through unchanged.
    EXPECT_EQ(ado::JetToSqlite("SELECT Authorization FROM Payments"), "SELECT Authorization FROM Payments");
}

// A derived table gets a name on PostgreSQL, which wants one.
TEST(AdoTranslatorPostgres, DerivedTablesWithoutANameGetOne) {
    ado::TranslateOptions o;
    o.dialect = ado::Dialect::Postgres;
    auto pg = [&](const char* jet) { return ado::TranslateJet(ado::LexJet(jet, false), o).statements[0]; };
    // The name goes straight after the closing bracket, before WHERE. The inner SELECT is
    // translated as well, with Code quoted and folded.
    EXPECT_EQ(pg("SELECT Count(*) FROM (SELECT DISTINCT [Code] FROM T) WHERE 1=1"),
              R"(SELECT Count(*) FROM (SELECT DISTINCT "code" FROM T) AS jet_d1 WHERE 1=1)");
    // The count runs over the derived tables without a name: q keeps its own and takes no number,
    // so the second one is jet_d1.
    EXPECT_EQ(pg("SELECT * FROM (SELECT TOP 2 A FROM T) q INNER JOIN (SELECT B FROM U) ON q.A=B"),
              "SELECT * FROM (SELECT A FROM T LIMIT 2) q INNER JOIN (SELECT B FROM U) AS jet_d1 ON q.A=B");
    EXPECT_EQ(pg("SELECT * FROM (SELECT A FROM T)"), "SELECT * FROM (SELECT A FROM T) AS jet_d1");
    // SQLite accepts a derived table without a name, so nothing is added for it.
    EXPECT_EQ(ado::JetToSqlite("SELECT * FROM (SELECT A FROM T)"), "SELECT * FROM (SELECT A FROM T)");
}
