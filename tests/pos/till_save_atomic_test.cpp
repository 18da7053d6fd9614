// A bill is stored whole or not at all: a failure in any step of the save
// leaves the database as it was; two tills saving at once get different
// numbers; a till killed in the middle of a save leaves whole bills only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/runtime/Clock.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/c_Nota.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/TillBillFixture.h"

namespace {

struct FailureCase {
    const char* name;
    std::vector<FailingWrite> inject;  // the writes made to fail
    bool storedBill;                   // the failing save is the second save of a stored bill (merging)
    const char* procedure;             // the step the failure is reported under
    bool noLines = false;              // a new bill without lines, its revenue account given: nothing read for them
};

// Cases show under their names.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class TillSaveFailure : public TillBillFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TillSaveFailure, LeavesTheDatabaseAsItWas) {
    const FailureCase& c = GetParam();
    auto a = NewBill(
        {Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "5000"), Row("KOPI", "2", "10000", "20000")});
    if (c.storedBill) {
        auto first = modNota::SaveNota(gAdoConnection, a);
        a.header.state = 3;
        a.header.number = first.number;
        a.loaded = first.stamp;
        a.booking.firstSave = false;
        for (size_t i = 0; i < first.lineNumbers.size(); ++i) a.lines[i].lineNumber = first.lineNumbers[i];
        a.lines[1].qty = rt::Exact::fromInt(4);
        a.merge = true;
    }
    if (c.noLines) {
        a.lines.clear();
        a.revenueAcct = 4100;
    }
    FailWrites(c.inject);
    ExpectSaveUndone(a, c.procedure);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TillSaveFailure,
    ::testing::Values(
        FailureCase{"Header", {{"INSERT", "Invoice"}}, false, "SaveNota"},
        FailureCase{"Numbering", {{"INSERT", "system variabel"}, {"UPDATE", "system variabel"}}, false, "SaveNota"},
        FailureCase{"Booking", {{"INSERT", "FB Room Reservation"}}, false, "SaveRoom"},
        // On the server the new booking goes with the commit here.
        FailureCase{"BookingOfABillWithoutLines", {{"INSERT", "FB Room Reservation"}}, false, "SaveRoom", true},
        FailureCase{"TableStatus", {{"UPDATE", "FB Room"}}, false, "SaveRoom"},
        FailureCase{"ThirdLine", {{"INSERT", "Invoice Lineitems", "NEW.Quantity = 2"}}, false, "SaveNotaDetail"},
        FailureCase{"StoredHeader", {{"UPDATE", "Invoice"}}, true, "SaveNota"},
        FailureCase{"StoredLine", {{"UPDATE", "Invoice Lineitems", "NEW.Quantity = 4"}}, true, "SaveNotaDetail"},
        // The merged line of the two coffees (1 and 2).
        FailureCase{"MergedLine", {{"INSERT", "Invoice Lineitems", "NEW.Quantity = 3"}}, true, "GabungItemSama"},
        FailureCase{"MergeDelete", {{"DELETE", "Invoice Lineitems"}}, true, "GabungItemSama"}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// ---- several tills --------------------------------------------------------------

class TillSaveTills : public TillBillFixture {
protected:
    // The tills draw from one counter row, there before they start.
    void SetUp() override {
        TillBillFixture::SetUp();
        Exec(
            "INSERT INTO [system variabel] (VarName, VarLen, VarValue, Keterangan) VALUES "
            "('TEST Numbering', 1, '1', 'nil')");
    }
    // Each bill of this shape has 20 lines.
    modNota::SaveArgs Bill20() {
        std::vector<till::BillLine> rows;
        for (int i = 0; i < 20; ++i) rows.push_back(Row(i % 2 ? "TEH" : "KOPI", "1", "5000", "5000"));
        auto a = NewBill(rows);
        a.booking.roomCode = "M2";
        return a;
    }
    // Forks a till: on a connection of its own (data.mdb or the server), it
    // runs its commands; its exit code is the number of commands that failed
    // (100: the till could not start).
    static pid_t TillProcess(const std::function<int()>& commands) {
        return forkedtill::Start(pos::Connect::BuildDefaultConnectionString(), commands);
    }
    // Runs one command; a failure counts, and says why.
    template <class F>
    static void Counted(int& failed, F&& command) {
        try {
            command();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "till %d: %s\n", static_cast<int>(::getpid()), e.what());
            ++failed;
        }
    }
    // A till that saves `bills` bills (0: until it is killed).
    pid_t Till(int bills) {
        return TillProcess([=, this] {
            int failed = 0;
            for (int i = 0; bills == 0 || i < bills; ++i)
                Counted(failed, [&] { modNota::SaveNota(gAdoConnection, Bill20()); });
            return failed;
        });
    }
    // A till that saves `bills` bills and pays each in cash at once.
    pid_t PayingTill(int bills) {
        return TillProcess([=, this] {
            int failed = 0;
            for (int i = 0; i < bills; ++i)
                Counted(failed, [&] {
                    const modNota::SaveResult saved = modNota::SaveNota(gAdoConnection, Bill20());
                    PaymentRequest r;
                    r.billNo = saved.number;
                    r.loaded = BillStamp::Of(*gAdoConnection, saved.number);
                    r.total = rt::Currency::fromInt(100000 + i);
                    r.tendered = r.total;
                    r.kind = payCash;
                    r.userId = "KASIR" + std::to_string(::getpid());
                    r.now = rt::Now();
                    PostPayment(*gAdoConnection, r);
                });
            return failed;
        });
    }
    // A till that, `rounds` times, saves two bills of a coffee, a tea and a
    // coffee, its equal items merged, and joins them, drawing its numbers as
    // the sale screen does.
    pid_t JoiningTill(int rounds) {
        return TillProcess([=, this] {
            // No candidate: each draw looks its number up.
            const modNota::Numbering numbering{[] { return c_Nota().NextNumber(); },
                                               [] { SysVar::AdvanceNumbering(c_Nota::NumberingName); }, nullptr};
            int failed = 0;
            for (int i = 0; i < rounds; ++i) {
                std::vector<BillStamp::Stamp> saved;
                for (int bill = 0; bill < 2; ++bill)
                    Counted(failed, [&] {
                        auto a = NewBill({Row("KOPI", "1", "10000", "10000"), Row("TEH", "1", "5000", "5000"),
                                          Row("KOPI", "1", "10000", "10000")});
                        a.numbering = numbering;
                        a.merge = true;
                        saved.push_back(modNota::SaveNota(gAdoConnection, a).stamp);
                    });
                if (saved.size() == 2) Counted(failed, [&] { BillJoin::Join(saved, numbering); });
            }
            return failed;
        });
    }
    static int ExitCode(pid_t pid) { return forkedtill::ExitCode(pid); }
    // Every stored bill has its booking and all its 20 lines; no line or
    // booking is without its bill.
    void ExpectWholeBills(long bills) {
        EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), bills);
        EXPECT_EQ(Count("SELECT count(*) FROM [FB Room Reservation]"), bills);
        EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), bills * 20);
        EXPECT_EQ(Count("SELECT count(*) FROM Invoice i WHERE (SELECT count(*) FROM [Invoice Lineitems] l "
                        "WHERE l.[Invoice Number]=i.[Invoice Number]) <> 20"),
                  0);
        EXPECT_EQ(Count("SELECT count(*) FROM [FB Room Reservation] b LEFT JOIN Invoice i "
                        "ON b.[Invoice Number]=i.[Invoice Number] WHERE i.[Invoice Number] Is Null"),
                  0);
    }
};

