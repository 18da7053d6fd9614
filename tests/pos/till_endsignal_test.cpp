// A till ended from outside (a shutdown's SIGTERM, the session's SIGHUP)
// while the cashier has typed on a bill: the bill holding the change is
// stored first, as the logout stores it, without a box (nobody may be there
// to answer it); a bill that could not be stored is named in the log, and
// the program still ends with the signal's status within a few seconds.
//
// The till here is a child process forked from the test with the sale
// screen as the cashier left it; it opens a connection of its own, installs
// the program's signal handlers and gets the signal while its event loop
// runs. tests/acceptance/end_signal_test.cpp starts the program itself.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "pos/shell/startup/EndSignals.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

using namespace std::chrono_literals;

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
    // the signal: how it ended and how long it took.
    Ended Signal(int signal) {
        const std::string boxes = dir_.file("boxes.txt");
        const std::string connection = gAdoConnection->ConnectionString();
        const auto sent = std::chrono::steady_clock::now();
        const pid_t till = forkedtill::Start(connection, [&] {
            win::SetDialogPort(std::make_shared<BoxesToFile>(boxes));
            modMain::SetSaleScreen(&pos_);
            EndSignals::Catch();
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
    std::string BoxesShown() const { return ReadFile(dir_.file("boxes.txt")); }
    static std::string Logged() { return ReadFile(modError::LogFilePath()); }

    rt::Currency StoredTotal(const std::string& number) {
        return rt::CCur(Value("SELECT [Inv Amount] FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number)));
    }
    long StoredLines(const std::string& number) {
        return Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(number));
    }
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
             otherTill->Execute("UPDATE Invoice SET Comments=Comments WHERE [Invoice Number]=" +
                                tol::SqlQuote(number));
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

}  // namespace
