// A till ended from outside (a shutdown's SIGTERM, the session's SIGHUP,
// Ctrl+C's SIGINT and Ctrl+\'s SIGQUIT in its terminal, its display gone)
// while the cashier has typed on a bill: the bill holding the change is
// stored first, as the logout stores it, without a box (nobody may be there
// to answer it); a bill that could not be stored is named in the log, and
// the program still ends within a few seconds, with the signal's status.
//
// The till of the first tests is a child process forked from the test with
// the sale screen as the cashier left it; it opens a connection of its own,
// installs the program's signal handlers and gets the signal while its event
// loop runs. The last tests start the program itself, on an X display of
// its own or through scripts/run.sh, and type at its keys.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ado/EndOfWaits.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Exact.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/startup/TillEnd.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/pos/TillAtKeys.h"
#include "tests/pos/TillProgram.h"
#include "tests/support/Processes.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StateWait.h"
#include "tests/support/XRelay.h"
#include "tests/support/XServer.h"

namespace {

using namespace std::chrono_literals;
using tillprogram::Said;
using tillprogram::TillAtKeys;
using tillprogram::WaitFor;

// The connection's limit, in seconds, in a forked till whose end keeps its
// own few seconds: an end that waited for the connection's limits instead
// would take ten minutes, an end that keeps its own is over well within
// kEndWithinItsLimits whatever the machine's load.
constexpr long kLongWait = 600;
constexpr auto kEndWithinItsLimits = 120s;
// The program's own wait for another's lock (its connection's limit).
constexpr auto kProgramsLockWait = 30s;

// The dialog port of the forked till: every box it would show is written
// to a file the test reads (empty: nothing was shown).
class BoxesToFile : public win::DialogPort {
public:
    explicit BoxesToFile(std::string file) : file_(std::move(file)) {}
    win::MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string&) override {
        std::ofstream(file_, std::ios::app) << prompt << "\n";
        return win::DefaultAnswer(buttons);
    }
    win::InputBoxResult InputBox(const std::string& prompt, const std::string&, const std::string&, bool) override {
        std::ofstream(file_, std::ios::app) << prompt << "\n";
        return {"", true};
    }

private:
    std::string file_;
};

class EndSignalBillTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax and no service: a bill's total is the sum of its lines.
        for (const char* rate : {"SetPB", "SetServiceCharge"}) Ini("MAIN", rate, "0");
        AddCustomer("C1", 100000000, 0);
    }

    struct Ended {
        int status = -1;  // the exit status; -1 when it ended otherwise
        std::chrono::steady_clock::duration took{};
    };
    // How the forked till's end is bounded: by limits minutes long, so that
    // an end meant to run its whole course does so at any load of the
    // machine (its verdict is what it stored and logged), or by the end's own
    // few seconds, for a test of those, the connection's own limits then
    // made ten minutes long, so that the few seconds stand far from what the
    // till would wait without them.
    enum class EndLimits { Lengthened, Own };
    // The till as the screen stands, in a child process of its own, gets
    // the signal (after inChild, run there first): how it ended and how long it took.
    Ended Signal(int signal, const std::function<void()>& inChild = {}, EndLimits limits = EndLimits::Lengthened) {
        const std::string boxes = dir_.file("boxes.txt");
        const std::string connection = gAdoConnection->ConnectionString();
        const auto sent = std::chrono::steady_clock::now();
        const pid_t till = forkedtill::Start(connection, [&] {
            win::SetDialogPort(std::make_shared<BoxesToFile>(boxes));
            TillEnd::SetSaleScreen(&pos_);
            tillprogram::SignalsAsFromATerminal();
            TillEnd::Catch();
            if (limits == EndLimits::Lengthened)
                TillEnd::LengthenForTests();
            else
                gAdoConnection->setCommandTimeout(kLongWait);
            if (inChild) inChild();
            ::raise(signal);
            QTest::qWait(60000);  // the event loop reads the signal and the program ends there
            return 1;
        });
        Ended ended;
        int status = 0;
        if (till > 0 && ::waitpid(till, &status, 0) == till) {
            ended.took = std::chrono::steady_clock::now() - sent;
            ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return ended;
    }
    // The numbers of the stored bills.
    std::vector<std::string> Bills() {
        std::vector<std::string> numbers;
        for (auto rs = gAdoConnection->Execute("SELECT [Invoice Number] FROM Invoice"); !rs->EOF_(); rs->MoveNext())
            numbers.push_back(rt::CStr(rs->Fields(0).Value()));
        return numbers;
    }
    std::string BoxesShown() const { return ReadFile(dir_.file("boxes.txt")); }
    static std::string Logged() { return ReadFile(modError::LogFilePath()); }
    // The program's settings for its start: no background picture,
    // ADMIN's password Rahasia.
    void ProgramSettings() {
        Ini("POS", "Background", "False");
        Ini("POS", "Admin Password", tillhash::Rahasia);
    }
    // A case's stored bill of 100,000, the only open one (the bills of the
    // cases before are paid), the log emptied: its number.
    std::string OpenBillOfACase() {
        AllowWrites();
        Exec("UPDATE Invoice SET Paid=-1");
        pos_.ClearBill();
        const std::string stored = SavedBill();
        pos_.ClearBill();
        modError::CloseLog();
        std::filesystem::remove(modError::LogFilePath());
        return stored;
    }
    // The end of a child process: its wait status
    // (the pid is forgotten once reaped).
    static testing::AssertionResult Reaped(pid_t& pid, int& status) {
        if (!WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, testsupport::kStateWait))
            return testing::AssertionFailure() << "process " << pid << " still runs";
        pid = -1;
        return testing::AssertionSuccess();
    }
    // In the child: its own session on the server stopped (a server fallen
    // silent), its process number written to the file session.
    static void StopOwnSession(const std::string& session) {
        const long pid = rt::CLng(gAdoConnection->Execute("SELECT pg_backend_pid()")->Fields(0L).Value());
        std::ofstream(session) << pid;
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
    }
    // The session the child stopped goes on (its till has ended).
    static testing::AssertionResult SessionGoesOn(const std::string& session) {
        const long pid = std::stol("0" + ReadFile(session));
        if (pid <= 0) return testing::AssertionFailure() << "the child wrote no session";
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        return testing::AssertionSuccess();
    }
    // The line of 25,000 typed on the stored bill of 100,000 is stored with
    // it (125,000 in two lines), or the log names the bill, stored as it was.
    testing::AssertionResult LineKeptOrNamed(const std::string& number) {
        const rt::Currency total = StoredTotal(number);
        const long lines = StoredLines(number);
        if (total == rt::Currency::fromInt(125000) && lines == 2) return testing::AssertionSuccess();
        if (total == rt::Currency::fromInt(100000) && lines == 1 &&
            Logged().find("Nota " + number + " tidak tersimpan") != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "bill " << number << " stored with " << lines << " lines, total "
                                           << rt::CStr(rt::Variant(total)) << "; the log:\n"
                                           << Logged();
    }
};

