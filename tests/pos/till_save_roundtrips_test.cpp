// What a bill's save asks of the database: the settings and the items'
// taxable flags once per bill, not once per line, and the new lines in one
// statement, with the numbers the database gave them handed back in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/Provider.h"
#include "platform/runtime/Clock.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/store/BillSettings.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/c_Nota.h"
#include "tests/pos/TillBillFixture.h"

using modNota::SaveFailed;
using modNota::SaveNota;

namespace {

// The statements given to the connection while it lives, by kind.
struct StatementLog {
    std::vector<std::string> all;
    StatementLog() {
        ado::ObserveStatementsForTests([this](const std::string& sql) { all.push_back(sql); });
    }
    ~StatementLog() { ado::ObserveStatementsForTests(nullptr); }
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (const std::string& s : all) n += s.find(part) != std::string::npos;
        return n;
    }
    size_t taxableReads() const { return count("Taxable FROM Inventory"); }
    size_t preferenceReads() const { return count("from [Preferences]"); }
};

}  // namespace

class TillSaveRoundTrips : public TillBillFixture {
protected:
    // A bill of n lines, KOPI (taxable) and TEH (not) in turn, whose lines
    // take the revenue account of the preferences.
    modNota::SaveArgs Bill(int n) {
        std::vector<till::BillLine> lines;
        for (int i = 0; i < n; ++i) lines.push_back(Row(i % 2 ? "TEH" : "KOPI", "1", "1000", "1000"));
        lines[0].promo = "PROMO 10%";  // a line that writes a column the others leave empty
        modNota::SaveArgs a = NewBill(lines);
        a.settings = &settings_;
        return a;
    }
    std::vector<int32_t> StoredLineNumbers(const std::string& bill) {
        std::vector<int32_t> numbers;
        auto rs = gAdoConnection->Execute("SELECT [Line Number] FROM [Invoice Lineitems] WHERE [Invoice Number]=" +
                                          tol::SqlQuote(bill) + " ORDER BY [Line Number]");
        for (; !rs->EOF_(); rs->MoveNext()) numbers.push_back(rt::CLng(rs->Fields(0L).Value()));
        return numbers;
    }
    till::BillSettings settings_;
};

TEST_F(TillSaveRoundTrips, ABillReadsItsSettingsOnceHoweverManyLinesItHas) {
    StatementLog log;
    modNota::SaveArgs a = Bill(20);
    const modNota::SaveResult first = SaveNota(gAdoConnection, a);
    EXPECT_EQ(log.taxableReads(), 1u);
    EXPECT_EQ(log.preferenceReads(), 1u);

    // Saved again, with a line more: the bill keeps what it read.
    a.header.state = 3;
    a.header.number = first.number;
    a.loaded = first.stamp;
    for (size_t i = 0; i < first.lineNumbers.size(); ++i) a.lines[i].lineNumber = first.lineNumbers[i];
    a.lines.push_back(Row("KOPI", "2", "1000", "2000"));
    const modNota::SaveResult second = SaveNota(gAdoConnection, a);
    EXPECT_EQ(log.taxableReads(), 1u);
    EXPECT_EQ(log.preferenceReads(), 1u);

    // A setting changed through the settings windows: read again, once.
    modSetting::NoteSettingsChanged();
    a.loaded = second.stamp;
    for (size_t i = 0; i < second.lineNumbers.size(); ++i) a.lines[i].lineNumber = second.lineNumbers[i];
    SaveNota(gAdoConnection, a);
    EXPECT_EQ(log.taxableReads(), 2u);
    EXPECT_EQ(log.preferenceReads(), 2u);

    // What was read went into every line.
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Revenue Acct ID]=4100"), 21);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE Taxable"), 11);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Item Number]='TEH' AND [PPN Amount]=0"), 10);
}

// The lines go in one statement and the settings are read once: a bill of
// twenty lines takes the statements and round trips of a bill of two.
TEST_F(TillSaveRoundTrips, ABillOfTwentyLinesTakesTheStatementsOfABillOfTwo) {
    auto counted = [&](int lines) {
        settings_.Clear();
        const ado::StatementCounts before = gAdoConnection->provider().counts();
        SaveNota(gAdoConnection, Bill(lines));
        return gAdoConnection->provider().counts() - before;
    };
    counted(1);  // the first bill also makes the numbering's row
    // The server keeps a statement prepared from its second run on: each
    // kind of bill saved twice first, so that both are counted as a till
    // that has been at work saves them.
    for (int warm = 0; warm < 2; ++warm) {
        counted(2);
        counted(20);
    }
    const ado::StatementCounts two = counted(2), twenty = counted(20);
    EXPECT_EQ(twenty.statements, two.statements);
    EXPECT_EQ(twenty.roundTrips, two.roundTrips);
    EXPECT_EQ(two.roundTrips > 0, testsupport::OnPostgres());
    // The server is asked no BEGIN or SAVEPOINT of its own: each goes with the statement after it.
    if (testsupport::OnPostgres()) {
        EXPECT_LT(two.roundTrips, two.statements);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 1 + 3 * (2 + 20));
}

