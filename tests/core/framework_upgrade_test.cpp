// The schema upgrade: three steps, each guarded by its flag in [system variabel].
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

#include <thread>

#include "core/framework/CheckTables.h"
#include "core/framework/Connect.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SysVar.h"
#include "core/framework/SystemVariabel.h"
#include "core/framework/UpgradeSteps.h"
#include "core/invoices/InvoiceLineitems.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryProducts.h"
#include "db/schema/Schema.h"
#include "platform/runtime/Strings.h"
#include "platform/win/DialogRecorder.h"
#include "tests/core/FrameworkDb.h"

namespace {

// Builds database files in the state they had before the upgrade, connects to them and checks
// which columns, indexes, flags and message boxes result. Expected names come from UpgradeSteps
// itself through the helpers here, so the tests follow changes to the steps. A test calls Build,
// then ConnectThen, which connects on a new thread and runs the checks while that connection is
// open. A second ConnectThen on the same file shows whether the flags stop the steps from running
// again. The boxes of all the connects add up in one recorder.
std::vector<std::string> Flags() {
    std::vector<std::string> out;
    for (const tol::UpgradeStep& step : tol::UpgradeSteps()) out.emplace_back(step.flag);
    return out;
}
std::vector<std::string> ColumnsOf(const std::string& table) {
    std::vector<std::string> out;
    // More than one step may name the same table, so the columns are gathered over all steps and
    // not from the first match.
    for (const tol::UpgradeStep& step : tol::UpgradeSteps())
        if (table == step.table)
            for (const tol::UpgradeColumn& c : step.columns) out.emplace_back(c.name);
    return out;
}
// The total over all steps is also the number of boxes expected when each column is already there,
// as adding an existing column raises one box.
size_t ColumnCount() {
    size_t n = 0;
    for (const tol::UpgradeStep& step : tol::UpgradeSteps()) n += step.columns.size();
    return n;
}

// A table's create statement as a file made before the upgrade had it.
std::string WithoutUpgradeColumns(std::string ddl, const std::string& table) {
    for (const std::string& c : tol::UpgradeColumnsOf(table)) {
        // The search takes in the comma and blank before the column, which is why the erase is two
        // longer than the column's text: 14 characters of text remove 16. A column that came first
        // in its table would have no such separator and would not be found.
        size_t at = ddl.find(", " + c);
        EXPECT_NE(at, std::string::npos) << c;
        if (at != std::string::npos) ddl.erase(at, c.size() + 2);
    }
    return ddl;
}

// Each column of a table in a database file: its name and declared type.
std::vector<std::pair<std::string, std::string>> ColumnsIn(const std::string& file, const std::string& table) {
    // The file is opened directly with SQLite, read-only, so the result does not rest on the
    // library code under test.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string sql = "PRAGMA table_info(\"" + table + "\")";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    std::vector<std::pair<std::string, std::string>> out;
    // Fields 1 and 2 of table_info are the name and the declared type. Types are put in upper
    // case, so a difference in letter case between ALTER and CREATE does not count, while the
    // order of the columns still does.
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                         rt::UCase(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The indexes of a table in a database file, by name.
std::vector<std::string> IndexesIn(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? ORDER BY name",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> out;
    while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The defaults describe an ordinary old file: all tables present, upgrade columns absent. A test
// names just the field in which its file differs.
struct Shape {
    bool systemVariabel = true;
    bool inventory = true;
    bool withUpgradeColumns = false;  // the tables hold the columns already
};

db::TableDef Table(const std::string& name, const std::string& ddl) {
    db::TableDef t;
    t.name = name;
    t.ddl = ddl;
    return t;
}

class Upgrade : public ::testing::Test {
protected:
    void Build(const Shape& shape) {
        // Without SystemVariabel the schema starts empty, so the file has nowhere to keep the
        // flags.
        db::Schema s = shape.systemVariabel ? fwtest::SchemaOf({&tol::SystemVariabel::Def()}) : db::Schema();
        // The tables as the classes declare them; without the upgrade's
        // columns unless the shape says the file already holds them.
        auto ddl = [&](const tol::TableDef& d) {
            // front() is the CREATE TABLE statement alone. The index statements after it are
            // dropped, and the shipment index test needs that, as its file must start without the
            // index.
            std::string full = d.CreateStatements().front();
            return shape.withUpgradeColumns ? full : WithoutUpgradeColumns(full, d.table);
        };
        if (shape.inventory) s.AddTable(Table("Inventory", ddl(tol::Inventory::Def())));
        s.AddTable(Table("Invoice Lineitems", ddl(tol::InvoiceLineitems::Def())));
        s.AddTable(Table("Inventory Products", ddl(tol::InventoryProducts::Def())));  // its table alone, no index
        db::CreateDatabase(dir.file("data.mdb"), {}, s);
    }
    // Connects on a thread of its own (fresh library data) and then runs check there.
    template <class F>
    void ConnectThen(F check) {
        std::thread t([&] {
            tol::Connect c;
            // A failed assertion returns from this lambda only, so check is skipped but the
            // failure is still recorded. The connection object lives until check has returned.
            ASSERT_TRUE(c.DoConnect(tol::Connect::BuildConnectionString(dir.path())));
            check();
        });
        // Waiting here keeps the two connects of a test from overlapping and lets the caller read
        // the box count once the thread has finished.
        t.join();
    }
    static bool HasColumn(const std::string& table, const std::string& column) {
        tol::CheckTables ct;
        // ExistField is given no table name: it looks at the table named in the Exist call before
        // it. The && keeps that order and stops at false when the table is missing.
        return ct.Exist(table, "") && ct.ExistField(column);
    }
    size_t Boxes() const { return rec->Count(); }

    testsupport::TempDir dir;
    win::DialogRecorder::Guard rec = win::DialogRecorder::Install();
};

TEST_F(Upgrade, FirstConnectAddsTheColumnsAndSetsTheFlags) {
    Build({});
    ConnectThen([] {
        for (const std::string& c : ColumnsOf("Inventory")) EXPECT_TRUE(HasColumn("Inventory", c)) << c;
        for (const std::string& c : ColumnsOf("Invoice Lineitems")) EXPECT_TRUE(HasColumn("Invoice Lineitems", c)) << c;
        for (const std::string& f : Flags()) EXPECT_EQ(tol::SysVar::GetVar(f), "1") << f;
        tol::SystemVariabel v;
        // The flag row is an ordinary SysVar entry: the length 1 is that of its value "1", and
        // "nil" is the remark a newly inserted name receives.
        ASSERT_TRUE(v.Load(rt::Variant(Flags()[1])));
        EXPECT_EQ(v.VarLen(), 1);
        EXPECT_EQ(v.Keterangan(), "nil");
    });
    EXPECT_EQ(Boxes(), 0u);
    ConnectThen([] {});  // flags set: nothing more to do
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(Upgrade, ExistingColumnsCostOneBoxEachOnceThenTheFlagsHold) {
    Build({.withUpgradeColumns = true});
    ConnectThen([] {});
    // Every column is already there, so each attempt to add one fails with its own box. The flags
    // are set all the same, and the second connect leaves the total unchanged.
    ASSERT_EQ(Boxes(), ColumnCount());
    for (const auto& box : rec->Shown()) {
        EXPECT_EQ(box.icon(), win::vbCritical);
        EXPECT_NE(box.prompt.find("\r\nModule:AddField@CheckTables\r\nFunction:Tol_Base"), std::string::npos);
    }
    ConnectThen([] {
        for (const std::string& f : Flags()) EXPECT_EQ(tol::SysVar::GetVar(f), "1");
    });
    EXPECT_EQ(Boxes(), ColumnCount());
}

TEST_F(Upgrade, AMissingTableSkipsItsStepsButSetsTheirFlags) {
    Build({.inventory = false});
    ConnectThen([] {
        // A step whose table is missing counts as done. If Inventory were added to the file later,
        // these flags would keep the step from running on it.
        for (const std::string& f : Flags()) EXPECT_EQ(tol::SysVar::GetVar(f), "1");
        for (const std::string& c : ColumnsOf("Invoice Lineitems")) EXPECT_TRUE(HasColumn("Invoice Lineitems", c)) << c;
        EXPECT_FALSE(HasColumn("Inventory", "Komisi"));
    });
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(Upgrade, WithoutSystemVariabelEveryConnectRunsTheStepsAgain) {
    Build({.systemVariabel = false});
    ConnectThen([] {});
    // The first connect adds the columns quietly, and the flags that could not be stored bring no
    // box either. The second connect finds no flags, tries again and fails once for each column.
    EXPECT_EQ(Boxes(), 0u);
    ConnectThen([] {});
    EXPECT_EQ(Boxes(), ColumnCount());  // every column exists now and is added again
}

TEST_F(Upgrade, AnUpgradedOldFileHoldsTheColumnsOfANewOne) {
    Build({});
    ConnectThen([] {});
    testsupport::TempDir fresh;
    // Called without a schema argument, CreateDatabase makes the file from its default definition,
    // which serves as the measure for the upgraded one.
    db::CreateDatabase(fresh.file("data.mdb"));
    for (const char* table : {"Inventory", "Invoice Lineitems"})
        EXPECT_EQ(ColumnsIn(dir.file("data.mdb"), table), ColumnsIn(fresh.file("data.mdb"), table)) << table;
    EXPECT_EQ(Boxes(), 0u);
}

// The stock documents find their numbers by [Shipment ID]: an older file is
// given the index a new one is made with, once, without a box.
TEST_F(Upgrade, AnOldFileGetsTheShipmentIndexOfANewOne) {
    Build({});
    const std::string index = "Inventory Products Shipment ID";
    auto has = [&](const std::string& file) {
        const std::vector<std::string> all = IndexesIn(file, "Inventory Products");
        return std::find(all.begin(), all.end(), index) != all.end();
    };
    // Asserted before connecting, since an index present from the start would let the check after
    // the upgrade pass without proving anything.
    ASSERT_FALSE(has(dir.file("data.mdb")));
    ConnectThen([] {});
    EXPECT_TRUE(has(dir.file("data.mdb")));
    ConnectThen([] {});  // done once: the flag holds
    testsupport::TempDir fresh;
    db::CreateDatabase(fresh.file("data.mdb"));
    EXPECT_TRUE(has(fresh.file("data.mdb")));
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(Upgrade, ALentConnectionIsNeverUpgraded) {
    Build({});
    std::thread t([&] {
        auto mine = ado::Connection::Create();
        mine->Open(tol::Connect::BuildConnectionString(dir.path()));
        tol::Connect c;
        // The library is handed a connection that is already open, and DoConnect is not called.
        // Empty flags and a missing SetupTime column show that the steps did not run, though the
        // file is an old one that would need them.
        c.setConnnectionObject(mine);
        for (const std::string& f : Flags()) EXPECT_EQ(tol::SysVar::GetVar(f), "");
        EXPECT_FALSE(HasColumn("Inventory", "SetupTime"));
    });
    t.join();
    EXPECT_EQ(Boxes(), 0u);
}

}  // namespace
