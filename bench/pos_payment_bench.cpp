// A cash payment of a 20-line bill as the sale screen's payment command runs
// it (TillPayment, its dialogs answered at once): booked in one transaction
// (the bill's row locked and the bill read whole for the check that no other
// till changed it, its lines read with their package flags, its cash rows
// counted, the payment row written through the library, the bill marked
// paid, its table let go, the stock of every line taken out in one UPDATE)
// and its receipt part printed to the receipt printer, in turns with the
// same statements in the same order sent bare on the same connection. The
// payment also on PostgreSQL, against the same payment on SQLite in the same
// run, both durable and both not, when a server is named
// (bench/ServerDatabase.h).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench/BothEngines.h"
#include "bench/InTurns.h"
#include "bench/ServerDatabase.h"
#include "bench/SmallRun.h"
#include "core/framework/Connect.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/NotaPrint.h"
#include "pos/till/print/modLPT.h"
#include "pos/till/screen/TillPayment.h"
#include "pos/till/store/TillSql.h"

namespace {

constexpr int kItems = 2000;
constexpr int kLines = 20;

std::string Item(int i) { return "ITEM" + std::to_string(i); }

// The till's program folder, shared by the two engines' databases.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "nuvero-paybench-XXXXXX").string();
        std::string f = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        ::setenv("NUVERO_HOME", f.c_str(), 1);
        // The receipt goes to the printer port, here a device that takes
        // everything (a print file would add the file system's truncation).
        std::ofstream(f + "/tolvane.ini")
            << "[POS]\nDraft=1\nPrintDestination=0\nLenChar=40\n[Ports]\nLPT1=/dev/null\n";
        return f;
    }();
    return folder;
}

// The till's database: the folder's data.mdb, or a new database on the server.
struct Till {
    std::unique_ptr<benchpg::ServerDatabase> server;
    ado::ConnectionPtr conn;
    explicit Till(benchpg::Engine engine) {
        const std::string& folder = Folder();
        if (benchpg::OnServer(engine)) {
            server = std::make_unique<benchpg::ServerDatabase>("payment_bench", engine);
            conn = server->connect();
        } else if (engine == benchpg::Engine::Sqlite) {
            db::CreateDatabase(folder + "/data.mdb");
            conn = ado::Connection::Create();
            conn->Open(tol::Connect::BuildConnectionString(folder));
        } else {
            db::CreateDatabase(folder + "/unflushed.mdb");
            conn = ado::Connection::Create();
            benchpg::OpenSqlite(*conn, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + folder + "/unflushed.mdb;",
                                engine);
        }
        use();
        conn->BeginTrans();
        for (int i = 0; i < kItems; ++i)
            conn->Execute("INSERT INTO Inventory ([Item Number],[Quantity in Stock],Assembly) VALUES (" +
                          tol::SqlQuote(Item(i)) + ",1000000,0)");
        conn->Execute("INSERT INTO [FB Room] ([Room Code],Status,Nota) VALUES ('M1',1,'B-1')");
        conn->Execute("INSERT INTO Invoice ([Invoice Number],Paid) VALUES ('B-1',0)");
        for (int l = 0; l < kLines; ++l)
            conn->Execute(
                "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Line Number],[Item Number],Quantity) "
                "VALUES ('B-1'," +
                std::to_string(l + 1) + "," + tol::SqlQuote(Item(l * 97)) + ",2)");
        conn->CommitTrans();
        // The statistics the server's autovacuum keeps of a till's tables.
        if (server) server->Direct("ANALYZE");
        gCetakNota = true;
        gUserID = "KASIR1";
        modLPT::SetViewer(nullptr);
    }
    ~Till() {
        conn->Close();
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }
    // The till's and the library's connection from now on.
    Till& use() {
        gAdoConnection = conn;
        tol::gobjConnection.replace(conn);
        return *this;
    }
    // The bill unpaid again, without its payment row, as the screen loads it.
    BillStamp::Stamp Reset() {
        conn->Execute("UPDATE Invoice SET Paid=0 WHERE [Invoice Number]='B-1'");
        conn->Execute("DELETE * FROM Payments");
        return BillStamp::Of(*conn, "B-1");
    }
};

Till& Db(benchpg::Engine engine = benchpg::Engine::Sqlite) { return benchpg::PerEngine<Till>(engine); }

// The cash payment of the bill on the screen, 300,000 handed over, and its receipt part.
struct CashPayment {
    NotaPrint printer;
    TillPayment command{printer};
    BillToPay bill;
    CashPayment() {
        command.AskTendered = [] { return std::string("300000"); };
        command.ShowChange = [](rt::Currency) {};
        bill.number = "B-1";
        bill.total = rt::Currency::fromInt(250000);
        bill.customer = "C001";
    }
    void run(Till&) {
        if (!command.PayCash(bill)) std::abort();
    }
};