const int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// A line of 25,000 typed on the stored bill of 100,000 (as saved, or
// reopened by its number), or a new bill's line not stored yet: the signal
// stores it with the bill's customer, and the till ends with the signal's
// status, nothing shown.
TEST_F(EndSignalBillTest, TheBillTypedOnIsStoredBeforeTheTillEnds) {
    const struct {
        const char* name;
        std::function<std::string()> type;  // the bill's number
        int64_t total;
        long lines;
    } bills[] = {
        {"a line on the stored bill",
         [this] {
             const std::string number = SavedBill();
             Enter(2, frmPos::colKode, "A2");
             return number;
         },
         125000, 2},
        {"a line on a bill reopened",
         [this] {
             const std::string number = SavedBill();
             pos_.ClearBill();
             Reopen(number);
             Enter(2, frmPos::colKode, "A2");
             return number;
         },
         125000, 2},
        {"a new bill's line",
         [this] {
             NewBill("T8", "C1", "Budi");
             Enter(1, frmPos::colKode, "B1");
             return pos_.GetNotaNo();
         },
         5000, 1},
    };
    for (const int signal : kSignals) {
        for (const auto& bill : bills) {
            SCOPED_TRACE(std::to_string(signal) + ": " + bill.name);
            // The screen here starts afresh: the forked till stored what it showed.
            pos_.ClearBill();
            const std::string number = bill.type();
            const Ended ended = Signal(signal);
            EXPECT_EQ(ended.status, 128 + signal);
            EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(bill.total));
            EXPECT_EQ(StoredLines(number), bill.lines);
            EXPECT_EQ(rt::CStr(Stored("Sold to Customer", number)), "C1");
        }
    }
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(Logged(), "");
}

// The database refuses the bill's lines, or another till holds the bill
// past the few seconds the end waits: the till still ends with the
// signal's status, shows nothing, and the log names the bill.
TEST_F(EndSignalBillTest, ABillThatCannotBeStoredIsNamedInTheLog) {
    const std::string number = SavedBill();
    Enter(2, frmPos::colKode, "A2");
    const struct {
        const char* name;
        std::function<ado::ConnectionPtr()> prevent;
    } ways[] = {
        {"writes refused",
         [this] {
             FailWrites("INSERT", "Invoice Lineitems");
             return ado::ConnectionPtr();
         }},
        {"another till holds the bill",
         [this, number] {
             AllowWrites();
             auto otherTill = ado::Connection::Create();
             otherTill->Open(gAdoConnection->ConnectionString());
             otherTill->BeginTrans();
             otherTill->Execute("UPDATE Invoice SET Comments=Comments WHERE [Invoice Number]=" + tol::SqlQuote(number));
             return otherTill;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const ado::ConnectionPtr otherTill = way.prevent();
        modError::CloseLog();
        std::filesystem::remove(modError::LogFilePath());
        const Ended ended = Signal(SIGTERM, {}, EndLimits::Own);
        EXPECT_EQ(ended.status, 128 + SIGTERM);
        EXPECT_LT(ended.took,
                  kEndWithinItsLimits);  // the end waits for the database a few seconds, not its ten minutes
        EXPECT_EQ(BoxesShown(), "");
        EXPECT_NE(Logged().find("Nota " + number + " tidak tersimpan"), std::string::npos) << Logged();
        if (otherTill) otherTill->RollbackTrans();
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000));
        EXPECT_EQ(StoredLines(number), 1);
    }
}

