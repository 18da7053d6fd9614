// CheckTables' primitives and the table scripts chosen by name.
#include <gtest/gtest.h>

#include "core/framework/CheckTables.h"
#include "core/framework/TableScripts.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::CheckTables;

// An empty database file, so that every script meets the tables it expects.
class Scripts : public ::testing::Test {
protected:
    // The CheckTables objects below are handed no connection, so the open one has to be in
    // tol::gobjConnection before any of them is used. The file must exist before Open, which is
    // why it is created first, from an empty schema with no tables of its own.
    void SetUp() override {
        db::CreateDatabase(dir.file("data.mdb"), {}, db::Schema());
        conn = ado::Connection::Create();
        conn->Open(tol::Connect::BuildConnectionString(dir.path()));
        tol::gobjConnection.replace(conn);
    }
    // Takes this test's connection out of the shared slot, so the next test does not start on a
    // database that belongs to a finished one.
    void TearDown() override { tol::gobjConnection.reset(); }
    void Exec(const std::string& sql) { conn->Execute(sql); }
    // Leans on Exist keeping the name it probed even when the table is missing: the result is
    // ignored on purpose, and the object returned is ready for Create, Add, AddField or del on
    // that name.
    CheckTables Named(const std::string& name) {
        CheckTables ct;
        ct.Exist(name, "");
        return ct;
    }
    // Members are destroyed in reverse order, so the connection declared after the directory is
    // released before the directory object goes. Keep dir above conn.
    testsupport::TempDir dir;
    ado::ConnectionPtr conn;
    win::DialogRecorder::Guard rec = win::DialogRecorder::Install();
};

TEST_F(Scripts, ExistNamesTheTableEvenWhenTheProbeFails) {
    CheckTables ct;
    EXPECT_FALSE(ct.Exist("Nothing", "someone"));
    EXPECT_EQ(ct.TableName(), "Nothing");
    // The same object now moves from a missing table to a real one: ExistField looks in the table
    // named by the latest Exist. Names with spaces are passed to both calls without brackets.
    Exec("CREATE TABLE [T x] ([a b] TEXT(10))");
    EXPECT_TRUE(ct.Exist("T x", ""));
    EXPECT_TRUE(ct.ExistField("a b"));
    EXPECT_FALSE(ct.ExistField("c"));
    // Three probes have run, two of them for something absent. Absence is an answer here, not an
    // error, so no box appears.
    EXPECT_EQ(rec->Count(), 0u);
}

TEST_F(Scripts, AddFieldAddsOnceAndReportsTheSecondTime) {
    Exec("CREATE TABLE [T] ([a] TEXT(10))");
    CheckTables ct = Named("T");
    ct.AddField("b", "Text", 20);
    // The type name is accepted in lower case as well as in the "Text" form above, and a type
    // without a length is given size 0.
    ct.AddField("c", "single", 0);
    EXPECT_TRUE(ct.ExistField("b"));
    EXPECT_TRUE(ct.ExistField("c"));
    EXPECT_EQ(rec->Count(), 0u);
    // The column is already there, so the statement fails. AddField handles that failure itself:
    // the caller gets a box naming the module and no exception, unlike del, which throws.
    ct.AddField("b", "Text", 20);
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_NE(rec->Last().prompt.find("\r\nModule:AddField@CheckTables\r\nFunction:Tol_Base"), std::string::npos);
}

TEST_F(Scripts, DelDropsTheTableAndPassesItsErrorOn) {
    Exec("CREATE TABLE [T] ([a] TEXT(10))");
    CheckTables ct = Named("T");
    ct.del();
    EXPECT_FALSE(ct.Exist("T", ""));
    // The failed Exist above left "T" as the object's table name, so this second del tries to drop
    // a table that is already gone, and the error reaches the caller.
    EXPECT_THROW(ct.del(), rt::Error);
}

TEST_F(Scripts, CreateWithAnUnknownNameShowsTheNotDefinedBox) {
    // Exist was never called on this object, so its table name is empty. That is why the first
    // expected prompt has two spaces in a row: the name between them is "".
    CheckTables before;
    before.Create();
    Named("Inventory Warehouse").Create();  // the selector has a capital H
    ASSERT_EQ(rec->Count(), 2u);
    EXPECT_EQ(rec->Shown()[0].prompt, "Table name  not defined.");
    EXPECT_EQ(rec->Shown()[0].icon(), win::vbExclamation);
    EXPECT_EQ(rec->Shown()[1].prompt, "Table name Inventory Warehouse not defined.");
}