// A new bill's save (its number drawn as the sale screen draws it) and its
// cash payment take the statements and round trips to the server they take
// now, no more, counted at a till that has run each twice before (the
// server keeps a statement prepared from then on).
TEST_F(TillSaveRoundTrips, ASaveAndItsPaymentTakeNoMoreStatementsThanNow) {
    const auto saveAndPay = [&] {
        modNota::SaveArgs a = Bill(20);
        a.numbering = c_Nota::BillNumbering();
        const ado::StatementCounts before = gAdoConnection->provider().counts();
        const modNota::SaveResult saved = SaveNota(gAdoConnection, a);
        const ado::StatementCounts save = gAdoConnection->provider().counts() - before;
        PaymentRequest r;
        r.billNo = saved.number;
        r.total = rt::Currency::fromInt(20000);
        r.tendered = r.total;
        r.now = rt::Now();
        r.loaded = saved.stamp;
        PostPayment(*gAdoConnection, r);
        return std::pair{save, gAdoConnection->provider().counts() - before - save};
    };
    saveAndPay();
    saveAndPay();
    const auto [save, payment] = saveAndPay();
    EXPECT_LE(save.statements, 17u);
    EXPECT_LE(payment.statements, 24u);
    if (testsupport::OnPostgres()) {
        EXPECT_LE(save.roundTrips, 3u);
        EXPECT_LE(payment.roundTrips, 2u);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE Paid<>0"), 3);
}

TEST_F(TillSaveRoundTrips, ANewBillStartsWithNothingKept) {
    settings_.NoteTaxable("TEH", true);  // as the entry read it for the bill before
    settings_.Clear();
    SaveNota(gAdoConnection, Bill(2));
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE Taxable"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Item Number]='TEH' AND Taxable"), 0);
}

TEST_F(TillSaveRoundTrips, TheEntrysTaxableFlagSpareTheSaveItsRead) {
    settings_.NoteTaxable("KOPI", true);
    settings_.NoteTaxable("TEH", false);
    StatementLog log;
    SaveNota(gAdoConnection, Bill(20));
    EXPECT_EQ(log.taxableReads(), 0u);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE Taxable"), 10);
}

// The numbers handed back are the [Line Number]s the lines were stored
// under, in the bill's order, also where the table's counter and the
// server's hidden row identity have parted (a line stored under a number
// of its own, as a merge stores them).
TEST_F(TillSaveRoundTrips, TheLinesAreStoredInOrderUnderTheNumbersHandedBack) {
    Exec("INSERT INTO [Invoice Lineitems] ([Line Number], [Invoice Number], [Item Number]) VALUES (500, 'OLD', 'TEH')");
    const modNota::SaveResult r = SaveNota(gAdoConnection, Bill(20));
    ASSERT_EQ(r.lineNumbers.size(), 20u);
    EXPECT_EQ(r.lineNumbers, StoredLineNumbers(r.number));
    for (size_t i = 0; i < r.lineNumbers.size(); ++i)
        EXPECT_EQ(rt::CStr(Value("SELECT [Item Number] FROM [Invoice Lineitems] WHERE [Line Number]=" +
                                 std::to_string(r.lineNumbers[i]))),
                  i % 2 ? "TEH" : "KOPI")
            << "line " << i;
    EXPECT_EQ(rt::CStr(Value("SELECT Comments FROM [Invoice Lineitems] WHERE [Line Number]=" +
                             std::to_string(r.lineNumbers[0]))),
              "PROMO 10%");
    EXPECT_TRUE(
        Value("SELECT Comments FROM [Invoice Lineitems] WHERE [Line Number]=" + std::to_string(r.lineNumbers[1]))
            .isNull());
}

TEST_F(TillSaveRoundTrips, ALineTheDatabaseRefusesUndoesTheWholeSave) {
    modNota::SaveArgs a = Bill(20);
    a.lines[14].unit = std::string(300, 'X');  // wider than the column
    ExpectSaveUndone(a, "SaveNotaDetail");
}
