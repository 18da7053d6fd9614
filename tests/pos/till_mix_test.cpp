// Four tills (processes) at work on one database at once, each running the
// same fixed mix of the till's commands: a new bill with lines saved and
// saved again with a line more, the four payments, a split, a join, a move,
// a void, a renumbering, a change of the tax (Ctrl+P) and a stored line deleted, and in every round the
// payment of a bill that a neighbouring till left open. No command may fail except for a true
// conflict (the bill was paid, cancelled or changed at another till first);
// afterwards every bill number is unique, every bill's header holds what
// its stored lines give at its rates, every paid bill's payments add up
// to its total, the stock went down once for each paid line, and a table is
// occupied exactly while an open bill is booked on it, by that bill. On the
// server the tills also keep working after the server was stopped and
// started again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "pos/till/screen/BillCommands.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/BillSplit.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/c_Nota.h"
#include "pos/till/store/modMoveRoom.h"
#include "pos/till/store/modNota.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/TillBillFixture.h"

namespace {

constexpr int kMixTills = 4;
constexpr int kMixRounds = 6;           // one round of each kind of command per till
constexpr unsigned kHangSeconds = 900;  // a forked till still at work after this is taken to hang

// A refusal that is no fault: another till paid, cancelled or changed the
// bill first (a bill renumbered or joined there is no longer under its old
// number: the payment refuses it as missing, the join says it "tidak ada").
bool TrueConflict(const std::exception& e) {
    if (dynamic_cast<const BillStamp::BillChanged*>(&e)) return true;
    const auto* err = dynamic_cast<const rt::Error*>(&e);
    if (!err) return false;
    if (err->Number == errNotaPaid || err->Number == errNotaCancelled || err->Number == errNotaMissing) return true;
    for (const char* said : {"dibayar", "sudah dibatalkan", "tidak ada."})
        if (err->Description.find(said) != std::string::npos) return true;
    return false;
}

// The payment of a stored bill of that total as the till's payment window
// sends it: cash handed over with 5,000 to spare, a card, on account or
// split in cash and card.
PaymentRequest Request(const BillStamp::Stamp& bill, rt::Currency total, PayKind kind, int till) {
    PaymentRequest r;
    r.billNo = bill.number;
    r.total = total;
    r.kind = kind;
    r.userId = "KASIR" + std::to_string(till);
    r.now = rt::Now();
    r.loaded = bill;
    if (kind == payCash) r.tendered = total + rt::Currency::fromInt(5000);
    if (kind == payCard) r.card = {"0 - VISA", "Budi", "4111111111111111", "12/30"};
    if (kind == payOnAccount) r.customer = "LANGGANAN";
    if (kind == paySplit) {
        const rt::Currency cash = rt::Currency::fromInt(5000);
        r.ways = {{"CASH", cash, {}}, {"CREDITCARD", total - cash, {"0 - VISA", "Budi", "4111111111111111", "12/30"}}};
    }
    return r;
}

// One till of the mix, in a child process of its own: its own connection to
// the database (the parent's is never touched there), lent to the library as
// the program lends it; it counts the commands that failed for any other
// reason than a true conflict, and says which on standard error.
class MixTill {
public:
    MixTill(int till, const std::string& connection) : till_(till) { forkedtill::OwnConnection(connection); }

    int failures() const { return failures_; }

    // One round of the till's commands; round picks what is done with the
    // round's bill, so that the tills run different commands at each moment.
    void Round(int round) {
        const int kind = (round + till_) % kMixRounds;
        BillStamp::Stamp bill = NewBill(Table());
        if (bill.Stored()) {
            switch (kind) {
            case 0: Pay(bill, payCash); break;
            case 1: Pay(bill, payCard); break;
            case 2: Pay(bill, payOnAccount); break;
            case 3: Pay(bill, paySplit); break;
            case 4: SplitPayAndVoid(bill); break;
            default: MoveRenumberAndJoin(bill); break;
            }
        }
        PayNeighboursBill();
    }

private:
    std::string Table() const { return "T" + std::to_string(till_); }
    std::string Spare() const { return "X" + std::to_string(till_); }
    std::string Comments() const { return "till " + std::to_string(till_); }