TEST_F(Scripts, EveryCreationSelectorCreatesItsTable) {
    // The InvLine Detail script reads from these two tables, so they must exist before the loop
    // reaches that selector. The other selectors need nothing prepared.
    Exec("CREATE TABLE Invoice ([Invoice Number] TEXT(50))");
    Exec("CREATE TABLE [Invoice Lineitems] ([Invoice Number] TEXT(50), [Line Number] LONG)");
    struct Case {
        const char* selector;
        const char* creates;
    };
    // The two columns differ only for "Inventory WareHouse", whose script creates "Inventory
    // Warehouse". The selector has to match to the letter, so the spelling with the capital H must
    // stay in this list.
    const Case cases[] = {
        {"TMP_RECV_STOCK", "TMP_RECV_STOCK"},
        {"TMP_KARTU_HUTANG", "TMP_KARTU_HUTANG"},
        {"TMP_KARTU_PIUTANG", "TMP_KARTU_PIUTANG"},
        {"Supplier Beginning Balance", "Supplier Beginning Balance"},
        {"Customer Beginning Balance", "Customer Beginning Balance"},
        {"TMP_RPT_PO", "TMP_RPT_PO"},
        {"CRDB_MEMO_DTL", "CRDB_MEMO_DTL"},
        {"CRDB_MEMO", "CRDB_MEMO"},
        {"FB_TABLES", "FB_TABLES"},
        {"FB Partners", "FB Partners"},
        {"Inventory WareHouse", "Inventory Warehouse"},
        {"InvLine Detail", "InvLine Detail"},
        {"Bill Header", "Bill Header"},
        {"Bill Detail", "Bill Detail"},
        {"Kendaraan", "Kendaraan"},
        {"TMP_COA", "TMP_COA"},
    };
    for (const Case& c : cases) {
        Named(c.selector).Create();
        // A fresh object probes for the created table, so the check does not depend on the name
        // held by the one that ran Create. It is needed beside the box count because a script such
        // as TMP_COA can fail without showing a box.
        EXPECT_TRUE(CheckTables().Exist(c.creates, "")) << c.selector;
    }
    EXPECT_EQ(rec->Count(), 0u);
    EXPECT_TRUE(Named("Kendaraan").ExistField("Nama Supir"));
    EXPECT_TRUE(Named("CRDB_MEMO").ExistField("Keterangan"));
}

TEST_F(Scripts, PurchaseOrderLineitemsSelectsNothingToCreate) {
    // The name is recognised, so the not-defined box stays away, yet no table results. An unknown
    // name would have given one box.
    Named("Purchase Order Lineitems").Create();
    EXPECT_EQ(rec->Count(), 0u);
    EXPECT_FALSE(CheckTables().Exist("Purchase Order Lineitems", ""));
}

TEST_F(Scripts, BothFbTablesSelectorsRunOneStatementAndTheSecondRunFails) {
    Named("FB_TABLES").Create();
    EXPECT_TRUE(Named("FB_TABLES").ExistField("TableNo"));
    // This spelling differs from the first only in case and is a selector too. The table exists by
    // now, so the CREATE fails and the error goes to the caller; had the name been unknown, there
    // would be a box and no exception.
    EXPECT_THROW(Named("FB_Tables").Create(), rt::Error);
    EXPECT_EQ(rec->Count(), 0u);
}

TEST_F(Scripts, TmpCoaFailsSilently) {
    Named("TMP_COA").Create();
    // The table from the first call is still there, so this one cannot create it again. Neither an
    // exception nor a box comes out, in contrast to FB_TABLES, where the same situation throws.
    Named("TMP_COA").Create();
    EXPECT_EQ(rec->Count(), 0u);
}

