// The till's best and worst sellers and its profit analysis over a month of
// 100,000 bills and 1,000,000 bill lines: the command's statements and its
// report up to the preview, against the bare statements that gather and rank
// the same rows (run through the database layer, every field read).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/OffscreenMain.h"
#include "bench/SalesDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/TillReports.h"

namespace {

const rt::DateTime kFrom = rt::DateTime::fromParts(2026, 11, 1, 0, 0, 0);
const rt::DateTime kTo = rt::DateTime::fromParts(2026, 11, 30, 23, 59, 59);

void Connect() {
    if (!gAdoConnection) gAdoConnection = salesdb::database().connect();
}

// Each side runs once untimed, then once per iteration.
template <class Command>
void RunCommand(benchmark::State& state, Command command) {
    Connect();
    auto once = [&] {
        ui::PreviewRecorder::Guard rec(ui::PreviewRecorder::Make());
        command();
        return rec->Count() == 1;
    };
    if (!once()) {
        state.SkipWithError("no preview");
        return;
    }
    for (auto _ : state)
        if (!once()) {
            state.SkipWithError("no preview");
            break;
        }
}

void RunBare(benchmark::State& state, const std::string& sql) {
    Connect();
    auto once = [&] {
        auto rs = ado::Recordset::Create();
        rs->Open(sql, gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        const long n = rs->FieldCount();
        for (; !rs->EOF_(); rs->MoveNext())
            for (long c = 0; c < n; ++c) {
                rt::Variant v = rs->Fields(c).Value();
                benchmark::DoNotOptimize(v);
            }
    };
    once();
    for (auto _ : state) once();
}

std::string Period(const char* column) {
    return std::string(column) + ">=" + modString::SqlDateTime(rt::Variant(kFrom)) + " and " + column +
           "<=" + modString::SqlDateTime(rt::Variant(kTo));
}

std::string SoldRanked(const char* direction) {
    return "select l.[Item Number], Max(l.[Description]), Sum(l.Quantity) as q, Sum(l.Amount) as a "
           "from [Invoice Lineitems] l inner join Invoice v on l.[Invoice Number]=v.[Invoice Number] where " +
           Period("v.[Invoice Date]") +
           " and v.Paid=True and Nz(v.[Payment Terms],'')<>'CANCELED' group by l.[Item Number] order by q " +
           direction + ", a " + direction + ", l.[Item Number] ";
}

void BM_BestSellers(benchmark::State& s) {
    RunCommand(s, [] { TillReports::PreviewSellers(TillReports::Sellers::Best, kFrom, kTo); });
}
void BM_BestSellers_BareSql(benchmark::State& s) { RunBare(s, SoldRanked("desc")); }
void BM_WorstSellers(benchmark::State& s) {
    RunCommand(s, [] { TillReports::PreviewSellers(TillReports::Sellers::Worst, kFrom, kTo); });
}
void BM_WorstSellers_BareSql(benchmark::State& s) { RunBare(s, SoldRanked("asc")); }
void BM_Profit(benchmark::State& s) {
    RunCommand(s, [] { TillReports::PreviewProfit(kFrom, kTo); });
}
void BM_Profit_BareSql(benchmark::State& s) {
    RunBare(s,
            "select a.[Item Number], a.Description, Sum(a.Quantity) as q, Sum(a.Quantity)*Max(i.Cost), "
            "Sum(a.Amount) from [Invoice Lineitems] a left join Inventory i on a.[Item Number]=i.[Item Number] "
            "where a.[Invoice Number] in (select [invoice number] from payments where " +
                Period("[date paid]") +
                ") group by a.[Item Number], a.Description order by a.[Item Number], a.Description");
}

SALES_REPORT_BENCHMARK(BM_BestSellers)
SALES_REPORT_BENCHMARK(BM_WorstSellers)
SALES_REPORT_BENCHMARK(BM_Profit)

}  // namespace

int main(int argc, char** argv) {
    return benchqt::RunOffscreen(argc, argv, [] { salesdb::database(); });  // made before any timing
}
