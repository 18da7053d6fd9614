// What only one system table does: SysLog's date key, ErrNumber's single key,
// SystemID's codes.
#include "core/framework/ErrNumber.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/SysLog.h"
#include "core/framework/SystemID.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::ColType;
using tol::ErrNumber;
using tol::SysLog;
using tol::SystemID;

using SystemTables = fwtest::FrameworkDb;

// Follows key values from object to SQL literal to stored row and back to list key. The
// KeyLiterals tests need no database and check SqlLiteral by itself; the SystemTables tests save
// objects, count the rows, and load them again singly or as a list. Two texts are made from one
// key: the literal in a statement, whose form is fixed, and the list key, a colon followed by
// display text. Different rows can share a list key, and then the list holds fewer members than
// the table has rows.
TEST(KeyLiterals, EachKeyTypeHasItsForm) {
    struct Case {
        rt::Variant value;
        ColType type;
        const char* literal;
    };
    // A quote inside text is doubled. A date at midnight drops its time part, and the zero date
    // drops its date part, leaving just 12:00:00 AM.
    const Case cases[] = {
        {rt::Variant("abc"), ColType::Text, "'abc'"},
        {rt::Variant("O'Brien"), ColType::Text, "'O''Brien'"},
        {rt::Variant(int32_t(1234567)), ColType::Single, "1234567"},
        {rt::Variant(-5.0f), ColType::Single, "-5"},
        {rt::Variant(1.5f), ColType::Single, "1.5"},
        {rt::Variant(int32_t(42)), ColType::Long, "42"},
        {rt::Variant(rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15)), ColType::Date, "#12/14/2026 9:30:15 AM#"},
        {rt::Variant(rt::DateTime::fromParts(2026, 12, 14)), ColType::Date, "#12/14/2026#"},
        {rt::Variant(rt::DateTime()), ColType::Date, "#12:00:00 AM#"},
    };
    for (const Case& c : cases) EXPECT_EQ(tol::SqlLiteral(c.value, c.type), c.literal) << c.literal;
}

TEST(KeyLiterals, AmountsTakeAPointWhateverTheDecimalSymbol) {
    rt::RegionalScope keep;
    // With these symbols 1500.5 would be shown with a decimal comma, which a statement would not
    // read as one number. The literal must ignore them.
    rt::Regional().decimal = ',';
    rt::Regional().grouping = '.';
    struct Case {
        rt::Currency value;
        const char* literal;
    };
    // The raw value counts ten-thousandths: 15005000 / 10000 is 1500.5, and raw 1 is 0.0001, the
    // smallest step. Trailing zeros are dropped, so -1000500 gives -100.05.
    const Case cases[] = {
        {rt::Currency::fromRaw(15005000), "1500.5"}, {rt::Currency::fromInt(250000), "250000"},
        {rt::Currency::fromRaw(1), "0.0001"},        {rt::Currency::fromRaw(-1000500), "-100.05"},
        {rt::Currency::fromInt(-100), "-100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tol::SqlLiteral(rt::Variant(c.value), ColType::Currency), c.literal) << c.literal;
}

TEST_F(SystemTables, SysLogEntriesOfOneSecondAreBothKeptButListedOnce) {
    const rt::DateTime stamp = rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15);
    for (const char* text : {"Split bill nomor 1", "Split bill nomor 2"}) {
        SysLog log;
        log.setComputer("1");
        log.setTglJam(stamp);
        log.setUserID("kasir");
        log.setLogText(text);
        EXPECT_TRUE(log.Save());
    }
    // Both saves insert a row, as the stamp's index is not unique. In the list the second entry
    // meets a key already taken and is left out, so the first text is the one found below.
    EXPECT_EQ(RowCount("SysLog"), 2);
    SysLog one;
    ASSERT_TRUE(one.Load(rt::Variant(stamp)));
    EXPECT_EQ(one.LogText(), "Split bill nomor 1");
    auto list = one.LoadList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Key(*list->Item(1)), ":12/14/2026 9:30:15 AM");
    EXPECT_EQ(list->Item(":12/14/2026 9:30:15 AM")->LogText(), "Split bill nomor 1");
}