// The same payment on the server, each run beside one on SQLite
// (state.range(0): the SQLite side's benchpg::Engine; state.range(1): every core busy).
void BM_TillCashPayment_PostgreSQL(benchmark::State& state) {
    const auto engine = static_cast<benchpg::Engine>(state.range(0));
    Till& sqlite = Db(engine);
    Till& server = Db(benchpg::ServerLike(engine));
    CashPayment pay;
    auto on = [&pay](Till& till) {
        return benchboth::Side{[&pay, &till] { pay.bill.loaded = till.use().Reset(); },
                               [&pay, &till] { pay.run(till); }, till.conn.get()};
    };
    benchboth::Compare(state, on(sqlite), on(server), state.range(1) != 0);
}

// Every value of every row of a read, each taken and dropped.
void ReadAll(ado::Connection& c, const std::string& sql) {
    ado::RecordsetPtr rs = c.Execute(sql);
    for (; !rs->EOF_(); rs->MoveNext())
        for (long i = 0; i < rs->FieldCount(); ++i) benchmark::DoNotOptimize(rs->Fields(i).Value());
}

// The statements the cash payment sends, in the same order, bare, in one
// transaction on the same connection.
void BarePayment(ado::Connection& c) {
    c.BeginTrans();
    // The bill's row locked and the bill read whole (the check that no other
    // till changed it since the screen loaded it), with the lines and each
    // one's package flag for the stock and whether a cash row is there.
    c.Execute("update Invoice set Paid=Paid where [Invoice Number]='B-1'");
    ReadAll(c, "select * from Invoice where [Invoice Number]='B-1'");
    ReadAll(c, "select * from [Invoice Lineitems] where [Invoice Number]='B-1' order by [Line Number]");
    ReadAll(c,
            "select [Room Number],Waiter,[Total Person],[Customer Code] from [FB Room Reservation] "
            "where [Invoice Number]='B-1' order by [Room Number]");
    ReadAll(c,
            "select l.[Quantity], l.[Item Number] as [Kode Barang], (select top 1 i.Assembly from [Inventory] i "
            "where i.[Item Number]=l.[Item Number]) as [Paket] from [invoice lineitems] l "
            "where l.[invoice number] = 'B-1'");
    ReadAll(c, "select count(*) from Payments where [invoice number]='B-1' and [How Paid]='CASH'");
    // The payment row, every column of the table.
    c.Execute(
        "INSERT INTO Payments ([Invoice Number],[Line Number],[Date Paid],[How Paid],[How Paid Acct ID],"
        "[Credit Card Number],[Expiration Date],[Authorization],[Amount Paid],[Amount Alloc],Comments,[Check],"
        "curr_code,curr_rate,curr_rate_exc,curr_code_org,curr_rate_org,curr_selisih,no_bukti,[Trans ID],"
        "receipt_by,credit_card_type) VALUES ('B-1',0,#12/14/2026 12:00:00#,'CASH',0,'','','',250000,300000,'',0,"
        "'',0,0,'',0,0,'B-11214',0,'KASIR1','')");
    // The bill paid with its figures, its table let go, the stock of its lines taken out.
    c.Execute(
        "update Invoice set paid=-1,[Payment Terms]='Cash',[Inv Amount]=250000,Disc_Amount_1=0,Tax=0,[Tax 2]=0,"
        "Discount=0,[Sales Tax Percent]=0,[Sales Tax Percent 2]=0,[Disc Amount]=0,[PPN Amount]=0 "
        "where [invoice number] = 'B-1' and (paid=0 or paid is null)");
    // The table let go with the till's own statements (its row locked, handed
    // to another open bill booked on it, else freed), so that the bare side
    // sends what the payment sends whatever they become.
    for (const std::string& sql : TillSql::LeaveTablesSql("B-1")) c.Execute(sql);
    std::string lines;
    for (int l = 0; l < kLines; ++l)
        lines += (l ? " or [item number]=" : "[item number]=") + tol::SqlQuote(Item(l * 97));
    c.Execute("update [inventory] set [quantity in stock]=[quantity in stock]-(2) where " + lines);
    c.CommitTrans();
}

// The statements a run of the work sends, the bill put back unpaid after it.
long long Statements(Till& till, const std::function<void()>& work) {
    const long long before = till.conn->provider().counts().statements;
    work();
    const long long sent = till.conn->provider().counts().statements - before;
    till.Reset();
    return sent;
}

// The payment and its bare statements in turns, the bill put back unpaid
// after each: x_bare_cpu is the ratio of their CPU time. Each is run once
// before, untimed, and the statements each sent counted: the same number.
void BM_TillCashPayment(benchmark::State& state) {
    Till& till = Db();
    CashPayment pay;
    pay.bill.loaded = till.use().Reset();
    const long long paying = Statements(till, [&] { pay.run(till); });
    const long long bare = Statements(till, [&] { BarePayment(*till.conn); });
    if (paying != bare) state.SkipWithError("the bare side sends other statements than the payment");
    pay.bill.loaded = till.Reset();
    benchturns::InTurns(
        state, "payment", [&] { pay.run(till); }, [&] { BarePayment(*till.conn); },
        [&] { pay.bill.loaded = till.Reset(); });
    state.counters["statements"] = static_cast<double>(paying);
}
BENCHMARK(BM_TillCashPayment)->Apply(benchsmall::MinTime<2>)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchpg::Available())
        benchpg::DurableAndNot(
            benchmark::RegisterBenchmark("BM_TillCashPayment_PostgreSQL", BM_TillCashPayment_PostgreSQL));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