// The server falls silent under the till as the signal comes (its session
// stopped: it answers nothing, closes nothing): the till does not wait for
// the server's own timeouts, ends with the signal's status within a few
// seconds, shows nothing, and the log names the bill.
TEST_F(EndSignalBillTest, ASilentServerDoesNotHoldTheEndUp) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    const std::string number = SavedBill();
    Enter(2, frmPos::colKode, "A2");
    const std::string session = dir_.file("session.txt");
    const Ended ended = Signal(
        SIGTERM, [&session] { StopOwnSession(session); }, EndLimits::Own);
    ASSERT_TRUE(SessionGoesOn(session));
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    EXPECT_LT(ended.took, kEndWithinItsLimits);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_NE(Logged().find("Nota " + number + " tidak tersimpan"), std::string::npos) << Logged();
    EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000));
    EXPECT_EQ(StoredLines(number), 1);
}

// The end's save of a long bill scrolled to its end merges its lines and
// reads the bill again, which scrolls the grid: the grid's handler lets no
// event loop run in the middle of the end, where Qt's own end of a display
// gone (here an exit waiting in the event queue from the moment the save
// empties the screen to read the bill again) would cut the end short. The
// end runs to its own end: the bill stored whole, nothing in the log.
TEST_F(EndSignalBillTest, TheEndsSaveOfALongBillRunsNoEventLoop) {
    const std::string number = SavedBill();
    constexpr int kLines = 24;  // more than the grid shows
    for (int row = 2; row < 2 + kLines; ++row) Enter(row, frmPos::colKode, "A2");
    ASSERT_GT(Grid()->verticalScrollBar()->value(), 0);
    gGabungQtyItemSama = true;
    const Ended ended = Signal(SIGTERM, [this] {
        QObject::connect(Box("txtNo"), &QLineEdit::textChanged, [] {
            if (TillEnd::UnderWay()) QTimer::singleShot(0, [] { std::exit(1); });
        });
    });
    gGabungQtyItemSama = false;
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000 + 25000 * kLines));
    EXPECT_EQ(StoredLines(number), 2);
    EXPECT_EQ(Logged(), "");
}

// The end comes while a statement waits on the server (another till holds
// the bill), and its cancel is held back in its thread until the statement
// after runs, the statement it was meant for answered meanwhile (the other
// till let go): the cancel is not sent, and the statement after (the end's
// own save) runs to its end. The end comes only once the statement waits
// with the end watched (its thread in poll on the connection and the end's
// descriptor), never between its sending and its wait, and the end's wait
// for the cut statement's answer is lengthened here, so that the other
// till's commit, however late a loaded machine lets it come, reaches the
// statement before that wait gives up.
TEST_F(EndSignalBillTest, TheEndsSaveIsNeverCancelledByACancelMeantForTheStatementBefore) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    const std::string number = SavedBill();
    const std::string connection = gAdoConnection->ConnectionString();
    const std::string said = dir_.file("said.txt");
    const pid_t till = forkedtill::Start(connection, [&] {
        ado::CatchEndOfWaits();
        ado::LimitEndAnswerForTests(300000);
        gAdoConnection->setCommandTimeout(300);  // the server's own limit decides nothing here either
        auto otherTill = ado::Connection::Create();
        otherTill->Open(connection);
        auto watcher = ado::Connection::Create();
        watcher->Open(connection);
        const long session = rt::CLng(gAdoConnection->Execute("SELECT pg_backend_pid()")->Fields(0L).Value());
        const auto sessionIs = [&](const std::string& condition) {
            return rt::CLng(watcher
                                ->Execute("SELECT count(*) FROM pg_stat_activity WHERE pid=" + std::to_string(session) +
                                          " AND " + condition)
                                ->Fields(0L)
                                .Value()) > 0;
        };
        const std::string update =
            "UPDATE Invoice SET Comments=Comments WHERE [Invoice Number]=" + tol::SqlQuote(number);
        otherTill->BeginTrans();
        otherTill->Execute(update);
        std::atomic<bool> held{false};
        ado::BeforeEndCancelForTests([&] {
            held = true;
            WaitFor([&] { return sessionIs("state='active' AND strpos(query, 'pg_sleep')>0"); },
                    testsupport::kStateWait);
        });
        const auto waitsWatchingTheEnd = [] {
            const std::vector<pollfd> waited = testsupport::MainThreadPolls(::getpid());
            return waited.size() == 2 && waited[1].fd == ado::EndOfWaitFd();
        };
        std::thread end([&] {
            WaitFor([&] { return sessionIs("wait_event_type='Lock'") && waitsWatchingTheEnd(); },
                    testsupport::kStateWait);
            ado::EndWaits();
            WaitFor([&] { return held.load(); }, testsupport::kStateWait);
            otherTill->CommitTrans();
        });
        int code = 0;
        try {
            gAdoConnection->Execute(update);
        } catch (const std::exception& e) {
            std::ofstream(said) << "the statement cut: " << tol::ErrDescriptionOf(e);
            code = 2;
        }
        end.join();
        ado::WaitForTheEndsOwnWork();
        try {
            if (!code) gAdoConnection->Execute("SELECT pg_sleep(2)");
        } catch (const std::exception& e) {
            std::ofstream(said) << "the statement after: " << tol::ErrDescriptionOf(e);
            code = 1;
        }
        ado::BeforeEndCancelForTests({});
        return code;
    });
    ASSERT_GT(till, 0);
    EXPECT_EQ(forkedtill::ExitCode(till), 0) << ReadFile(said);
}

