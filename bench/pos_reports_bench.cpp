// Every sales and stock report over a month of 100,000 bills and 1,000,000
// bill lines, from its Preview to the first page painted as the preview
// window shows it (the per-bill report also from F12 in the period window
// to its preview window showing, as the program runs it), in turns with the
// same statements the report runs, in the same order and grouping, written
// in SQLite's own SQL and run on raw sqlite3 (every column of every row
// read): x_bare_cpu is what the report adds to plain SQL. The
// resident memory while the finished report is held for the preview is
// reported as rss_MB, and the peak while it was built and painted as peak_MB
// (the process's high-water mark, set back before the report), both of the
// report's untimed first run, made while the bare side's connection is
// closed: its mapping of the database file would count the file's pages a
// second time. Of them, file_MB is the resident size of files mapped into
// memory while the report is held (the database file the layer maps, and
// the program's libraries): pages of the file cache, not of the heap.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/InTurns.h"
#include "bench/OffscreenMain.h"
#include "bench/SalesDatabase.h"
#include "bench/SmallRun.h"
#include "platform/ui/PageRenderer.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "pos/shell/reports/modLaporan.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/TillReports.h"

namespace {

const rt::DateTime kFrom = rt::DateTime::fromParts(2026, 11, 1, 0, 0, 0);
const rt::DateTime kTo = rt::DateTime::fromParts(2026, 11, 30, 23, 59, 59);

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS", "RssFile").
double StatusMB(const char* name) {
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        const std::string format = std::string(name) + ": %lf kB";
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, format.c_str(), &kb) == 1) break;
        std::fclose(f);
    }
    return kb / 1024.0;
}

double ResidentMB() { return StatusMB("VmRSS"); }

// The high-water mark of resident memory (VmHWM), and setting it back to the
// present resident size (Linux: "5" to /proc/self/clear_refs).
double PeakMB() { return StatusMB("VmHWM"); }
void ResetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void Connect() {
    if (!gAdoConnection) gAdoConnection = salesdb::database().connect();
}

// One report beside its bare statements, in turns (bench/InTurns.h): the
// report's Preview, then its first page painted for the screen; and the
// statements on raw sqlite3, each row read, every column taken. Each side
// once untimed first; the report's first run gives its memory figures, the
// bare side's connection closed.
void RunReport(benchmark::State& state, const std::function<void()>& preview,
               const std::vector<std::string>& statements) {
    Connect();
    double rss = 0, file = 0, pages = 0;
    bool measured = false;
    auto once = [&] {
        ui::PreviewRecorder::Guard rec(ui::PreviewRecorder::Make());
        preview();
        if (rec->Count() != 1 || rec->Last().PageCount() == 0) return false;
        QImage first = ui::RenderPage(rec->Last(), 0, 96);
        benchmark::DoNotOptimize(first);
        pages = static_cast<double>(rec->Last().PageCount());
        if (!measured) {
            rss = ResidentMB();
            file = StatusMB("RssFile");
            measured = true;
        }
        return true;
    };
    salesdb::CloseRaw();
    ResetPeak();
    if (!once()) {
        state.SkipWithError("no preview");
        return;
    }
    const double peak = PeakMB();
    salesdb::ReadRaw(statements);
    long rows = 0;
    benchturns::InTurns(
        state, "report",
        [&] {
            if (!once()) state.SkipWithError("no preview");
        },
        [&] { rows = salesdb::ReadRaw(statements); });
    state.counters["rss_MB"] = rss;
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = file;
    state.counters["pages"] = pages;
    state.counters["rows"] = static_cast<double>(rows);
}

