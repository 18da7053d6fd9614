// A till ended from outside (a shutdown's SIGTERM, the session's SIGHUP)
// while the cashier has typed on a bill: the bill holding the change is
// stored first, as the logout stores it, without a box (nobody may be there
// to answer it); a bill that could not be stored is named in the log, and
// the program still ends with the signal's status within a few seconds.
//
// The till here is a child process forked from the test with the sale
// screen as the cashier left it; it opens a connection of its own, installs
// the program's signal handlers and gets the signal while its event loop
// runs. The last test starts the program itself and types at its keys.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Exact.h"
#include "pos/shell/startup/EndSignals.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/pos/TillProgram.h"
#include "tests/support/XKeys.h"
#include "tests/support/XServer.h"

namespace {

using namespace std::chrono_literals;
using testsupport::XKeys;
using tillprogram::Said;
using tillprogram::WaitFor;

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
    // The till as the screen stands, in a child process of its own, gets
    // the signal (after inChild, run there first): how it ended and how long it took.
    Ended Signal(int signal, const std::function<void()>& inChild = {}) {
        const std::string boxes = dir_.file("boxes.txt");
        const std::string connection = gAdoConnection->ConnectionString();
        const auto sent = std::chrono::steady_clock::now();
        const pid_t till = forkedtill::Start(connection, [&] {
            win::SetDialogPort(std::make_shared<BoxesToFile>(boxes));
            modMain::SetSaleScreen(&pos_);
            EndSignals::Catch();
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
};

const int kSignals[] = {SIGTERM, SIGHUP};

// A line of 25,000 typed on the stored bill of 100,000, or a new bill's
// line not stored yet: the signal stores it, and the till ends with the
// signal's status, nothing shown.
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
            EXPECT_LT(ended.took, 10s);
            EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(bill.total));
            EXPECT_EQ(StoredLines(number), bill.lines);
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
        const Ended ended = Signal(SIGTERM);
        EXPECT_EQ(ended.status, 128 + SIGTERM);
        EXPECT_LT(ended.took, 20s);  // the end waits for the database a few seconds, not its 30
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
    const Ended ended = Signal(SIGTERM, [&session] {
        // The child's own session on the server, stopped.
        const long pid = rt::CLng(gAdoConnection->Execute("SELECT pg_backend_pid()")->Fields(0L).Value());
        std::ofstream(session) << pid;
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
    });
    const long pid = std::stol("0" + ReadFile(session));
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    EXPECT_LT(ended.took, 15s);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_NE(Logged().find("Nota " + number + " tidak tersimpan"), std::string::npos) << Logged();
    EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000));
    EXPECT_EQ(StoredLines(number), 1);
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
            EXPECT_LT(ended.took, 10s);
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

// F3 waits for the database when the signal comes: behind another till's
// write lock on the SQLite file, or on a server fallen silent (the till's
// session stopped). The wait gives up at the end: the till ends with the
// signal's status within a few seconds, not after the connection's 30 s
// (45 s for a silent server), and the line is stored or the bill is named
// in the log, never half of it.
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
    const Ended ended = Signal(SIGTERM, [&] {
        if (testsupport::OnPostgres()) {
            // The child's own session on the server, stopped.
            const long pid = rt::CLng(gAdoConnection->Execute("SELECT pg_backend_pid()")->Fields(0L).Value());
            std::ofstream(session) << pid;
            ::kill(static_cast<pid_t>(pid), SIGSTOP);
        }
        // The signal comes while F3 waits.
        std::thread([] {
            std::this_thread::sleep_for(1s);
            ::kill(::getpid(), SIGTERM);
        }).detach();
        QTest::keyClick(Grid(), Qt::Key_F3);
    });
    if (otherTill) otherTill->RollbackTrans();
    if (testsupport::OnPostgres()) {
        const long pid = std::stol("0" + ReadFile(session));
        ASSERT_GT(pid, 0);
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    }
    EXPECT_EQ(ended.status, 128 + SIGTERM);
    EXPECT_LT(ended.took, 15s);
    if (StoredLines(number) == 2) {
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(125000));
    } else {
        EXPECT_NE(Logged().find("Nota " + number + " tidak tersimpan"), std::string::npos) << Logged();
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000));
        EXPECT_EQ(StoredLines(number), 1);
    }
}