TEST_F(SystemTables, SysLogListKeysFollowTheRegionalSettingsOfEachCall) {
    const rt::DateTime stamp = rt::DateTime::fromParts(2026, 3, 4, 17, 5, 9);
    SysLog log;
    log.setTglJam(stamp);
    log.setLogText("Login");
    ASSERT_TRUE(log.Save());
    rt::RegionalScope keep;
    struct Case {
        const char* shortDate;
        const char* longTime;
        const char* key;
    };
    // The last case repeats the first. If a date format were remembered from an earlier round,
    // that return to the first setting would bring it to light.
    for (const Case& c :
         {Case{"M/d/yyyy", "h:mm:ss tt", ":3/4/2026 5:05:09 PM"},
          Case{"dd/MM/yyyy", "HH:mm:ss", ":04/03/2026 17:05:09"}, Case{"yyyy-MM-dd", "H:mm:ss", ":2026-03-04 17:05:09"},
          Case{"M/d/yyyy", "h:mm:ss tt", ":3/4/2026 5:05:09 PM"}}) {
        SCOPED_TRACE(c.key);
        rt::Regional().shortDate = c.shortDate;
        rt::Regional().longTime = c.longTime;
        SysLog one;
        ASSERT_TRUE(one.Load(rt::Variant(stamp)));  // the statement's literal stays month first
        auto list = one.LoadList();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 1);
        // The key is worked out from an object that is not itself in the list. It still matches
        // the member's key because both hold the same stamp under the same settings.
        EXPECT_EQ(list->Key(one), c.key);
        ASSERT_TRUE(list->Item(c.key));
        EXPECT_EQ(list->Item(c.key)->LogText(), "Login");
    }
}

TEST_F(SystemTables, SysLogWithoutAStampIsStoredAtMidnightOfToday) {
    SysLog log;
    log.setLogText("Reset nomor nota.");
    ASSERT_TRUE(log.Save());
    // Save writes the stamp it chose back into the object, so the caller sees the key the row was
    // stored under.
    EXPECT_EQ(log.TglJam(), rt::Date());
    SysLog back;
    // The literal here is #12/14/2026#, without a time, so it matches because the stored stamp is
    // midnight. It also relies on rt::Date() giving 14 December 2026 in these tests.
    ASSERT_TRUE(back.Load(rt::Variant(rt::DateTime::fromParts(2026, 12, 14))));  // looked up by the date text alone
    EXPECT_EQ(back.LogText(), "Reset nomor nota.");
}

// Such a stamp comes from another program: written here as an expression, which
// is stored as it is (a lone literal would be converted to the column's type).
TEST_F(SystemTables, SysLogStampWithAFractionOfASecondIsNeverFoundByKey) {
    Exec("INSERT INTO [SysLog] (TglJam, LogText) VALUES ('2026-12-14 09:30:15.500' || '', 'x')");
    SysLog log;
    // The literal stops at whole seconds, while the stored text ends in .500, so the two do not
    // compare equal.
    EXPECT_FALSE(log.Load(rt::Variant(rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15))));
}

// Rows that another program wrote with a key no literal names exactly: an
// object listed from such a row still saves and deletes that row, and no other.
TEST_F(SystemTables, ListedRowWhoseKeyNoLiteralNamesSavesAndDeletesItself) {
    Exec("INSERT INTO [SysLog] (TglJam, LogText) VALUES ('2026-12-14 09:30:15.500' || '', 'x')");
    // This row holds exactly the stamp that a literal made from the other row would name. A save
    // or delete that went by the key would hit this row instead, which the checks on 'whole' would
    // reveal.
    Exec("INSERT INTO [SysLog] (TglJam, LogText) VALUES ('2026-12-14 09:30:15', 'whole')");
    auto logs = SysLog().LoadList(" WHERE a.[LogText]='x'");
    ASSERT_TRUE(logs);
    ASSERT_EQ(logs->Count(), 1);
    logs->Item(1)->setLogText("y");
    ASSERT_TRUE(logs->Item(1)->Save());
    EXPECT_EQ(RowCount("SysLog"), 2);
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [SysLog] Where [LogText]='y'")), 1);
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [SysLog] Where [LogText]='whole'")), 1);
    // Delete just marks the member; the row goes when Save is called.
    logs->Item(1)->Delete();
    ASSERT_TRUE(logs->Item(1)->Save());
    EXPECT_EQ(RowCount("SysLog"), 1);
    EXPECT_EQ(rt::CStr(Scalar("Select [LogText] From [SysLog]")), "whole");

    // The row holds the double 0.1, while the object keeps a single, about 0.1000000015, so a
    // literal made from the object names a different number. A row count still at 1 after Save
    // shows that the row was updated and no copy was inserted.
    Exec("INSERT INTO [Err Number] (ErrNumber, ErrDescription) VALUES (0.1, 'other program')");
    auto numbers = ErrNumber().LoadList();
    ASSERT_TRUE(numbers);
    ASSERT_EQ(numbers->Count(), 1);
    numbers->Item(1)->setErrDisplay(true);
    ASSERT_TRUE(numbers->Item(1)->Save());
    EXPECT_EQ(RowCount("Err Number"), 1);
    EXPECT_TRUE(rt::CBool(Scalar("Select [ErrDisplay] From [Err Number]")));
}