TEST_F(TillSaveTills, TwoTillsSavingAtOnceGetDifferentNumbers) {
    const pid_t a = Till(12), b = Till(12);
    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    ExpectWholeBills(24);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT DISTINCT [Invoice Number] FROM Invoice) AS d"), 24);
}

// A till is forked from the test's thread alone: Qt's pooled threads,
// at work just before, have finished and ended (one at work in the fork
// could leave the child waiting for a lock for ever).
TEST_F(TillSaveTills, ATillIsForkedWithNoOtherThreadOfTheTestProgramLeft) {
    const auto pooled = [] {
        int n = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            n += name == "Thread (pooled)";
        }
        return n;
    };
    std::promise<void> begun;
    QThreadPool::globalInstance()->start([&begun] {
        begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    begun.get_future().wait();
    ASSERT_GT(pooled(), 0);
    const pid_t till = TillProcess([] { return 0; });
    EXPECT_EQ(pooled(), 0);
    EXPECT_EQ(ExitCode(till), 0);
}

// Four tills saving and paying at once on one database: every bill has a
// number of its own, every payment is booked once against its bill, and the
// stock moved once for each paid line.
TEST_F(TillSaveTills, FourTillsSavingAndPayingAtOnce) {
    constexpr int tills = 4, bills = 5;
    Exec("UPDATE Inventory SET [Quantity in Stock]=1000");
    std::vector<pid_t> pids;
    for (int t = 0; t < tills; ++t) pids.push_back(PayingTill(bills));
    for (pid_t pid : pids) EXPECT_EQ(ExitCode(pid), 0);
    ExpectWholeBills(tills * bills);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT DISTINCT [Invoice Number] FROM Invoice) AS d"), tills * bills);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE Paid=0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Payments"), tills * bills);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice i WHERE (SELECT count(*) FROM Payments p "
                    "WHERE p.[Invoice Number]=i.[Invoice Number]) <> 1"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice i INNER JOIN Payments p ON p.[Invoice Number]=i.[Invoice Number] "
                    "WHERE p.[Amount Paid] <> i.[Inv Amount]"),
              0);
    // Each bill has ten lines of each item, one of each unit: the stock went
    // down once per paid line.
    for (const char* item : {"KOPI", "TEH"})
        EXPECT_EQ(rt::CDbl(Value(std::string("SELECT [Quantity in Stock] FROM Inventory WHERE [Item Number]='") + item +
                                 "'")),
                  1000 - 10.0 * tills * bills)
            << item;
}

