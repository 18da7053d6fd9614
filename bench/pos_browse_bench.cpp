// The browse window over 100,000 items: opening it (the statement run as an
// updatable recordset, the grid filled and painted once) against a bare
// query of the same rows (the same statement read through the database
// layer, each field read and dropped), and one keystroke of the filter row
// (the filter applied to the rows in memory and the grid told).
#include <benchmark/benchmark.h>

#include "bench/InventoryDatabase.h"
#include "bench/OffscreenMain.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/common/modTDBrowse.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const char* const kItems =
    "SELECT [Item Number] AS kode, [Description] AS nama, [Retail], [Quantity In Stock] FROM [Inventory]";

void BM_BrowseWindowOpen(benchmark::State& state) {
    gAdoConnection = benchdb::database().connect();
    for (auto _ : state) {
        modTDBrowse::QueryBrowseEdit(rt::Variant(std::string(kItems)), "kode", "", "Daftar Barang", false, 0, nullptr,
                                     true, true, true, nullptr, "kode|1000|1|0||nama|3500|1|0||");
        frmTDBrowseChild* w = frmTDBrowseChild::Shared();
        w->repaint();
        if (w->Model()->RecordCount() != benchdb::kRows) state.SkipWithError("rows missing");
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    gAdoConnection.reset();
}
BENCHMARK(BM_BrowseWindowOpen)->Unit(benchmark::kMillisecond);

void BM_BareQuerySameRows(benchmark::State& state) {
    ado::ConnectionPtr conn = benchdb::database().connect();
    for (auto _ : state)
        if (benchdb::readEveryField(kItems, conn) != benchdb::kRows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_BareQuerySameRows)->Unit(benchmark::kMillisecond);

// One keystroke in the name's filter box: "Item number 12" narrows 100,000
// rows to the 1,111 that begin with it.
void BM_BrowseFilterKeystroke(benchmark::State& state) {
    gAdoConnection = benchdb::database().connect();
    modTDBrowse::QueryBrowseEdit(rt::Variant(std::string(kItems)), "kode", "", "Daftar Barang", false, 0, nullptr, true,
                                 true, true, nullptr, "");
    frmTDBrowseChild* w = frmTDBrowseChild::Shared();
    QLineEdit* box = w->TDBGrid1->filters[1];
    for (auto _ : state) {
        box->setText("Item number 12");
        w->repaint();
        state.PauseTiming();
        box->clear();
        state.ResumeTiming();
    }
    box->setText("Item number 12");
    state.counters["shown"] = static_cast<double>(w->Model()->RecordCount());
    delete w;
    gAdoConnection.reset();
}
BENCHMARK(BM_BrowseFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchqt::RunOffscreen(argc, argv); }
