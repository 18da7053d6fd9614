// The entity engine against the same statements run through platform/ado
// directly, on a table of 100,000 rows: Load by key, and Save of a changed
// object (its own transaction, the row found under its key, the non-key
// columns rewritten, the key read back).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/framework/Connect.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SystemVariabel.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace {

constexpr int kRows = 100000;

// Keys are zero-padded to six digits, so 7 gives VAR000007 and the last row, 99999, gives
// VAR099999. The benchmarks rebuild a row's key from its number alone, so the fill and the lookups
// must both go through here.
std::string VarName(int i) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "VAR%06d", i);
    return buf;
}

// The database file, made once for the whole run, lent to the library.
struct Database {
    std::string folder;
    ado::ConnectionPtr conn;
    Database() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "nuvero-fwbench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        std::string path = folder + "/data.mdb";
        ado::Connection::CreateDatabaseFile(path);
        conn = ado::Connection::Create();
        conn->Open(tol::Connect::BuildConnectionString(folder));
        for (const std::string& sql : tol::SystemVariabel::Def().CreateStatements()) conn->Execute(sql);
        // The layer lets go of the file before raw sqlite3 fills it below; the same connection
        // object is opened again afterwards.
        conn->Close();

        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // One transaction around all the inserts; without it SQLite would commit each of the
        // 100,000 rows on its own.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO [System Variabel] VALUES (?,?,?,?)", -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            std::string name = VarName(i), value = "value " + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, since name and value die at the end of
            // each pass. The literal "nil" outlives the statement, so SQLITE_STATIC is enough for
            // it.
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            // The length of the value's text: row 42 holds "value 42", so 8.
            sqlite3_bind_int(st, 2, static_cast<int>(value.size()));
            sqlite3_bind_text(st, 3, value.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, "nil", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        conn->Open(tol::Connect::BuildConnectionString(folder));
        // The entity engine is given this same connection, so both sides of each comparison run on
        // one connection.
        tol::gobjConnection.replace(conn);
    }
    ~Database() {
        // The thread's shared connection is gone by now (thread data ends
        // before static data); this object still holds the connection.
        conn->Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// Built on the first call and kept for the run. Each benchmark calls this ahead of its timed loop,
// which keeps the fill out of the timings, and the engine's benchmarks need it before their first
// Load.
Database& Db() {
    static Database db;
    return db;
}

const char* const kColumns[] = {"VarName", "VarLen", "VarValue", "Keterangan"};

void EngineLoad(benchmark::State& state) {
    Db();
    tol::SystemVariabel v;
    int i = 0;
    for (auto _ : state) {
        // Keys are taken in order and wrap to row 0 after 99999, the same walk as AdoLoad makes.
        bool found = v.Load(rt::Variant(VarName(i++ % kRows)));
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(v.VarValue());
    }
}
BENCHMARK(EngineLoad);

void AdoLoad(benchmark::State& state) {
    Database& db = Db();
    int i = 0;
    for (auto _ : state) {
        auto rs = ado::Recordset::Create();
        rs->Open("Select * From [System Variabel] a WHERE a.[VarName]='" + VarName(i++ % kRows) + "'", db.conn,
                 ado::adOpenForwardOnly, ado::adLockReadOnly);
        if (!rs->EOF_())
            for (const char* c : kColumns) benchmark::DoNotOptimize(rs->Fields(c).Value());
        rs->Close();
    }
}
BENCHMARK(AdoLoad);

void EngineSave(benchmark::State& state) {
    Db();
    tol::SystemVariabel v;
    // Loaded once, outside the timing: each pass then changes and saves the same object.
    v.Load(rt::Variant(VarName(7)));
    int i = 0;
    for (auto _ : state) {
        // The counter makes each value differ from the one before ("changed 0", "changed 1"), so
        // there is a real change to save.
        v.setVarValue("changed " + std::to_string(i++));
        bool saved = v.Save(true);
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(EngineSave);

void AdoSave(benchmark::State& state) {
    Database& db = Db();
    int i = 0;
    for (auto _ : state) {
        db.conn->BeginTrans();
        auto rs = ado::Recordset::Create();
        // A keyset cursor with optimistic locking, because Update needs a recordset that can be
        // written. Row 8 is used so that EngineSave's row 7 is left alone.
        rs->Open("Select * FROM [System Variabel] a WHERE  a.[VarName]='" + VarName(8) + "'", db.conn,
                 ado::adOpenKeyset, ado::adLockOptimistic);
        if (!rs->EOF_()) {
            rs->Fields("VarLen").setValue(rt::Variant(int32_t(5)));
            rs->Fields("VarValue").setValue(rt::Variant("changed " + std::to_string(i++)));
            rs->Fields("Keterangan").setValue(rt::Variant("nil"));
            rs->Update();
            benchmark::DoNotOptimize(rs->Fields("VarName").Value());
        }
        rs->Close();
        db.conn->CommitTrans();
    }
}
BENCHMARK(AdoSave);

}  // namespace

BENCHMARK_MAIN();
