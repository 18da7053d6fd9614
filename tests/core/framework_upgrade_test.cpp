// The schema upgrade: three steps, each guarded by its flag in [system variabel].
#include <gtest/gtest.h>

#include <thread>

#include "core/framework/CheckTables.h"
#include "core/framework/Connect.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SystemVariabel.h"
#include "core/framework/SysVar.h"
#include "db/schema/Schema.h"
#include "platform/win/DialogRecorder.h"
#include "tests/core/FrameworkDb.h"

namespace {

const char* kFlags[] = {"Flag [Inventory] add SetupTime, ProcessTime",
                        "Flag [Invoice Lineitems] add employee_id,line_order_type",
                        "Flag [Inventory] add Komisi, IsService"};
const char* kInventoryColumns[] = {"SetupTime", "ProcessTime", "FinishTime", "LinkTo_Product1",
                                   "LinkTo_Product2", "LinkTo_Product3", "Komisi", "IsService"};
const char* kLineColumns[] = {"PPN Amount", "Discount Addition", "employee_id",
                              "line_order_type", "start_time", "duration_minute"};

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
        db::Schema s = shape.systemVariabel ? fwtest::SchemaOf({&tol::SystemVariabel::Def()}) : db::Schema();
        std::string inv = "CREATE TABLE [Inventory] ([Item Number] TEXT(50)";
        std::string line = "CREATE TABLE [Invoice Lineitems] ([Line Number] LONG";
        if (shape.withUpgradeColumns) {
            inv += ", [SetupTime] SINGLE, [ProcessTime] SINGLE, [FinishTime] SINGLE, [LinkTo_Product1] TEXT(255), "
                   "[LinkTo_Product2] TEXT(255), [LinkTo_Product3] TEXT(255), [Komisi] DOUBLE, [IsService] YESNO";
            line += ", [PPN Amount] CURRENCY, [Discount Addition] CURRENCY, [employee_id] TEXT(255), "
                    "[line_order_type] TEXT(255), [start_time] DATETIME, [duration_minute] SINGLE";
        }
        if (shape.inventory) s.AddTable(Table("Inventory", inv + ")"));
        s.AddTable(Table("Invoice Lineitems", line + ")"));
        db::CreateDatabase(dir.file("data.mdb"), {}, s);
    }
    // Connects on a thread of its own (fresh library data) and then runs check there.
    template <class F>
    void ConnectThen(F check) {
        std::thread t([&] {
            tol::Connect c;
            ASSERT_TRUE(c.DoConnect(tol::Connect::BuildConnectionString(dir.path())));
            check();
        });
        t.join();
    }
    static bool HasColumn(const std::string& table, const std::string& column) {
        tol::CheckTables ct;
        return ct.Exist(table, "") && ct.ExistField(column);
    }
    size_t Boxes() const { return rec->Count(); }

    testsupport::TempDir dir;
    win::DialogRecorder::Guard rec = win::DialogRecorder::Install();
};

TEST_F(Upgrade, FirstConnectAddsTheColumnsAndSetsTheFlags) {
    Build({});
    ConnectThen([] {
        for (const char* c : kInventoryColumns) EXPECT_TRUE(HasColumn("Inventory", c)) << c;
        for (const char* c : kLineColumns) EXPECT_TRUE(HasColumn("Invoice Lineitems", c)) << c;
        for (const char* f : kFlags) EXPECT_EQ(tol::SysVar::GetVar(f), "1") << f;
        tol::SystemVariabel v;
        ASSERT_TRUE(v.Load(rt::Variant(kFlags[1])));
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
    ASSERT_EQ(Boxes(), 14u);
    for (const auto& box : rec->Shown()) {
        EXPECT_EQ(box.icon(), win::vbCritical);
        EXPECT_NE(box.prompt.find("\r\nModule:AddField@CheckTables\r\nFunction:Tol_Base"), std::string::npos);
    }
    ConnectThen([] {
        for (const char* f : kFlags) EXPECT_EQ(tol::SysVar::GetVar(f), "1");
    });
    EXPECT_EQ(Boxes(), 14u);
}

TEST_F(Upgrade, AMissingTableSkipsItsStepsButSetsTheirFlags) {
    Build({.inventory = false});
    ConnectThen([] {
        for (const char* f : kFlags) EXPECT_EQ(tol::SysVar::GetVar(f), "1");
        for (const char* c : kLineColumns) EXPECT_TRUE(HasColumn("Invoice Lineitems", c)) << c;
        EXPECT_FALSE(HasColumn("Inventory", "Komisi"));
    });
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(Upgrade, WithoutSystemVariabelEveryConnectRunsTheStepsAgain) {
    Build({.systemVariabel = false});
    ConnectThen([] {});
    EXPECT_EQ(Boxes(), 0u);
    ConnectThen([] {});
    EXPECT_EQ(Boxes(), 14u);  // every column exists now and is added again
}

TEST_F(Upgrade, ALentConnectionIsNeverUpgraded) {
    Build({});
    std::thread t([&] {
        auto mine = ado::Connection::Create();
        mine->Open(tol::Connect::BuildConnectionString(dir.path()));
        tol::Connect c;
        c.setConnnectionObject(mine);
        for (const char* f : kFlags) EXPECT_EQ(tol::SysVar::GetVar(f), "");
        EXPECT_FALSE(HasColumn("Inventory", "SetupTime"));
    });
    t.join();
    EXPECT_EQ(Boxes(), 0u);
}

}  // namespace
