// Every sales and stock report over a month of 100,000 bills and 1,000,000
// bill lines, from its Preview to the first page painted as the preview
// window shows it, against the bare statements that gather the same rows
// (run through the database layer, every field of every row read). The
// resident memory while the finished report is held for the preview is
// reported as rss_MB, and the peak while it was built and painted as peak_MB
// (the process's high-water mark, set back before each report).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/OffscreenMain.h"
#include "bench/SalesDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/PageRenderer.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/SalesData.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "pos/shell/reports/modLaporan.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const rt::DateTime kFrom = rt::DateTime::fromParts(2026, 11, 1, 0, 0, 0);
const rt::DateTime kTo = rt::DateTime::fromParts(2026, 11, 30, 23, 59, 59);

double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The high-water mark of resident memory (VmHWM), and setting it back to the
// present resident size (Linux: "5" to /proc/self/clear_refs).
double PeakMB() {
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
        std::fclose(f);
    }
    return kb / 1024.0;
}
void ResetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void Connect() {
    if (!gAdoConnection) gAdoConnection = salesdb::database().connect();
}

// One report: its Preview, then the first page painted for the screen; once
// untimed, then once per iteration.
void RunReport(benchmark::State& state, const std::function<void()>& preview) {
    Connect();
    double rss = 0, peak = 0, pages = 0;
    auto once = [&] {
        ui::PreviewRecorder::Guard rec(ui::PreviewRecorder::Make());
        preview();
        if (rec->Count() != 1 || rec->Last().PageCount() == 0) return false;
        QImage first = ui::RenderPage(rec->Last(), 0, 96);
        benchmark::DoNotOptimize(first);
        pages = static_cast<double>(rec->Last().PageCount());
        return true;
    };
    if (!once()) {
        state.SkipWithError("no preview");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        state.ResumeTiming();
        if (!once()) {
            state.SkipWithError("no preview");
            break;
        }
        rss = ResidentMB();
        peak = std::max(peak, PeakMB());
    }
    state.counters["rss_MB"] = rss;
    state.counters["peak_MB"] = peak;
    state.counters["pages"] = pages;
}

// The bare statements: each row read, every field taken; once untimed, then
// once per iteration.
void RunBare(benchmark::State& state, const std::vector<std::string>& statements) {
    Connect();
    auto once = [&] {
        long rows = 0;
        for (const std::string& sql : statements) {
            auto rs = ado::Recordset::Create();
            rs->Open(sql, gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
            const long n = rs->FieldCount();
            for (; !rs->EOF_(); rs->MoveNext(), ++rows)
                for (long c = 0; c < n; ++c) {
                    rt::Variant v = rs->Fields(c).Value();
                    benchmark::DoNotOptimize(v);
                }
        }
        return rows;
    };
    once();
    for (auto _ : state) state.counters["rows"] = static_cast<double>(once());
}

std::string PaidWithin() {
    return " in (select [invoice number] from payments where [date paid]>= " + modString::SqlDateTime(kFrom) +
           " and [date paid]<=" + modString::SqlDateTime(kTo) + ")";
}
std::string Lines() {
    return "select [Invoice Number],[Amount],[Discount Amount] from [invoice lineitems] where [invoice number]" +
           PaidWithin() + " order by [Invoice Number]";
}
std::string Bills(const std::string& order = "") {
    return "select [Invoice Number],[invoice date],[Paid],[payment terms],[Salesman],[Disc_Amount_1],[Tax],[tax 2] "
           "from Invoice Where [Invoice Number]" +
           PaidWithin() + order;
}

void BM_PerBill(benchmark::State& s) {
    RunReport(s, [] { c_rpt_Penjualan().Preview(kFrom, kTo); });
}
void BM_PerBill_BareSql(benchmark::State& s) { RunBare(s, {Lines(), Bills()}); }
void BM_PerCashier(benchmark::State& s) {
    RunReport(s, [] { c_rpt_PenjualanKasir().Preview(kFrom, kTo); });
}
void BM_PerCashier_BareSql(benchmark::State& s) { RunBare(s, {Lines(), Bills(" order by Salesman,[Invoice Number]")}); }
void BM_PerPaymentMethod(benchmark::State& s) {
    RunReport(s, [] { c_rpt_JualJenisBayar().Preview(kFrom, kTo); });
}
void BM_PerPaymentMethod_BareSql(benchmark::State& s) {
    RunBare(s,
            {"select [Invoice Number],[how paid],[credit_card_type],[amount paid] from Payments where [date paid]>= " +
                 modString::SqlDateTime(kFrom) + " and [date paid]<=" + modString::SqlDateTime(kTo) +
                 " order by [how paid],credit_card_type",
             Lines(), Bills()});
}
void BM_PerItem(benchmark::State& s) {
    RunReport(s, [] { c_rpt_JualItem().Preview(kFrom, kTo); });
}
std::string ItemLines() {
    return "select [Invoice Number],[Item Number],[Description],[Amount],[Discount Amount] from "
           "[Invoice Lineitems] Where [Invoice Number]" +
           PaidWithin() + " order by [Invoice Number]";
}
void BM_PerItem_BareSql(benchmark::State& s) { RunBare(s, {ItemLines(), Bills()}); }
void BM_PerCategory(benchmark::State& s) {
    RunReport(s, [] { c_rpt_JualItemCat().Preview(kFrom, kTo); });
}
void BM_PerCategory_BareSql(benchmark::State& s) {
    RunBare(s, {ItemLines(), Bills(), "select [item number],[category] from [inventory]",
                "select kode,category from [inventory categories]"});
}
void BM_DailySummary(benchmark::State& s) {
    RunReport(s, [] { c_rpt_RangkumanPenjualan().Preview(kFrom, kTo); });
}
void BM_DailySummary_BareSql(benchmark::State& s) {
    const std::string voided = rpt::VoidedWithin(kFrom, kTo);
    RunBare(s, {"select [invoice number],[how paid],[credit_card_type],[amount paid] from Payments where "
                "[invoice number]" +
                    PaidWithin(),
                Lines(), Bills(),
                "select [Invoice Number],[Amount],[Discount Amount] from [invoice lineitems] where [invoice number]" +
                    voided + " order by [Invoice Number]",
                "select [Invoice Number],[invoice date],[Paid],[payment terms],[Salesman],[Disc_Amount_1],[Tax],"
                "[tax 2] from Invoice Where [Invoice Number]" +
                    voided});
}
void BM_StockByDate(benchmark::State& s) {
    RunReport(s, [] { modLaporan::PrintStockList(modLaporan::StockList::ByDate, kFrom, kTo); });
}
void BM_StockByDate_BareSql(benchmark::State& s) {
    RunBare(s, {modLaporan::StockListSql(modLaporan::StockList::ByDate, kFrom, kTo)});
}

SALES_REPORT_BENCHMARK(BM_PerBill)
SALES_REPORT_BENCHMARK(BM_PerCashier)
SALES_REPORT_BENCHMARK(BM_PerPaymentMethod)
SALES_REPORT_BENCHMARK(BM_PerItem)
SALES_REPORT_BENCHMARK(BM_PerCategory)
SALES_REPORT_BENCHMARK(BM_DailySummary)
SALES_REPORT_BENCHMARK(BM_StockByDate)

}  // namespace

int main(int argc, char** argv) {
    return benchqt::RunOffscreen(argc, argv, [] { salesdb::database(); });  // made before any timing
}