TEST_F(Scripts, InvLineDetailJoinsHeadersWithTheirLines) {
    Exec("CREATE TABLE Invoice ([Invoice Number] TEXT(50), [Invoice Date] DATETIME)");
    Exec("CREATE TABLE [Invoice Lineitems] ([Invoice Number] TEXT(50), [Line Number] LONG)");
    // Invoice A gets two lines and B none. The result must hold A twice and B once, 3 rows, with
    // B's line number null. A join that dropped headers without lines would give 2 rows and no
    // null.
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('A')");
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('B')");
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Line Number]) VALUES ('A', 1)");
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Line Number]) VALUES ('A', 2)");
    Named("InvLine Detail").Create();
    auto rs = conn->Execute("Select * From [InvLine Detail] Order By [Line Number]");
    int rows = 0, withoutLines = 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        ++rows;
        if (rs->Fields("Line Number").Value().isNull()) ++withoutLines;
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(withoutLines, 1);
}

TEST_F(Scripts, FbSessionScriptSeedsTwoRowsAndStopsWhenTheTableExists) {
    // This script has no selectors, so Create cannot reach it by table name. The test finds it by
    // its procedure name in the script list and runs its statements itself, in their stored order.
    const tol::TableScript* session = nullptr;
    for (const auto& s : tol::CreationScripts())
        if (std::string(s.procedure) == "CreateFBSession") session = &s;
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->selectors.empty());
    for (const char* sql : session->statements) Exec(sql);
    // The query has no ORDER BY, so the checks below count on the rows coming back in the order
    // the script inserted them.
    auto rs = conn->Execute("Select * From [FB Session]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_TRUE(rs->Fields("Ses Code").Value() == rt::Variant("Regular"));
    EXPECT_TRUE(rs->Fields("Description").Value() == rt::Variant("Regular time from monday-Saturday"));
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields("Ses Code").Value() == rt::Variant("Happy Hour"));
    EXPECT_TRUE(rs->Fields("Description").Value() == rt::Variant("Happy hour time only Monday"));
    rs->Close();
    // The first statement creates the table, so running the script again stops there, before the
    // statements that insert rows could add the two sessions a second time.
    EXPECT_THROW(Exec(session->statements[0]), rt::Error);
}

TEST_F(Scripts, AlterationScriptsAddTheirColumns) {
    // Each table starts with a single column that is not among those checked later, so every
    // column found afterwards must come from Add.
    Exec("CREATE TABLE [FB Room Reservation] ([Invoice Number] TEXT(50))");
    Exec("CREATE TABLE [FB Room] ([Room Code] TEXT(50))");
    Exec("CREATE TABLE [Purchase Order Lineitems] ([PO Number] TEXT(50))");
    Exec("CREATE TABLE [Customers] ([Customer Number] TEXT(50))");
    for (const char* t : {"FB Room Reservation", "FB Room", "Purchase Order Lineitems", "Customers"}) Named(t).Add();
    EXPECT_EQ(rec->Count(), 0u);
    for (const char* c : {"Total Person", "Session", "Cewek", "Mamih", "Jenis Bayar", "Jumlah Bayar", "Resv Status",
                          "FixedFlag", "Dept"})
        EXPECT_TRUE(Named("FB Room Reservation").ExistField(c)) << c;
    EXPECT_TRUE(Named("FB Room").ExistField("Dept"));
    for (const char* c : {"Multi Unit", "MU Qty", "MU Harga"})
        EXPECT_TRUE(Named("Purchase Order Lineitems").ExistField(c)) << c;
    EXPECT_TRUE(Named("Customers").ExistField("NPWP"));

    // A second run: silent for three of them, one box for the purchase order lines.
    Named("FB Room Reservation").Add();
    Named("Customers").Add();
    Named("Purchase Order Lineitems").Add();
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_NE(rec->Last().prompt.find("\r\nModule:AT_PurchaseOrderLineitems\r\nFunction:Tol_Base"), std::string::npos);
    // The FB Room script lets its error through on a second run: no box is added to the one
    // counted above, and the caller has to catch the exception.
    EXPECT_THROW(Named("FB Room").Add(), rt::Error);
}

TEST_F(Scripts, AddWithAnotherNameDoesNothing) {
    Exec("CREATE TABLE [Inventory] ([Item Number] TEXT(50))");
    // Add treats an unmatched name differently from Create: Create shows the not-defined box,
    // while Add returns without a word.
    Named("Inventory").Add();
    Named("customers").Add();  // exact names only
    EXPECT_EQ(rec->Count(), 0u);
}

}  // namespace