// The dialog port of a forked till whose question is up when the signal
// comes: the question waits for its answer in an event loop, as a box at the
// till does, and that loop reads the signal. Any other box is written to
// the file, as BoxesToFile writes it.
class SignalWhileAsked : public BoxesToFile {
public:
    SignalWhileAsked(std::string file, int signal) : BoxesToFile(std::move(file)), signal_(signal) {}
    win::MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
        if (win::DefaultAnswer(buttons) == win::RefusingAnswer(buttons))
            return BoxesToFile::MsgBox(prompt, buttons, title);
        ::raise(signal_);
        QTest::qWait(60000);  // the program ends in here
        return win::DefaultAnswer(buttons);
    }

private:
    int signal_;
};

// The customer's code in the Pelanggan box of a bill stored for K1 (10 %,
// 90,000) when the signal comes: a code not registered (X9) or a customer
// of too low a credit (L5, 5 %) whose question is up, or a code typed and
// not checked yet (X9, or the registered C1, which asks nothing): the
// question counts as No and the code not checked as not typed. The bill
// stays as stored, for K1 at its 10 % and 90,000, and the log names the
// bill and what was left.
TEST_F(EndSignalBillTest, NothingTheCashierDidNotConfirmIsTaken) {
    for (const auto& [code, discount] : {std::pair{"K1", "0.1"}, {"L5", "0.05"}})
        Exec(std::string("INSERT INTO Customers ([Customer Number],Company,[Discount Percent],[Credit Balance]) "
                         "VALUES ('") +
             code + "','PT " + code + "'," + discount + "," + (code == std::string("K1") ? "1000000" : "0") + ")");
    const struct {
        const char* code;
        bool asked;        // Enter pressed, the check's question up
        const char* left;  // what the log names as left
    } cases[] = {
        {"X9", true, "Nomor pelanggan tidak ada atau belum terdaftar. Mau diteruskan ?"},
        {"L5", true, "Saldo Kredit diperkirakan tidak mencukupi."},
        {"X9", false, "pelanggan \"X9\" belum diperiksa"},
        {"C1", false, "pelanggan \"C1\" belum diperiksa"},
    };
    for (const int signal : kSignals) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(signal) + ": " + c.code + (c.asked ? ", asked" : ", typed"));
            pos_.ClearBill();
            Exec("UPDATE [FB Room] SET Status=0, Nota=''");
            NewBill("T7", "K1", "Budi");
            Enter(1, frmPos::colKode, "A1");
            Enter(1, frmPos::colQty, "10");
            QTest::keyClick(Grid(), Qt::Key_F3);
            ASSERT_TRUE(pos_.mNota.Saved());
            const std::string number = pos_.GetNotaNo();
            ASSERT_EQ(StoredTotal(number), rt::Currency::fromInt(90000));
            QLineEdit* customer = Box("txtCustomer");
            customer->setFocus();
            customer->selectAll();
            QTest::keyClick(customer, Qt::Key_Delete);
            QTest::keyClicks(customer, c.code);
            modError::CloseLog();
            std::filesystem::remove(modError::LogFilePath());
            std::filesystem::remove(dir_.file("boxes.txt"));

            const Ended ended = Signal(signal, [&] {
                if (!c.asked) return;
                win::SetDialogPort(std::make_shared<SignalWhileAsked>(dir_.file("boxes.txt"), signal));
                QTest::keyClick(customer, Qt::Key_Return);
            });
            EXPECT_EQ(ended.status, 128 + signal);
            EXPECT_EQ(BoxesShown(), "");
            EXPECT_EQ(rt::CStr(Stored("Sold to Customer", number)), "K1");
            EXPECT_EQ(rt::ExactOf(Stored("Discount", number)).text(), "0.1");
            EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(90000));
            EXPECT_EQ(StoredLines(number), 1);
            const std::string logged = Logged();
            EXPECT_NE(logged.find("Nota " + number + ": "), std::string::npos) << logged;
            EXPECT_NE(logged.find(c.left), std::string::npos) << logged;
        }
    }
}

