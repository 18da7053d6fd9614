// Saving a bill of 20 lines and reopening it, against the bare statements
// that do the same work in one transaction on the same connection (the save
// and its bare statements in turns in one benchmark): the
// number drawn as the till's numbering draws it (its pattern's row touched
// and read, the number worked out, the pattern moved on), the header, the
// table, the booking read and written, one insert of the lines and the
// bill read back as the save reads it for its stamp; and the three reads of
// a reopening. The save also on
// PostgreSQL, against the same save on SQLite in the same run, both durable
// and both not, when a server is named (bench/ServerDatabase.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BothEngines.h"
#include "bench/InTurns.h"
#include "bench/ServerDatabase.h"
#include "bench/SmallRun.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/InvoiceEx.h"
#include "pos/till/store/InvoiceLineitemsEX.h"
#include "pos/till/store/c_Nota.h"
#include "pos/till/store/modNota.h"

namespace {

constexpr int kLines = 20;

// The bill's database: a new SQLite file, or a new database on the server.
struct Database {
    std::string folder;
    std::unique_ptr<benchpg::ServerDatabase> server;
    ado::ConnectionPtr conn;
    explicit Database(benchpg::Engine engine) {
        if (benchpg::OnServer(engine)) {
            server = std::make_unique<benchpg::ServerDatabase>("tillsave_bench", engine);
            conn = server->connect();
        } else {
            std::string tmpl = (std::filesystem::temp_directory_path() / "nuvero-tillbench-XXXXXX").string();
            folder = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
            const std::string path = folder + "/data.mdb";
            db::CreateDatabase(path);
            conn = ado::Connection::Create();
            benchpg::OpenSqlite(*conn, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";", engine);
        }
        conn->Execute(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('KOPI', 'Kopi', 10000, True)");
        conn->Execute(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('TEH', 'Teh', 5000, False)");
        conn->Execute("INSERT INTO [FB Room] ([Room Code], [Room Name], Status, Nota) VALUES ('M1', 'Meja 1', 0, '')");
        tol::SysVar::SetVar(c_Nota::NumberingName, c_Nota::DefaultPattern, *conn);
    }
    ~Database() {
        conn->Close();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    // The till's and the library's connection from now on.
    Database& use() {
        gAdoConnection = conn;
        tol::gobjConnection.replace(conn);
        return *this;
    }
};

Database& Db(benchpg::Engine engine = benchpg::Engine::Sqlite) { return benchpg::PerEngine<Database>(engine); }

modNota::SaveArgs Bill() {
    modNota::SaveArgs a;
    a.header.state = 1;
    a.header.number = "provisional";
    a.header.date = rt::DateTime::fromParts(2026, 3, 14, 12, 0, 0);
    a.header.customer = "TUNAI";
    a.header.salesman = "ANI";
    a.header.comments = "POS-1-ani";
    a.header.total = rt::Currency::fromInt(150000);
    a.booking.roomCode = "M1";
    a.booking.totalPerson = "2";
    a.booking.waiter = "Budi";
    a.booking.firstSave = true;
    for (int i = 0; i < kLines; ++i) {
        till::BillLine l;
        l.item = i % 2 ? "TEH" : "KOPI";
        l.description = "Barang";
        l.qty = rt::Exact::fromInt(1);
        l.unit = "PCS";
        l.price = l.amount = rt::Currency::fromInt(5000);
        a.lines.push_back(l);
    }
    a.header.discPrc = a.taxSetting = rt::Exact::fromRaw(100000);  // 0.1
    a.warehouse = "GD1";
    a.revenueAcct = 4100;
    // The sale screen's own numbering, on the connection the bench put in use.
    a.numbering = c_Nota::BillNumbering();
    // The items' taxable flags as their entry on the screen read them.
    static till::BillSettings entered = [] {
        till::BillSettings s;
        s.NoteTaxable("KOPI", true);
        s.NoteTaxable("TEH", false);
        return s;
    }();
    a.settings = &entered;
    return a;
}

// The same save on the server, each run beside one on SQLite
// (state.range(0): the SQLite side's benchpg::Engine; state.range(1): every core busy).
void SaveNota_PostgreSQL(benchmark::State& state) {
    const auto engine = static_cast<benchpg::Engine>(state.range(0));
    Database& sqlite = Db(engine);
    Database& server = Db(benchpg::ServerLike(engine));
    auto on = [](Database& db) {
        return benchboth::Side{[&db] { db.use(); },
                               [&db] { benchmark::DoNotOptimize(modNota::SaveNota(db.conn, Bill())); }, db.conn.get()};
    };
    benchboth::Compare(state, on(sqlite), on(server), state.range(1) != 0);
}

void ReadAll(ado::Recordset& rs) {
    for (; !rs.EOF_(); rs.MoveNext())
        for (long i = 0; i < rs.FieldCount(); ++i) benchmark::DoNotOptimize(rs.Fields(i).Value());
}

// The save's work in bare statements, in one transaction.
void BareSave(ado::Connection& c) {
    const std::string pattern = tol::SqlQuote(c_Nota::NumberingName);
    c.BeginTrans();
    // The number: the pattern's row held, read, and moved on.
    c.Execute("update [system variabel] set VarValue=VarValue where VarName=" + pattern);
    auto read = c.Execute("select VarValue from [system variabel] where [varName]=" + pattern);
    const SysVar::NumberingWalk walk = SysVar::WalkPattern(rt::CStr(read->Fields(0L).Value()), rt::Date());
    read->Close();
    const std::string no = tol::SqlQuote(walk.number);
    c.Execute(
        "INSERT INTO Invoice ([Invoice Number], [Invoice Type], [Type of Invoice], [Account ID], "
        "[Sold to Customer], [Ship to Customer], [Invoice Date], [Your Order #], [Source of Order], "
        "[Payment Terms], Salesman, [Inv Amount], [Sales Tax Code], [Sales Tax Percent], Tax, "
        "[Sales Tax Percent 2], [Tax 2], Discount, Disc_Amount_1, Comments, Department, Paid) VALUES (" +
        no +
        ", 'I', 'Simple', 0, 'TUNAI', 'TUNAI', #3/14/2026 12:00:00#, '', 'POS', 'CASH', 'ANI', "
        "150000, 'PPN', 0.1, 0, 0, 0, 0, 0, 'POS-1-ani', '', False)");
    c.Execute("update [system variabel] set VarValue=" + tol::SqlQuote(walk.advanced) + " where VarName=" + pattern);
    c.Execute("update [fb room] set status=1,nota=" + no + " where [Room Code]='M1'");
    // The lines in one statement (their taxable flags came with the items' entry).
    std::string rows;
    for (int i = 0; i < kLines; ++i) {
        const std::string item = i % 2 ? "'TEH'" : "'KOPI'";
        rows += std::string(i ? ", (" : "(") + no + ", " + item +
                ", 1, 'PCS', 'Barang', 5000, 0, True, True, #3/14/2026#, 1, 'GD1', 4100, 5000, 'IDR', 1, 'PCS', 1, "
                "5000, 0, 500, 450, 4950)";
    }
    c.Execute(
        "INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity, Unit, Description, "
        "Price, Discount, Taxable, Shipped, [Ship Date], [Ship Qty], [Warehouse Code], "
        "[Revenue Acct ID], Amount, [Currency Code], [Currency Rate], [Multi Unit], [MU Qty], "
        "[MU Harga], [Discount Amount], [Discount Addition], [PPN Amount], [Nett Amount]) VALUES " +
        rows);
    // The booking: none stored under the new number yet, one written.
    ReadAll(*c.Execute("select * from [FB Room Reservation] where [invoice number]=" + no));
    c.Execute(
        "INSERT INTO [FB Room Reservation] ([Invoice Number], [Room Number], [Customer Code], Waiter, "
        "[Start Time], [End Time], [Total Hours], Dept, [Total Person]) VALUES (" +
        no + ", 'M1', 'TUNAI', 'Budi', #3/14/2026 12:00:00#, #3/14/2026 12:00:00#, 1, '', 2)");
    // The bill read back with the commit, as the save reads it.
    ReadAll(*c.Execute("select * from Invoice where [Invoice Number]=" + no));
    ReadAll(*c.Execute("select * from [Invoice Lineitems] where [Invoice Number]=" + no + " order by [Line Number]"));
    ReadAll(
        *c.Execute("select [Room Number],Waiter,[Total Person],[Customer Code] from [FB Room Reservation] "
                   "where [Invoice Number]=" +
                   no + " order by [Room Number]"));
    c.CommitTrans();
}

// The save and its bare statements in turns, on the same file as it grows:
// x_bare_cpu is the ratio of their CPU time.
void SaveNota(benchmark::State& state) {
    Database& db = Db();
    benchturns::InTurns(
        state, "save", [&] { benchmark::DoNotOptimize(modNota::SaveNota(db.conn, Bill()).lineNumbers.data()); },
        [&] { BareSave(*db.conn); });
}
BENCHMARK(SaveNota)->Apply(benchsmall::MinTime<2>);

// A stored bill of 20 lines to reopen.
const std::string& StoredBill() {
    static const std::string number = [] {
        Database& db = Db();
        return modNota::SaveNota(db.conn, Bill()).number;
    }();
    return number;
}

void Reopen(benchmark::State& state) {
    Database& db = Db();
    const std::string number = StoredBill();
    InvoiceEx header(db.conn);
    InvoiceLineitemsEX lines(db.conn);
    for (auto _ : state) {
        header.Load(number);
        ReadAll(*header.m_RST);
        ado::RecordsetPtr rs;
        lines.LoadAll(number, rs);
        ReadAll(*rs);
        auto booking = ado::Recordset::Create();
        booking->Open("select * from [FB Room Reservation] where [invoice number]=" + tol::SqlQuote(number), db.conn,
                      ado::adOpenKeyset, ado::adLockOptimistic);
        ReadAll(*booking);
    }
}
BENCHMARK(Reopen);

void BareReopen(benchmark::State& state) {
    Database& db = Db();
    const std::string no = tol::SqlQuote(StoredBill());
    for (auto _ : state) {
        ReadAll(*db.conn->Execute("select * from Invoice where [Invoice Number]=" + no));
        ReadAll(*db.conn->Execute("select * from [Invoice Lineitems] where [Invoice Number]=" + no));
        ReadAll(*db.conn->Execute("select * from [FB Room Reservation] where [invoice number]=" + no));
    }
}
BENCHMARK(BareReopen);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchpg::Available())
        benchpg::DurableAndNot(benchmark::RegisterBenchmark("SaveNota_PostgreSQL", SaveNota_PostgreSQL));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