// A Null stamp is read as the zero date, whose text has no date part, so the list key is the time
// of midnight alone.
TEST_F(SystemTables, SysLogNullStampListsAsTheZeroDate) {
    Exec("INSERT INTO [SysLog] (LogText) VALUES ('no stamp')");
    auto list = SysLog().LoadList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->TglJam(), rt::DateTime());
    EXPECT_EQ(list->Key(*list->Item(1)), ":12:00:00 AM");
}

TEST_F(SystemTables, ErrNumbersWithTheSameTextShareOneListKey) {
    ErrNumber a, b;
    a.setErrNumber_(1.0f);
    a.setErrDescription("first");
    b.setErrNumber_(1.0000001f);  // a different single, the same seven digits
    b.setErrDescription("second");
    ASSERT_TRUE(a.Save());
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(RowCount("Err Number"), 2);
    // The order decides which row keeps the shared key ":1": the first one read stays, so sorting
    // by description makes the result certain.
    auto list = ErrNumber().LoadList(" ORDER BY a.[ErrDescription]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(":1")->ErrDescription(), "first");
    EXPECT_EQ(list->GetFieldCount(), 4);
    EXPECT_EQ(a.GetFieldCount(), 4);
    EXPECT_TRUE(a.GetDataByName("ErrNumber") == rt::Variant(1.0f));
    // Access by name uses "ErrNumber", without the accessor's underscore, and converts the integer
    // -7 to a single.
    a.SetDataByName("ErrNumber", rt::Variant(int32_t(-7)));
    EXPECT_EQ(a.ErrNumber_(), -7.0f);
}

TEST_F(SystemTables, ErrNumberWholeNumbersRoundTripThroughTheirDigits) {
    // 1234567 has exactly seven digits, the most that the seven-digit text can carry without loss.
    for (float n : {1234567.0f, -5.0f, 0.0f, 3.25f}) {
        ErrNumber e;
        e.setErrNumber_(n);
        e.setErrDisplay(true);
        ASSERT_TRUE(e.Save()) << n;
        ErrNumber back;
        ASSERT_TRUE(back.Load(rt::Variant(n))) << n;
        EXPECT_EQ(back.ErrNumber_(), n);
        EXPECT_TRUE(back.ErrDisplay());
    }
}

// A number that is not whole, or has more than seven digits, has no exact
// seven-digit text: its key literal must still read back as the stored number,
// or a second Save adds a copy of the row and Load never finds it.
TEST_F(SystemTables, ErrNumberBeyondSevenDigitsFindsItsOwnRow) {
    for (float n : {0.1f, -2.7f, 1.0000001f, 12345678.0f, 1e-7f}) {
        // Each value starts from an empty table, so the count of 1 below speaks for that value
        // alone.
        Exec("DELETE * FROM [Err Number]");
        ErrNumber e;
        e.setErrNumber_(n);
        e.setErrDescription("first");
        ASSERT_TRUE(e.Save()) << n;
        e.setErrDescription("second");
        // The second Save must find the row that the first one wrote. If the literal missed it, a
        // second row would appear and the count would be 2.
        ASSERT_TRUE(e.Save()) << n;
        EXPECT_EQ(RowCount("Err Number"), 1) << n;
        ErrNumber back;
        ASSERT_TRUE(back.Load(rt::Variant(n))) << n;
        EXPECT_EQ(back.ErrNumber_(), n);
        EXPECT_EQ(back.ErrDescription(), "second") << n;
    }
}

TEST_F(SystemTables, SystemIDCodesDifferingInCaseShareOneListKey) {
    SystemID a, b;
    a.setCode("inv");
    a.setNextNumber(1);
    b.setCode("INV");
    b.setNextNumber(2);
    ASSERT_TRUE(a.Save());
    ASSERT_TRUE(b.Save());
    // The table accepts both codes as separate rows, but list keys ignore letter case. "INV" is
    // turned away after "inv", which is why the key ":INV" gives next number 1.
    auto list = SystemID().LoadList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(":INV")->NextNumber(), 1);
}

TEST_F(SystemTables, SystemIDKeepsItsCodeWhenTheCodePropertyChanges) {
    SystemID a;
    a.setCode("PO");
    a.setNextNumber(5);
    ASSERT_TRUE(a.Save());
    SystemID o;
    ASSERT_TRUE(o.Load(rt::Variant("PO")));
    o.setCode("XX");
    o.setNextNumber(6);
    ASSERT_TRUE(o.Save());
    // Save goes to the row the object was loaded from and puts the code back to "PO". The next
    // number is written, and no row "XX" comes into being.
    EXPECT_EQ(o.Code(), "PO");
    SystemID back;
    ASSERT_TRUE(back.Load(rt::Variant("PO")));
    EXPECT_EQ(back.NextNumber(), 6);
    EXPECT_FALSE(SystemID().Load(rt::Variant("XX")));
}

}  // namespace