// The manager's question in a back-office window over the sale screen (the
// item list's "Yakin mau dihapus ?") is up when the signal comes: the log
// names it with the window that asked it, not with the bill on the screen,
// and the bill typed on is still stored.
TEST_F(EndSignalBillTest, AQuestionLeftOpenIsNamedWithTheWindowThatAskedIt) {
    const std::string number = SavedBill();
    Enter(2, frmPos::colKode, "A2");
    const Ended ended = Signal(SIGTERM, [this] {
        win::SetDialogPort(std::make_shared<SignalWhileAsked>(dir_.file("boxes.txt"), SIGTERM));
        FormDriver drive;
        drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
        drive.When("frmTDBrowseChild", [](QWidget* w) { static_cast<frmTDBrowseChild*>(w)->cmdDelete->click(); });
        QAction* action = pos_.Menu("mnSet2")->findChild<QAction*>("mnDafKodBar");
        QTimer::singleShot(0, action, &QAction::trigger);
        QTest::qWait(60000);  // the program ends in here
    });
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    const std::string logged = Logged();
    EXPECT_NE(logged.find("Jendela \"Daftar Barang\": pertanyaan \"Yakin mau dihapus ?\" belum dijawab"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("Nota " + number + ": pertanyaan"), std::string::npos) << logged;
    EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(125000));
    EXPECT_EQ(StoredLines(number), 2);
}

// F3 waits for the database when the signal comes: behind another till's
// write lock on the SQLite file, or on a server fallen silent (the till's
// session stopped). The wait gives up at the end: the till ends with the
// signal's status within a few seconds, not after the connection's limits
// (made ten minutes here), and the line is stored or the bill is named
// in the log, never half of it; no box is shown.
TEST_F(EndSignalBillTest, ACommandWaitingForTheDatabaseDoesNotHoldTheEndUp) {
    const std::string number = SavedBill();
    Enter(2, frmPos::colKode, "A2");
    ado::ConnectionPtr otherTill;
    if (!testsupport::OnPostgres()) {
        otherTill = ado::Connection::Create();
        otherTill->Open(gAdoConnection->ConnectionString());
        otherTill->BeginTrans();
        otherTill->Execute("UPDATE [FB Room] SET Status=Status");
    }
    modError::CloseLog();
    std::filesystem::remove(modError::LogFilePath());
    const std::string session = dir_.file("session.txt");
    const Ended ended = Signal(
        SIGTERM,
        [&] {
            if (testsupport::OnPostgres()) StopOwnSession(session);
            // The signal comes while F3 waits.
            std::thread([] {
                std::this_thread::sleep_for(1s);
                ::kill(::getpid(), SIGTERM);
            }).detach();
            QTest::keyClick(Grid(), Qt::Key_F3);
        },
        EndLimits::Own);
    if (otherTill) otherTill->RollbackTrans();
    if (testsupport::OnPostgres()) {
        ASSERT_TRUE(SessionGoesOn(session));
    }
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    EXPECT_LT(ended.took, kEndWithinItsLimits);
    // The command cut short tells nobody: the end comes before its box.
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(LineKeptOrNamed(number));
}