    // Runs a command; a failure that is no true conflict is counted and said.
    bool Run(const std::string& what, const std::function<void()>& command) {
        try {
            command();
            return true;
        } catch (const std::exception& e) {
            if (TrueConflict(e)) return false;
            ++failures_;
            std::fprintf(stderr, "till %d, %s: %s\n", till_, what.c_str(), e.what());
        } catch (...) {
            ++failures_;
            std::fprintf(stderr, "till %d, %s: an unknown exception\n", till_, what.c_str());
        }
        return false;
    }
    void Fail(const std::string& what) {
        ++failures_;
        std::fprintf(stderr, "till %d: %s\n", till_, what.c_str());
    }

    // A new bill of two lines on the table, saved, then saved again with a
    // line more, as a cashier adds an order; the bill as stored.
    BillStamp::Stamp NewBill(const std::string& table) {
        modNota::SaveArgs a;
        a.header.state = 1;
        a.header.number = "(baru)";
        a.header.date = rt::Now();
        a.header.customer = "TUNAI";
        a.header.salesman = "ANI";
        a.header.comments = Comments();
        a.header.total = rt::Currency::fromInt(25000);
        a.booking = {table, "2", "Budi", true};
        a.lines = {TillBillFixture::Row("KOPI", "2", "10000", "20000"),
                   TillBillFixture::Row("TEH", "1", "5000", "5000")};
        a.warehouse = "GD1";
        a.numbering = c_Nota::BillNumbering();
        modNota::SaveResult saved;
        if (!Run("new bill", [&] { saved = modNota::SaveNota(gAdoConnection, a); })) return {};
        a.header.state = 3;
        a.header.number = saved.number;
        a.header.total = rt::Currency::fromInt(35000);
        a.booking.firstSave = false;
        a.loaded = saved.stamp;
        for (size_t i = 0; i < saved.lineNumbers.size(); ++i) a.lines[i].lineNumber = saved.lineNumbers[i];
        a.lines.push_back(TillBillFixture::Row("KOPI", "1", "10000", "10000"));
        if (!Run("save " + saved.number, [&] { saved = modNota::SaveNota(gAdoConnection, a); })) return {};
        return saved.stamp;
    }