// The reports' statements in SQLite's SQL.
std::string PaidWithin() {
    return std::string(" in (select \"invoice number\" from payments where \"date paid\">=") + salesdb::kFromText +
           " and \"date paid\"<=" + salesdb::kToText + ")";
}
std::string VoidedWithin() {
    return std::string(
               " in (select \"invoice number\" from Invoice where \"payment terms\"='CANCELED' and \"invoice number\" "
               "in "
               "(select substr(LogText,23) from SysLog where LogText like 'Dibatalkan nomor nota %' and TglJam>=") +
           salesdb::kFromText + " and TglJam<=" + salesdb::kToText + "))";
}
std::string Lines(const std::string& selection = PaidWithin()) {
    return "select \"Invoice Number\",Amount,\"Discount Amount\" from \"invoice lineitems\" where \"invoice number\"" +
           selection + " order by \"Invoice Number\"";
}
std::string Bills(const std::string& order = "", const std::string& selection = PaidWithin()) {
    return "select \"Invoice Number\",\"invoice date\",Paid,\"payment terms\",Salesman,Disc_Amount_1,Tax,\"tax 2\" "
           "from Invoice where \"Invoice Number\"" +
           selection + order;
}
std::string ItemLines() {
    return "select \"Invoice Number\",\"Item Number\",Description,Amount,\"Discount Amount\" from "
           "\"Invoice Lineitems\" where \"Invoice Number\"" +
           PaidWithin() + " order by \"Invoice Number\"";
}
std::string CashFloat(const char* sign) {
    return std::string("select sum(jumlah) as SumAmount from \"kas kasir\" where jumlah") + sign +
           "0 and tanggal='2026-11-01 00:00:00'";
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The program's path: the period asked in its window, F12 there, the report
// run and its preview window open with the first page painted; the window is
// closed once it shows. The time is the process's CPU time from F12 to the
// window shown (cpu_s, the same as the time column; first_cpu_s for the first
// run in the process, untimed), with its minor page faults.
void RunWindowPath(benchmark::State& state,
                   const std::function<void(const rt::DateTime&, const rt::DateTime&)>& preview) {
    Connect();
    double shownAt = 0, start = 0;
    long faults = 0, faults0 = 0;
    auto once = [&] {
        QTimer drive;
        drive.setInterval(1);
        QObject::connect(&drive, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto* prompt = qobject_cast<frmDateFromTo*>(w)) {
                    frmDateFromTo::SetValue(prompt->dtpFrom, kFrom);
                    frmDateFromTo::SetValue(prompt->dtpTo, kTo);
                    start = CpuSeconds();
                    faults0 = MinorFaults();
                    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
                    QApplication::sendEvent(prompt, &f12);
                } else if (w->objectName() == "frmPreview") {
                    shownAt = CpuSeconds();
                    faults = MinorFaults() - faults0;
                    w->close();
                }
            }
        });
        drive.start();
        rt::DateTime from, to;
        if (TillReports::AskPeriod(from, to)) preview(from, to);
    };
    once();
    state.counters["first_cpu_s"] = shownAt - start;
    state.counters["first_minflt"] = static_cast<double>(faults);
    double total = 0;
    long faultsTotal = 0;
    for (auto _ : state) {
        once();
        total += shownAt - start;
        faultsTotal += faults;
        state.SetIterationTime(shownAt - start);
    }
    state.counters["cpu_s"] = total / static_cast<double>(state.iterations());
    state.counters["minflt"] = static_cast<double>(faultsTotal) / static_cast<double>(state.iterations());
}

// The per-bill report as the program shows it (its first page, the rest laid
// out afterwards), and laid out whole as printing or a PDF file takes it.
void BM_PerBill(benchmark::State& s) {
    RunWindowPath(s, [](const rt::DateTime& f, const rt::DateTime& t) { c_rpt_Penjualan().Preview(f, t); });
}
void BM_PerBill_Complete(benchmark::State& s) {
    RunReport(s, [] { c_rpt_Penjualan().Preview(kFrom, kTo); },
              {Bills(" order by \"Invoice Number\""), Lines(" in (select \"Invoice Number\" from Invoice where "
                                                            "\"Invoice Number\"" +
                                                            PaidWithin() + ")")});
}
void BM_PerCashier(benchmark::State& s) {
    RunReport(s, [] { c_rpt_PenjualanKasir().Preview(kFrom, kTo); },
              {Lines(), Bills(" order by Salesman,\"Invoice Number\"")});
}
void BM_PerPaymentMethod(benchmark::State& s) {
    RunReport(
        s, [] { c_rpt_JualJenisBayar().Preview(kFrom, kTo); },
        {std::string("select \"Invoice Number\",\"how paid\",credit_card_type,\"amount paid\" from Payments "
                     "where \"date paid\">=") +
             salesdb::kFromText + " and \"date paid\"<=" + salesdb::kToText + " order by \"how paid\",credit_card_type",
         Bills(), Lines()});
}
void BM_PerItem(benchmark::State& s) {
    RunReport(s, [] { c_rpt_JualItem().Preview(kFrom, kTo); }, {Bills(), ItemLines()});
}
void BM_PerCategory(benchmark::State& s) {
    RunReport(s, [] { c_rpt_JualItemCat().Preview(kFrom, kTo); },
              {Bills(), "select kode,category from \"inventory categories\"",
               "select \"item number\",category from inventory", ItemLines()});
}
void BM_DailySummary(benchmark::State& s) {
    RunReport(s, [] { c_rpt_RangkumanPenjualan().Preview(kFrom, kTo); },
              {"select \"invoice number\",\"how paid\",credit_card_type,\"amount paid\" from Payments where "
               "\"invoice number\"" +
                   PaidWithin(),
               CashFloat(">"), CashFloat("<"), Lines(), Bills(), Lines(VoidedWithin()), Bills("", VoidedWithin())});
}
void BM_StockByDate(benchmark::State& s) {
    RunReport(s, [] { modLaporan::PrintStockList(modLaporan::StockList::ByDate, kFrom, kTo); },
              {std::string("select * from qry_BarangInOut where Tanggal between ") + salesdb::kFromText + " and " +
               salesdb::kToText + " order by Tanggal,\"item number\""});
}

BENCHMARK(BM_PerBill)->Unit(benchmark::kMillisecond)->Iterations(benchsmall::Iterations(3))->UseManualTime();
BENCHMARK(BM_PerBill_Complete)->Unit(benchmark::kMillisecond)->Iterations(benchsmall::Iterations(3));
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