// The program itself, on a display of its own, the cashier at its keys:
// logged in, a line of 25,000 typed on the stored bill of 100,000 (or on a
// new bill for table T8), then the signal (SIGINT and SIGQUIT as Ctrl+C and
// Ctrl+\ in the terminal of a till started by hand); also with the bill's
// lines refused by the database, and with the display ended with the signal
// (as a shutdown ends it): the program ends with the signal's status, no box.
TEST_F(EndSignalBillTest, TheProgramStoresTheBillTypedAtItsKeysBeforeItEnds) {
    ProgramSettings();
    const struct {
        int signal;
        bool onStored;
        bool refused;
        bool displayGone;
    } cases[] = {
        {SIGTERM, true, false, false}, {SIGHUP, false, false, false}, {SIGTERM, true, true, false},
        {SIGTERM, true, false, true},  {SIGINT, true, false, false},  {SIGQUIT, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.onStored ? " on the stored bill" : " on a new bill") +
                     (c.refused ? ", refused" : "") + (c.displayGone ? ", the display gone" : ""));
        const std::string stored = OpenBillOfACase();
        const std::vector<std::string> before = Bills();
        if (c.refused) FailWrites("INSERT", "Invoice Lineitems");

        testsupport::XServer x;
        if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
        const std::string log = dir_.file("qt.log");
        tillprogram::ChildProgram till;
        till.pid = tillprogram::StartProgram(x.display, log, dir_.path());
        ASSERT_GT(till.pid, 0);
        TillAtKeys cashier(x.display, log);
        ASSERT_TRUE(cashier.Ready());
        ASSERT_TRUE(cashier.LogIn());
        if (c.onStored)
            ASSERT_TRUE(cashier.OpenStoredBill());
        else
            ASSERT_TRUE(cashier.NewBill("T8", "C1", "Budi"));
        ASSERT_TRUE(cashier.TypeLine("A2"));

        int status = 0;
        if (c.displayGone) {
            // The signal first; the display gone before the program runs on.
            ASSERT_EQ(::kill(till.pid, SIGSTOP), 0);
            ASSERT_EQ(::waitpid(till.pid, &status, WUNTRACED), till.pid);
            ASSERT_EQ(::kill(till.pid, c.signal), 0);
            x.End();
            ASSERT_EQ(::kill(till.pid, SIGCONT), 0);
        } else {
            ASSERT_EQ(::kill(till.pid, c.signal), 0);
        }
        ASSERT_TRUE(Reaped(till.pid, status));
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
        EXPECT_FALSE(cashier.BoxShown());

        AllowWrites();
        if (c.refused) {
            EXPECT_EQ(StoredTotal(stored), rt::Currency::fromInt(100000));
            EXPECT_EQ(StoredLines(stored), 1);
            EXPECT_NE(Logged().find("Nota " + stored + " tidak tersimpan"), std::string::npos) << Logged();
        } else if (c.displayGone) {
            // The display's end may reach the program before the signal.
            EXPECT_TRUE(LineKeptOrNamed(stored));
        } else if (c.onStored) {
            EXPECT_EQ(StoredTotal(stored), rt::Currency::fromInt(125000));
            EXPECT_EQ(StoredLines(stored), 2);
        } else {
            std::vector<std::string> fresh = Bills();
            fresh.erase(std::remove_if(fresh.begin(), fresh.end(),
                                       [&](const std::string& n) {
                                           return std::find(before.begin(), before.end(), n) != before.end();
                                       }),
                        fresh.end());
            ASSERT_EQ(fresh.size(), 1u);
            EXPECT_EQ(StoredTotal(fresh[0]), rt::Currency::fromInt(25000));
            EXPECT_EQ(StoredLines(fresh[0]), 1);
        }
    }
}