    // What the screen shows of a stored bill: its total.
    struct Loaded {
        rt::Currency total;
    };
    Loaded Load(const std::string& number) {
        Loaded l;
        auto rs =
            gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number));
        if (!rs->EOF_()) l.total = rt::CCur(rt::Nz(rs->Fields(0L).Value(), rt::Variant(0)));
        return l;
    }

    void Pay(const BillStamp::Stamp& bill, PayKind kind) {
        const PaymentRequest r = Request(bill, Load(bill.number).total, kind, till_);
        Run("payment " + std::to_string(kind) + " of " + bill.number, [&] { PostPayment(*gAdoConnection, r); });
    }

    // The bill split in two new bills; the first is paid in cash, the second voided.
    void SplitPayAndVoid(const BillStamp::Stamp& bill) {
        BillSplit::Source source;
        source.number = bill.number;
        source.customer = "TUNAI";
        source.date = rt::Now();
        source.waiter = "Budi";
        source.roomCode = Table();
        source.totalPerson = 2;
        source.loaded = bill;
        auto line = [](const char* item, int quantity, int price) {
            BillSplit::Line l;
            l.item = item;
            l.quantity = rt::Exact::fromInt(quantity);
            l.unit = "PCS";
            l.price = rt::Currency::fromInt(price);
            return l;
        };
        const std::vector<BillSplit::BillRow> rows = {
            {"KOPI", rt::Exact::fromInt(2)}, {"TEH", rt::Exact::fromInt(1)}, {"KOPI", rt::Exact::fromInt(1)}};
        const std::string first = bill.number + "-1", second = bill.number + "-2";
        if (!Run("split " + bill.number, [&] {
                BillSplit::Process(
                    source, rows,
                    {{first, {line("KOPI", 2, 10000)}}, {second, {line("TEH", 1, 5000), line("KOPI", 1, 10000)}}});
            }))
            return;
        Pay(BillStamp::Of(*gAdoConnection, first), payCash);
        const BillStamp::Stamp other = BillStamp::Of(*gAdoConnection, second);
        Run("void " + second, [&] { BillCommands::VoidBill(second, other); });
    }

    // The bill moved to the till's spare table and renumbered, then joined
    // with a second new bill and the oldest bill the neighbour left open; the
    // joined bill stays open, for the till on the other side to pay.
    void MoveRenumberAndJoin(BillStamp::Stamp bill) {
        if (!Run("move " + bill.number, [&] {
                bill = modMoveRoom::MoveRoom(
                           gAdoConnection, bill.number, Table(), Spare(), [] { return true; }, bill)
                           .stamp;
            }))
            return;
        const std::string number = bill.number, renumbered = number + "R";
        if (!Run("renumber " + number, [&] {
                if (BillCommands::RenumberBill(number, renumbered, bill) != BillCommands::RenumberResult::Renumbered)
                    Fail("renumber " + renumbered + ": the number is taken");
            }))
            return;
        std::vector<BillStamp::Stamp> bills = {bill};
        const BillStamp::Stamp second = NewBill(Table());
        if (second.Stored()) bills.push_back(second);
        if (auto open = NeighboursOpenBill()) bills.push_back(*open);
        if (bills.size() < 2) return;
        Run("join " + bill.number, [&] { BillJoin::Join(bills, c_Nota::BillNumbering()); });
    }

    // The oldest open bill of the till next to this one, as the list of open bills shows it.
    std::optional<BillStamp::Stamp> NeighboursOpenBill() {
        const std::string neighbour = "till " + std::to_string((till_ + 1) % kMixTills);
        std::optional<BillStamp::Stamp> open;
        Run("open bills", [&] {
            auto rs = gAdoConnection->Execute(
                "SELECT TOP 1 [Invoice Number] FROM Invoice WHERE (Paid=0 OR Paid Is Null) AND Comments=" +
                tol::SqlQuote(neighbour) + " ORDER BY [Invoice Date], [Invoice Number]");
            if (!rs->EOF_()) open = BillStamp::Of(*gAdoConnection, rt::CStr(rs->Fields(0L).Value()));
        });
        if (open && !open->Stored()) open.reset();  // gone since it was listed
        return open;
    }

    // The neighbour's oldest open bill: its tax changed (Ctrl+P), its last
    // line deleted while it has more than one, then paid.
    void PayNeighboursBill() {
        std::optional<BillStamp::Stamp> open = NeighboursOpenBill();
        if (!open) return;
        if (!Run("tax of " + open->number, [&] {
                open = modNota::SetTaxRate(*gAdoConnection, open->number,
                                           rt::Exact::fromInt(11) / rt::Exact::fromInt(100), *open);
            }))
            return;
        if (!Run("line delete of " + open->number, [&] {
                long lines = 0, last = 0;
                {
                    // Read whole and let go before the command: a statement left
                    // open would hold an old snapshot of the file into it.
                    auto rs = gAdoConnection->Execute(
                        "SELECT count(*), max([Line Number]) FROM [Invoice Lineitems] WHERE [Invoice Number]=" +
                        tol::SqlQuote(open->number));
                    lines = rt::CLng(rs->Fields(0L).Value());
                    last = rt::CLng(rt::Nz(rs->Fields(1L).Value(), rt::Variant(0)));
                }
                if (lines > 1) open = modNota::DeleteLine(*gAdoConnection, open->number, last, *open);
            }))
            return;
        Pay(*open, payCash);
    }

    int till_;
    int failures_ = 0;
};

}  // namespace

// A PostgreSQL server of the test's own, to be stopped and started again:
// the tests' server serves every test program running at the same time, so
// it is never stopped. A cluster beside the tests' one, run by the same
// script, with one database made by the library.
class OwnServer {
public:
    OwnServer()
        : root_((std::filesystem::path(std::getenv("TOLBASE_TEST_PG_SOCKET")).parent_path() / "restart").string()) {
        Script("stop", false);  // left running by a run that was cut short
        Start();
        connection_ = "Provider=PostgreSQL;Host=" + root_ + "/socket;Database=tillmix;User ID=tolbase";
        Psql("DROP DATABASE IF EXISTS tillmix WITH (FORCE)");
        Psql("CREATE DATABASE tillmix");
        db::CreateDatabase(connection_);
    }
    ~OwnServer() { Script("stop", false); }
    void Start() { Script("start"); }
    void Stop() { Script("stop"); }
    const std::string& connection() const { return connection_; }

private:
    void Script(const std::string& command, bool mustWork = true) {
        const std::string run =
            "LC_ALL=C bash " NUVERO_SOURCE_DIR "/scripts/pg-test-server.sh " + command + " '" + root_ + "' >/dev/null";
        const int status = std::system(run.c_str());
        if (mustWork) {
            ASSERT_EQ(status, 0) << run;
        }
    }
    void Psql(const std::string& sql) {
        const std::string run =
            "LC_ALL=C PGOPTIONS='-c client_min_messages=warning' \"$(ls -d /usr/lib/postgresql/*/bin | "
            "sort -V | tail -1)/psql\" -X -q -h '" +
            root_ + "/socket' -U tolbase -d postgres -c '" + sql + "' >/dev/null";
        ASSERT_EQ(std::system(run.c_str()), 0) << run;
    }
    std::string root_;
    std::string connection_;
};

