// The till's best and worst sellers and its profit analysis over a month of
// 100,000 bills and 1,000,000 bill lines: the command's statement and its
// report up to the preview, in turns with the same statement (the same rows,
// grouping, ranking and first ten) written in SQLite's own SQL and run on
// raw sqlite3, every column read: x_bare_cpu is what the command adds to
// plain SQL.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/InTurns.h"
#include "bench/OffscreenMain.h"
#include "bench/SalesDatabase.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/TillReports.h"

namespace {

const rt::DateTime kFrom = rt::DateTime::fromParts(2026, 11, 1, 0, 0, 0);
const rt::DateTime kTo = rt::DateTime::fromParts(2026, 11, 30, 23, 59, 59);

void Connect() {
    if (!gAdoConnection) gAdoConnection = salesdb::database().connect();
}

// The command beside its bare statement, in turns (bench/InTurns.h); each
// side once untimed first.
template <class Command>
void RunCommand(benchmark::State& state, Command command, const std::string& sql) {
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
    salesdb::ReadRaw({sql});
    benchturns::InTurns(
        state, "command",
        [&] {
            if (!once()) state.SkipWithError("no preview");
        },
        [&] { salesdb::ReadRaw({sql}); });
}

// The command's statements in SQLite's SQL.
std::string Period(const char* column) {
    return std::string(column) + ">=" + salesdb::kFromText + " and " + column + "<=" + salesdb::kToText;
}

// The lines of the period's paid bills that were not cancelled.
std::string SoldLines() {
    return "select l.\"Item Number\" as \"Item Number\", l.Description as Description, l.Quantity as Quantity, "
           "l.Amount as Amount from \"Invoice Lineitems\" as l inner join Invoice as v "
           "on l.\"Invoice Number\"=v.\"Invoice Number\" where " +
           Period("v.\"Invoice Date\"") + " and v.Paid=-1 and upper(ifnull(v.\"Payment Terms\",''))<>'CANCELED'";
}

void BM_BestSellers(benchmark::State& s) {
    RunCommand(
        s, [] { TillReports::PreviewSellers(TillReports::Sellers::Best, kFrom, kTo); },
        "select s.\"Item Number\", max(s.Description), sum(ifnull(s.Quantity,0)) as Qty, "
        "sum(ifnull(s.Amount,0)) as Amount from (" +
            SoldLines() +
            ") as s group by s.\"Item Number\" order by sum(ifnull(s.Quantity,0)) desc, "
            "sum(ifnull(s.Amount,0)) desc, s.\"Item Number\" limit 10");
}
void BM_WorstSellers(benchmark::State& s) {
    RunCommand(
        s, [] { TillReports::PreviewSellers(TillReports::Sellers::Worst, kFrom, kTo); },
        "select i.\"Item Number\", i.Description, ifnull(s.TotalQty,0) as Qty, ifnull(s.TotalAmount,0) as Amount "
        "from Inventory as i left join (select t.\"Item Number\" as \"Item Number\", "
        "sum(ifnull(t.Quantity,0)) as TotalQty, sum(ifnull(t.Amount,0)) as TotalAmount from (" +
            SoldLines() +
            ") as t group by t.\"Item Number\") as s on i.\"Item Number\"=s.\"Item Number\" "
            "order by ifnull(s.TotalQty,0), ifnull(s.TotalAmount,0), i.\"Item Number\" limit 10");
}
void BM_Profit(benchmark::State& s) {
    RunCommand(
        s, [] { TillReports::PreviewProfit(kFrom, kTo); },
        "select s.\"Item Number\", s.Description, s.TotalQty as Qty, ifnull(s.TotalQty*i.Cost,0) as \"H Beli\", "
        "s.\"H Jual\", ifnull(s.\"H Jual\"-s.TotalQty*i.Cost,0) as Profit from (select a.\"Item Number\" as "
        "\"Item Number\", a.Description as Description, ifnull(sum(a.Quantity),0) as TotalQty, "
        "ifnull(sum(a.Amount),0) as \"H Jual\" from \"Invoice Lineitems\" as a where a.\"Invoice Number\" in "
        "(select \"Invoice Number\" from Payments where " +
            Period("\"Date Paid\"") +
            ") group by a.\"Item Number\", a.Description) as s left join Inventory as i "
            "on s.\"Item Number\"=i.\"Item Number\" order by s.\"Item Number\", s.Description");
}

SALES_REPORT_BENCHMARK(BM_BestSellers)
SALES_REPORT_BENCHMARK(BM_WorstSellers)
SALES_REPORT_BENCHMARK(BM_Profit)

}  // namespace

int main(int argc, char** argv) {
    return benchqt::RunOffscreen(argc, argv, [] { salesdb::database(); });  // made before any timing
}