// The display ends first, the cashier's line typed on the stored bill: the
// X server ended (a shutdown ends it before the programs on it) or killed
// (it dies), with no signal to the till, or with SIGTERM 50 ms after; or the
// till's connection to it closed as a server that dies closes it, as the
// till paints. The till keeps the
// line as the signal's end keeps it, or names the bill in the log, and ends
// by itself, no box: with status 1 (a program whose
// display is gone ends so), or the signal's where it came first.
TEST_F(EndSignalBillTest, TheProgramKeepsTheLineTypedWhenItsDisplayEndsFirst) {
    ProgramSettings();
    const struct {
        const char* name;
        int displayEnd;  // the signal that ends the X server; 0: the till's connection cut
        int signal;      // the till's, 50 ms after; 0: none
    } cases[] = {
        {"the display ended", SIGTERM, 0},
        {"the display killed", SIGKILL, 0},
        {"the display ended, then SIGTERM", SIGTERM, SIGTERM},
        {"the connection closed as the till paints", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = OpenBillOfACase();
        testsupport::XServer x;
        if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
        // The relay passes no file descriptors: the till paints without
        // shared memory there.
        std::optional<testsupport::XRelay> relay;
        std::optional<testsupport::ScopedEnv> noSharedMemory;
        if (!c.displayEnd) {
            ASSERT_FALSE(relay.emplace(x.display).Display().empty());
            noSharedMemory.emplace("QT_XCB_NO_MITSHM", "1");
        }
        const std::string log = dir_.file("qt.log");
        tillprogram::ChildProgram till;
        till.pid = tillprogram::StartProgram(relay ? relay->Display() : x.display, log, dir_.path());
        ASSERT_GT(till.pid, 0);
        TillAtKeys cashier(x.display, log);
        ASSERT_TRUE(cashier.Ready());
        ASSERT_TRUE(cashier.LogIn());
        ASSERT_TRUE(cashier.OpenStoredBill());
        ASSERT_TRUE(cashier.TypeLine("A2"));

        if (relay) {
            ASSERT_TRUE(relay->Die());
            // Escape closes the menu: the till paints the screen again.
            cashier.Keys().Press(testsupport::XKeys::kEscape);
        } else {
            x.End(c.displayEnd);
        }
        if (c.signal) {
            std::this_thread::sleep_for(50ms);
            ::kill(till.pid, c.signal);  // the till may have ended already
        }
        int status = 0;
        ASSERT_TRUE(Reaped(till.pid, status));
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        const int code = WEXITSTATUS(status);
        EXPECT_TRUE(code == 1 || (c.signal && code == 128 + c.signal)) << code;
        EXPECT_FALSE(cashier.BoxShown());
        EXPECT_TRUE(LineKeptOrNamed(stored));
    }
}

// The display stops reading as the till paints (a hung X or VNC server, a
// remote display whose network stopped): the cashier moves on the bill's
// rows, the till writes what it paints until its connection is full, and
// its main thread waits to write more. SIGTERM then ends it with the
// signal's status: the line kept, or the bill named in the log.
TEST_F(EndSignalBillTest, ASignalEndsATillWhoseDisplayStoppedReading) {
    ProgramSettings();
    const std::string stored = OpenBillOfACase();
    testsupport::XServer x;
    if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
    testsupport::XRelay relay(x.display);
    ASSERT_FALSE(relay.Display().empty());
    const testsupport::ScopedEnv noSharedMemory("QT_XCB_NO_MITSHM", "1");  // the picture goes through the relay
    const std::string log = dir_.file("qt.log");
    TillAtKeys cashier(x.display, log);
    ASSERT_TRUE(cashier.Ready());
    // No window of the till comes under the pointer, so that the till never
    // waits for the display's answer about it: what the till waits on once
    // the display hangs is a write.
    cashier.Keys().PointerToCorner();
    tillprogram::ChildProgram till;
    till.pid = tillprogram::StartProgram(relay.Display(), log, dir_.path());
    ASSERT_GT(till.pid, 0);
    ASSERT_TRUE(cashier.LogIn());
    ASSERT_TRUE(cashier.OpenStoredBill());
    ASSERT_TRUE(cashier.TypeLine("A2"));

    // The display hung, the cursor moved up and down the bill's rows: each
    // move paints two rows again, until the till's writes fill its
    // connection and its main thread waits to write more. Where it waits
    // for an answer instead (a question to the display that came first),
    // the display reads on, and hangs again.
    const auto waits = [&] { return testsupport::WaitsOnOneDescriptor(till.pid); };
    bool writing = false;  // seen waiting to write while the display hangs
    for (int attempt = 0; attempt < 10 && !writing; ++attempt) {
        ASSERT_TRUE(relay.Hang());
        for (int move = 0; move < 2000 && !waits(); ++move)
            cashier.Keys().Press(move % 2 ? testsupport::XKeys::kDown : testsupport::XKeys::kUp);
        ASSERT_TRUE(WaitFor(waits, testsupport::kStateWait))
            << "the till's main thread waits in system call " << testsupport::MainThreadCall(till.pid);
        writing = (waits() & POLLOUT) != 0;
        if (writing) break;
        ASSERT_TRUE(relay.Resume());
        ASSERT_TRUE(WaitFor([&] { return !waits(); }, testsupport::kStateWait));
    }
    ASSERT_TRUE(writing) << "the till's main thread waits in system call " << testsupport::MainThreadCall(till.pid)
                         << " for " << waits();

    ASSERT_EQ(::kill(till.pid, SIGTERM), 0);
    int status = 0;
    ASSERT_TRUE(Reaped(till.pid, status));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(LineKeptOrNamed(stored));
}

// F3 waits for the database (another till holds the bill) when the display
// dies: the wait gives up as at a signal, and the till ends within a few
// seconds with status 1, not when the wait runs out; the line is kept or
// the bill named in the log, and no box is shown.
TEST_F(EndSignalBillTest, ADisplayThatDiesCutsAWaitForTheDatabase) {
    ProgramSettings();
    const std::string stored = OpenBillOfACase();
    testsupport::XServer x;
    if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
    const std::string log = dir_.file("qt.log");
    tillprogram::ChildProgram till;
    till.pid = tillprogram::StartProgram(x.display, log, dir_.path());
    ASSERT_GT(till.pid, 0);
    TillAtKeys cashier(x.display, log);
    ASSERT_TRUE(cashier.Ready());
    ASSERT_TRUE(cashier.LogIn());
    ASSERT_TRUE(cashier.OpenStoredBill());
    ASSERT_TRUE(cashier.TypeLine("A2"));

    auto otherTill = ado::Connection::Create();
    otherTill->Open(gAdoConnection->ConnectionString());
    otherTill->BeginTrans();
    otherTill->Execute("UPDATE Invoice SET Comments=Comments WHERE [Invoice Number]=" + tol::SqlQuote(stored));
    const auto pressed = std::chrono::steady_clock::now();
    cashier.Keys().Press(testsupport::XKeys::F(3));
    // The till waits: on the server, for the other till's lock; on SQLite,
    // asleep between its asks for the file.
    const auto waits = [&] {
        if (testsupport::OnPostgres())
            return rt::CLng(otherTill
                                ->Execute("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type='Lock' AND "
                                          "datname=current_database()")
                                ->Fields(0L)
                                .Value()) > 0;
        const long call = testsupport::MainThreadCall(till.pid);
        return call == SYS_nanosleep || call == SYS_clock_nanosleep;
    };
    ASSERT_TRUE(WaitFor(waits, testsupport::kStateWait))
        << "the till's main thread waits in system call " << testsupport::MainThreadCall(till.pid);

    x.End(SIGKILL);
    int status = 0;
    const testing::AssertionResult reaped = Reaped(till.pid, status);
    otherTill->RollbackTrans();
    ASSERT_TRUE(reaped);
    // Not the end of the wait: that comes no sooner than the program's own
    // limit for it after F3, whatever the machine's load.
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, kProgramsLockWait);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(cashier.BoxShown());
    EXPECT_TRUE(LineKeptOrNamed(stored));
}