// The program itself, on a display of its own, the cashier at its keys:
// logged in, a line of 25,000 typed on the stored bill of 100,000 (or on a
// new bill for table T8), then the signal; also with the bill's lines
// refused by the database, and with the display ended with the signal (as a
// shutdown ends it): the program ends with the signal's status, no box.
TEST_F(EndSignalBillTest, TheProgramStoresTheBillTypedAtItsKeysBeforeItEnds) {
    Ini("POS", "Background", "False");
    Ini("POS", "Admin Password", tillhash::Rahasia);
    const struct {
        int signal;
        bool onStored;
        bool refused;
        bool displayGone;
    } cases[] = {
        {SIGTERM, true, false, false},
        {SIGHUP, false, false, false},
        {SIGTERM, true, true, false},
        {SIGTERM, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.onStored ? " on the stored bill" : " on a new bill") +
                     (c.refused ? ", refused" : "") + (c.displayGone ? ", the display gone" : ""));
        AllowWrites();
        Exec("UPDATE Invoice SET Paid=-1");  // the bills of the cases before leave the list of open bills
        pos_.ClearBill();
        const std::string stored = SavedBill();
        pos_.ClearBill();
        const std::vector<std::string> before = Bills();
        if (c.refused) FailWrites("INSERT", "Invoice Lineitems");
        modError::CloseLog();
        std::filesystem::remove(modError::LogFilePath());

        testsupport::XServer x;
        if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
        const std::string log = dir_.file("qt.log");
        tillprogram::ChildProgram till;
        till.pid = tillprogram::StartProgram(x.display, log, dir_.path());
        ASSERT_GT(till.pid, 0);
        XKeys keys(x.display);
        ASSERT_TRUE(keys.Ready());
        auto painted = [&](const std::string& widget) {
            return tillprogram::ReadLog(log).find("name=\"" + widget + "\"") != std::string::npos;
        };
        // The keys typed next go where they are meant: the window titled so
        // holds the keyboard (the server gives it those keys, and Qt gives
        // them to the box that has the focus in it, set as the window was
        // shown) and the widget named is painted. A window other than the
        // last is not enough: on the way to a new dialog the keyboard may
        // rest on the program's hidden main window, and the dialog up
        // blocks the keys that reach that one.
        auto keysGoTo = [&](const std::string& title, const std::string& widget) {
            std::string holder;
            if (WaitFor(
                    [&] {
                        holder = keys.FocusTitle();
                        return holder == title && painted(widget);
                    },
                    60s))
                return testing::AssertionSuccess();
            return testing::AssertionFailure()
                   << "the keyboard at \"" << holder << "\", not at \"" << title << "\" with " << widget << " painted\n"
                   << Said(log);
        };
        const std::string saleScreen = "Nuvero Point Of Sales";
        ASSERT_TRUE(keysGoTo("Userlogin", "txtUsername"));
        keys.Type("ADMIN");
        keys.Press(XKeys::kReturn);
        keys.Type("Rahasia");
        keys.Press(XKeys::F(6));
        // The sale screen with a new bill, the grid at its first line.
        ASSERT_TRUE(keysGoTo(saleScreen, "frmPos"));
        if (c.onStored) {
            // F7, the open bill taken from the list, the grid's next line.
            keys.Press(XKeys::F(7));
            ASSERT_TRUE(keysGoTo("Pilih Salah satu item berikut", "cmdPilih"));
            keys.Press(XKeys::kReturn);
            ASSERT_TRUE(keysGoTo(saleScreen, "frmPos"));
            keys.Press(XKeys::kDown);
        } else {
            // F2: a new bill for table T8.
            keys.Press(XKeys::F(2));
            ASSERT_TRUE(keysGoTo("Tambah Nota Baru", "txtTableCode"));
            for (const char* box : {"T8", "C1"}) {
                keys.Type(box);
                keys.Press(XKeys::kTab);
            }
            keys.Type("Budi");
            keys.Press(XKeys::F(5));
            ASSERT_TRUE(keysGoTo(saleScreen, "frmPos"));
        }
        keys.Type("A2");
        keys.Press(XKeys::kReturn);
        // Ctrl+L pops up the reports menu: the keys before it were taken.
        keys.Press('l', XKeys::kControl);
        ASSERT_TRUE(WaitFor([&] { return painted("mnLp"); }, 60s))
            << "the keyboard at \"" << keys.FocusTitle() << "\"\n"
            << Said(log);

        const auto sent = std::chrono::steady_clock::now();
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
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(till.pid, &status, WNOHANG) == till.pid; }, 30s));
        till.pid = -1;
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 10s);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
        EXPECT_EQ(tillprogram::ReadLog(log).find("qt_msgbox"), std::string::npos) << "a box was shown";

        AllowWrites();
        if (c.refused) {
            EXPECT_EQ(StoredTotal(stored), rt::Currency::fromInt(100000));
            EXPECT_EQ(StoredLines(stored), 1);
            EXPECT_NE(Logged().find("Nota " + stored + " tidak tersimpan"), std::string::npos) << Logged();
        } else if (c.displayGone) {
            // Qt may end the program before its event loop reads the signal:
            // the bill is then kept only as well as the ending program can;
            // the end is the signal's, without a crash (checked above).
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

}  // namespace