// Four tills saving bills (their equal items merged) and joining them at
// once, each drawing its numbers as the sale screen does: no command fails,
// every number is taken once, and every joined bill holds the two merged
// lines of each bill it replaced.
TEST_F(TillSaveTills, FourTillsSavingAndJoiningAtOnce) {
    constexpr int tills = 4, rounds = 4;
    SysVar::SetVar(c_Nota::NumberingName, c_Nota::DefaultPattern);
    std::vector<pid_t> pids;
    for (int t = 0; t < tills; ++t) pids.push_back(JoiningTill(rounds));
    for (pid_t pid : pids) EXPECT_EQ(ExitCode(pid), 0);
    constexpr long joins = tills * rounds;
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 3 * joins);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT DISTINCT [Invoice Number] FROM Invoice) AS d"), 3 * joins);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE [Payment Terms]='CANCELED'"), 2 * joins);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice i WHERE Paid=0 AND (SELECT count(*) FROM [Invoice Lineitems] l "
                    "WHERE l.[Invoice Number]=i.[Invoice Number]) <> 4"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice WHERE Paid=0"), joins);
}

TEST_F(TillSaveTills, ATillKilledInTheMiddleOfASaveLeavesWholeBillsOnly) {
    const pid_t till = Till(0);
    // Let it store a few bills, then kill it wherever it is.
    while (Count("SELECT count(*) FROM Invoice") < 3) ::usleep(2000);
    ::kill(till, SIGKILL);
    ::waitpid(till, nullptr, 0);
    ExpectWholeBills(Count("SELECT count(*) FROM Invoice"));
}