// scripts/run.sh started as a terminal starts a command: in a process
// group of its own, SIGINT and SIGQUIT not ignored, the windows its till
// paints and what it says in the log. Ended by SIGTERM at the end of the
// test if it still runs: it then ends what it started.
struct RunScript {
    pid_t pid = -1;
    RunScript(const std::string& folder, const std::string& log) {
        const std::string build = std::filesystem::path(NUVERO_PROGRAM).parent_path().string();
        const std::string script = std::string(NUVERO_SOURCE_DIR) + "/scripts/run.sh";
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            tillprogram::SignalsAsFromATerminal();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XAUTHORITY",
                                     "NUVERO_SETUP_PROMPT"})
                ::unsetenv(name);
            ::setenv("NUVERO_HOME", folder.c_str(), 1);
            ::setenv("TMPDIR", folder.c_str(), 1);  // the script's own folder in there
            ::setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
            ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
            ::execlp("bash", "bash", script.c_str(), build.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid > 0) ::setpgid(pid, pid);  // the group there before the test signals it
    }
    ~RunScript() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        if (!WaitFor([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, testsupport::kStateWait)) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    RunScript(const RunScript&) = delete;
    RunScript& operator=(const RunScript&) = delete;
};

// scripts/run.sh on a machine without a display, its till on the script's
// virtual display, the line typed at the till's keys; then Ctrl+C in the
// script's terminal, which sends SIGINT to the terminal's whole foreground
// process group. It reaches the script alone (the till, started in the
// background, leaves it to the script; the display and the VNC server run
// in a session of their own): the script ends the till, waits for it, and
// only then ends the display. The till stores the line and never finds its
// display gone.
TEST_F(EndSignalBillTest, CtrlCToRunShEndsTheTillBeforeItsDisplay) {
    for (const std::string tool : {"Xvfb", "xauth", "mcookie", "x11vnc"})
        if (std::system(("command -v " + tool + " >/dev/null").c_str()) != 0) GTEST_SKIP() << tool << " missing";
    ProgramSettings();
    const std::string stored = OpenBillOfACase();
    const std::string log = dir_.file("run.log");
    RunScript run(dir_.path(), log);
    ASSERT_GT(run.pid, 0);
    // The till is up once its login is painted; the script's folder holds
    // its display's number and cookie.
    ASSERT_TRUE(WaitFor([&] { return tillprogram::ReadLog(log).find("name=\"txtUsername\"") != std::string::npos; },
                        testsupport::kStateWait))
        << Said(log);
    std::string work;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        if (entry.path().filename().string().rfind("nuvero-run-", 0) == 0) work = entry.path().string();
    ASSERT_FALSE(work.empty());
    const std::string number = ReadFile(work + "/display");
    const std::string display = ":" + number.substr(0, number.find('\n'));
    const testsupport::ScopedEnv cookie("XAUTHORITY", work + "/Xauthority");
    TillAtKeys cashier(display, log);
    ASSERT_TRUE(cashier.Ready()) << display;
    ASSERT_TRUE(cashier.LogIn());
    ASSERT_TRUE(cashier.OpenStoredBill());
    ASSERT_TRUE(cashier.TypeLine("A2"));

    // The display and the VNC server are the script's children, outside
    // its process group.
    const pid_t xServer = testsupport::ChildNamed(run.pid, "Xvfb");
    const pid_t vnc = testsupport::ChildNamed(run.pid, "x11vnc");
    ASSERT_GT(xServer, 0);
    ASSERT_GT(vnc, 0);
    EXPECT_NE(::getpgid(xServer), run.pid);
    EXPECT_NE(::getpgid(vnc), run.pid);

    ASSERT_EQ(::kill(-run.pid, SIGINT), 0);
    int status = 0;
    ASSERT_TRUE(Reaped(run.pid, status));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
    EXPECT_TRUE(testsupport::Ended(xServer));
    EXPECT_TRUE(testsupport::Ended(vnc));
    // The till ended while its display was still there.
    EXPECT_EQ(tillprogram::ReadLog(log).find("X11 connection broke"), std::string::npos) << Said(log);
    EXPECT_FALSE(cashier.BoxShown());
    EXPECT_EQ(StoredTotal(stored), rt::Currency::fromInt(125000));
    EXPECT_EQ(StoredLines(stored), 2);
}

}  // namespace