class TillMix : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        MixRows(*gAdoConnection);
    }
    // The tills' tables, the customer on account and the items' stock.
    static void MixRows(ado::Connection& conn) {
        for (int t = 0; t < kMixTills; ++t)
            for (const char* kind : {"T", "X"}) {
                const std::string code = kind + std::to_string(t);
                conn.Execute("INSERT INTO [FB Room] ([Room Code], [Room Name], Status, Nota) VALUES ('" + code +
                             "', 'Meja " + code + "', 0, '')");
            }
        conn.Execute(
            "INSERT INTO Customers ([Customer Number], Company, [Credit Balance], [Current Balance]) "
            "VALUES ('LANGGANAN', 'Langganan', 10000000, 0)");
        conn.Execute("UPDATE Inventory SET [Quantity in Stock]=1000");
    }

    // Where the tills stop halfway: each writes a byte to ready, then waits
    // until go's write end is closed.
    struct Barrier {
        int ready[2];
        int go[2];
    };
    // Forks a till that runs the rounds of the mix (halfway waiting at the
    // barrier when there is one); its exit code: the commands that failed.
    pid_t Till(int till, const std::string& connection, const Barrier* barrier = nullptr) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        // A till that hangs (a lock never released) ends here rather than
        // holding up the run; its parent reads it as failed. The limit is
        // for a hang alone: a loaded machine under the sanitizers takes well
        // over a minute for the mix, and a slow till is no failure.
        ::alarm(kHangSeconds);
        if (barrier) {
            ::close(barrier->go[1]);
            ::close(barrier->ready[0]);
        }
        // Halfway (or at a failure before it) the till says so once.
        bool arrived = !barrier;
        auto arrive = [&] {
            char c = 1;
            if (!arrived && ::write(barrier->ready[1], &c, 1) != 1) ::_exit(254);
            arrived = true;
        };
        int failed = 0;
        try {
            MixTill mix(till, connection);
            for (int round = 0; round < kMixRounds; ++round) {
                if (barrier && round == kMixRounds / 2) {
                    arrive();
                    char c;
                    while (::read(barrier->go[0], &c, 1) > 0) {
                    }
                }
                mix.Round(round);
            }
            failed = mix.failures();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "till %d: %s\n", till, e.what());
            arrive();
            ::_exit(255);
        }
        ::_exit(failed > 250 ? 250 : failed);
    }
    static int ExitCode(pid_t pid) { return forkedtill::ExitCode(pid); }

    // A table is occupied exactly while an open bill is booked on it, and
    // by such a bill: a bill that left a table left it to the bills still
    // booked there, and nobody holds a table for a closed bill. The tables
    // that break it are named.
    static void ExpectTablesHeldByOpenBills(ado::Connection& conn) {
        const std::string openBooked =
            "SELECT 1 FROM [FB Room Reservation] r INNER JOIN Invoice i ON r.[Invoice Number]=i.[Invoice Number] "
            "WHERE r.[Room Number]=f.[Room Code] AND (i.Paid=0 OR i.Paid Is Null)";
        auto tables = [&](const std::string& where) {
            std::string codes;
            auto rs = conn.Execute("SELECT f.[Room Code], f.Status, f.Nota FROM [FB Room] f WHERE " + where +
                                   " ORDER BY f.[Room Code]");
            for (; !rs->EOF_(); rs->MoveNext())
                for (long i = 0; i < 3; ++i) codes += rt::CStr(rt::Nz(rs->Fields(i).Value(), rt::Variant(""))) + " ";
            return codes;
        };
        EXPECT_EQ(tables("f.Status=0 AND EXISTS (" + openBooked + ")"), "") << "free, an open bill booked on it";
        EXPECT_EQ(tables("f.Status<>0 AND NOT EXISTS (" + openBooked + " AND r.[Invoice Number]=f.Nota)"), "")
            << "occupied by no open bill booked on it";
        EXPECT_EQ(tables("f.Status=0 AND f.Nota<>''"), "") << "free, a bill named on it";
    }

    // What holds after any mix, on the database of conn.
    void ExpectSound(ado::Connection& conn) {
        auto value = [&](const std::string& sql) {
            auto rs = conn.Execute(sql);
            return rs->EOF_() ? 0.0 : rt::CDbl(rt::Nz(rs->Fields(0L).Value(), rt::Variant(0)));
        };
        const std::string paid = "i.Paid<>0 AND i.[Payment Terms]<>'CANCELED'";
        EXPECT_GT(value("SELECT count(*) FROM Invoice i WHERE " + paid), 0);
        EXPECT_EQ(value("SELECT count(*) FROM Invoice"),
                  value("SELECT count(*) FROM (SELECT DISTINCT [Invoice Number] FROM Invoice) AS d"));
        // Each paid bill's payment rows add up to its total; no other bill has any.
        EXPECT_EQ(value("SELECT count(*) FROM Invoice i WHERE " + paid +
                        " AND i.[Inv Amount] <> (SELECT sum(p.[Amount Paid]) FROM Payments p "
                        "WHERE p.[Invoice Number]=i.[Invoice Number])"),
                  0);
        EXPECT_EQ(value("SELECT count(*) FROM Invoice i WHERE " + paid +
                        " AND NOT EXISTS (SELECT 1 FROM Payments p WHERE p.[Invoice Number]=i.[Invoice Number])"),
                  0);
        EXPECT_EQ(value("SELECT count(*) FROM Payments p WHERE NOT EXISTS (SELECT 1 FROM Invoice i WHERE "
                        "i.[Invoice Number]=p.[Invoice Number] AND " +
                        paid + ")"),
                  0);
        // Every bill's header holds what its stored lines give at its rates.
        std::vector<std::string> bills;
        for (auto rs = conn.Execute("SELECT [Invoice Number] FROM Invoice WHERE [Payment Terms] Is Null OR "
                                    "[Payment Terms]<>'CANCELED'");
             !rs->EOF_(); rs->MoveNext())
            bills.push_back(rt::CStr(rs->Fields(0L).Value()));
        EXPECT_FALSE(bills.empty());
        for (const std::string& number : bills) {
            const BillFigures::Rates rates = BillFigures::ChargedRates(
                conn, number, [&](const std::string& refusal) { ADD_FAILURE() << number << ": " << refusal; });
            const rt::Currency lines =
                BillFigures::Of(BillFigures::StoredLines(conn, tol::SqlQuote(number)), rates).total;
            EXPECT_EQ(
                rt::CCur(value("SELECT [Inv Amount] FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number))),
                lines)
                << number;
        }
        ExpectTablesHeldByOpenBills(conn);
        // The stock went down by the quantities of the paid bills' lines, once.
        for (const char* item : {"KOPI", "TEH"}) {
            const std::string sold =
                "SELECT sum(l.Quantity) FROM [Invoice Lineitems] l INNER JOIN Invoice i ON "
                "i.[Invoice Number]=l.[Invoice Number] WHERE " +
                paid + " AND l.[Item Number]='" + item + "'";
            EXPECT_EQ(1000 - value(std::string("SELECT [Quantity in Stock] FROM Inventory WHERE [Item Number]='") +
                                   item + "'"),
                      value(sold))
                << item;
        }
    }
};

TEST_F(TillMix, FourTillsRunEveryCommandAtOnce) {
    const std::string connection = pos::Connect::BuildDefaultConnectionString();
    std::vector<pid_t> tills;
    for (int t = 0; t < kMixTills; ++t) tills.push_back(Till(t, connection));
    for (int t = 0; t < kMixTills; ++t) EXPECT_EQ(ExitCode(tills[t]), 0) << "till " << t;
    ExpectSound(*gAdoConnection);
}

// The server stopped and started again while four tills are at work (as for
// an update): every till goes on with its next command.
TEST_F(TillMix, TheTillsGoOnAfterTheServerRestarted) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's restart";
    OwnServer server;
    {
        auto conn = ado::Connection::Create();
        conn->Open(server.connection());
        conn->Execute(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('KOPI', 'Kopi', 10000, True)");
        conn->Execute(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('TEH', 'Teh', 5000, False)");
        MixRows(*conn);
        conn->Close();
    }
    Barrier barrier;
    // Kept from the programs the test starts (the server would hold go open).
    ASSERT_EQ(::pipe2(barrier.ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(barrier.go, O_CLOEXEC), 0);
    std::vector<pid_t> tills;
    for (int t = 0; t < kMixTills; ++t) tills.push_back(Till(t, server.connection(), &barrier));
    ::close(barrier.ready[1]);
    ::close(barrier.go[0]);
    for (int t = 0; t < kMixTills; ++t) {
        char c;
        EXPECT_EQ(::read(barrier.ready[0], &c, 1), 1);
    }
    server.Stop();
    server.Start();
    ::close(barrier.go[1]);
    for (int t = 0; t < kMixTills; ++t) EXPECT_EQ(ExitCode(tills[t]), 0) << "till " << t;
    ::close(barrier.ready[0]);
    auto conn = ado::Connection::Create();
    conn->Open(server.connection());
    ExpectSound(*conn);
    conn->Close();
}

// Two open bills booked on each of a row of tables, the first holding it;
// two tills work on them table by table at the same moment: one pays the
// first bill, the other pays the second, voids it or renumbers it. Whoever
// closes last leaves the table free; a table left to the renumbered bill
// holds it under its new number.
TEST_F(TillMix, TwoBillsOfOneTableAtWorkAtOnceLeaveItToAnOpenBill) {
    constexpr int kTables = 18;
    auto bill = [](int t, char which) { return "S" + std::to_string(t) + "-" + which; };
    for (int t = 0; t < kTables; ++t) {
        const std::string table = "S" + std::to_string(t);
        Exec("INSERT INTO [FB Room] ([Room Code], Status, Nota) VALUES ('" + table + "', 1, '" + bill(t, 'A') + "')");
        for (char which : {'A', 'B'}) {
            const std::string no = tol::SqlQuote(bill(t, which));
            Exec("INSERT INTO Invoice ([Invoice Number], [Invoice Date], Paid, [Inv Amount]) VALUES (" + no +
                 ", #3/14/2026 12:00:00#, 0, 10000)");
            Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity, Price, Amount) VALUES (" +
                 no + ", 'KOPI', 1, 10000, 10000)");
            Exec("INSERT INTO [FB Room Reservation] ([Invoice Number], [Room Number]) VALUES (" + no + ", '" + table +
                 "')");
        }
    }
    // Each till tells the other it is ready for the next table and waits
    // for the other's word: the two commands on a table start together.
    int toSecond[2], toFirst[2];
    ASSERT_EQ(::pipe2(toSecond, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(toFirst, O_CLOEXEC), 0);
    const std::string connection = pos::Connect::BuildDefaultConnectionString();
    auto till = [&](int which) {
        return forkedtill::Start(connection, [&, which] {
            ::alarm(kHangSeconds);  // a till that hangs ends rather than holding up the run
            const int tell = which == 0 ? toSecond[1] : toFirst[1], hear = which == 0 ? toFirst[0] : toSecond[0];
            int failed = 0;
            for (int t = 0; t < kTables; ++t) {
                const BillStamp::Stamp loaded = BillStamp::Of(*gAdoConnection, bill(t, which == 0 ? 'A' : 'B'));
                char c = 1;
                if (::write(tell, &c, 1) != 1 || ::read(hear, &c, 1) != 1) return 254;
                try {
                    if (which == 1 && t % 3 == 1) {
                        if (BillCommands::VoidBill(loaded.number, loaded) != BillCommands::VoidResult::Voided) ++failed;
                    } else if (which == 1 && t % 3 == 2) {
                        BillStamp::Stamp stamp = loaded;
                        if (BillCommands::RenumberBill(loaded.number, loaded.number + "R", stamp) !=
                            BillCommands::RenumberResult::Renumbered)
                            ++failed;
                    } else {
                        PostPayment(*gAdoConnection, Request(loaded, rt::Currency::fromInt(10000), payCash, which));
                    }
                } catch (const std::exception& e) {
                    ++failed;
                    std::fprintf(stderr, "till %d, %s: %s\n", which, loaded.number.c_str(), e.what());
                }
            }
            return failed;
        });
    };
    const pid_t first = till(0), second = till(1);
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    for (int* pipe : {toSecond, toFirst}) {
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
    // Only the renumbered bills are open still.
    auto open = gAdoConnection->Execute(
        "SELECT count(*) FROM Invoice WHERE (Paid=0 OR Paid Is Null) AND [Invoice Number] NOT LIKE '*R'");
    EXPECT_EQ(rt::CLng(open->Fields(0L).Value()), 0);
    ExpectTablesHeldByOpenBills(*gAdoConnection);
}
