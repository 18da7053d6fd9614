// The price manager's run over 100,000 items (the selection read, each new
// price computed and rounded, every price written in one transaction, one
// statement per item) against one bare UPDATE of the same rows in SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

#include "bench/InventoryDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/stock/PriceRules.h"

namespace {

void BM_PriceManagerRun(benchmark::State& state) {
    ado::ConnectionPtr conn = benchdb::database().connect();
    for (auto _ : state) {
        std::vector<PriceRules::NewRetail> prices;
        prices.reserve(benchdb::kRows);
        ado::RecordsetPtr rs = conn->Execute("SELECT [Item Number], [Retail] FROM Inventory");
        for (; !rs->EOF_(); rs->MoveNext()) {
            const double j = rt::CDbl(rs->Fields(1L).Value());
            const double p = PriceRules::NewPrice(PriceRules::Persen, PriceRules::HargaJual, 0.1, 0, j);
            prices.push_back({rt::CStr(rs->Fields(0L).Value()), PriceRules::RoundPrice(p, 3, 1)});
        }
        rs->Close();
        PriceRules::WritePrices(*conn, prices);
        benchmark::DoNotOptimize(prices.size());
    }
    state.SetItemsProcessed(state.iterations() * benchdb::kRows);
    conn->Close();
}
BENCHMARK(BM_PriceManagerRun)->Unit(benchmark::kMillisecond);

// The run's reading and computing alone, to show what the writing adds.
void BM_PriceManagerComputeOnly(benchmark::State& state) {
    ado::ConnectionPtr conn = benchdb::database().connect();
    for (auto _ : state) {
        size_t n = 0;
        ado::RecordsetPtr rs = conn->Execute("SELECT [Item Number], [Retail] FROM Inventory");
        for (; !rs->EOF_(); rs->MoveNext()) {
            const double j = rt::CDbl(rs->Fields(1L).Value());
            benchmark::DoNotOptimize(PriceRules::RoundPrice(
                PriceRules::NewPrice(PriceRules::Persen, PriceRules::HargaJual, 0.1, 0, j), 3, 1));
            benchmark::DoNotOptimize(rt::CStr(rs->Fields(0L).Value()));
            ++n;
        }
        rs->Close();
        benchmark::DoNotOptimize(n);
    }
    conn->Close();
}
BENCHMARK(BM_PriceManagerComputeOnly)->Unit(benchmark::kMillisecond);

void BM_BareUpdate(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(benchdb::database().path.c_str(), &db);
    for (auto _ : state) {
        sqlite3_exec(db, "UPDATE Inventory SET Retail = Retail * 1.1", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * benchdb::kRows);
    sqlite3_close(db);
}
BENCHMARK(BM_BareUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
