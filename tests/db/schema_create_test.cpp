/*
 * Checks db::CreateDatabase from the outside: tests work in a scratch folder, build a database
 * there from the registered schema, an altered copy or a small one of their own, then open the
 * file over ADO and read it back with SQL. Failure cases look at the error raised and count what
 * is left in the folder, so a half-made database or a stray temporary file shows up. The last test
 * runs the command-line tool as a separate process and judges it by its exit code and by what it
 * did to the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/win/Shell.h"
#include "tests/support/TempDir.h"

using testsupport::TempDir;

namespace {

ado::ConnectionPtr OpenFile(const std::string& path) {
    auto conn = ado::Connection::Create();
    conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";");
    return conn;
}

// Counts the direct entries of a folder, subfolders included, without descending. The cast to void
// only keeps the unused loop variable from raising a warning.
size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
    return n;
}

class CreateDatabaseTest : public ::testing::Test {
protected:
    // Must stay declared before file: members are initialised in declaration order, and the
    // initialiser of file calls dir.file().
    TempDir dir;
    std::string file = dir.file("data.mdb");
};

struct Column {
    const char* name;
    ado::DataTypeEnum type;  // adVarWChar: any text type (TEXT or MEMO)
};
struct TableCase {
    const char* table;
    std::vector<Column> columns;
};

// Only an expected adVarWChar is loose, accepting long text as well; any other expected type must
// match exactly, so an adInteger column never passes as adSingle.
bool SameType(ado::DataTypeEnum actual, ado::DataTypeEnum expected) {
    if (expected == ado::adVarWChar) return actual == ado::adVarWChar || actual == ado::adLongVarWChar;
    return actual == expected;
}

TEST_F(CreateDatabaseTest, SystemTablesWithTheirColumns) {
    db::CreateDatabase(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Counted before this test opens the file, because a connection that writes puts a -wal file
    // beside it and would raise the count.
    EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file left beside it";

    const TableCase cases[] = {
        {"[system variabel]",
         {{"VarName", ado::adVarWChar},
          {"VarLen", ado::adInteger},
          {"VarValue", ado::adVarWChar},
          {"Keterangan", ado::adVarWChar}}},
        {"[SystemID]", {{"Code", ado::adVarWChar}, {"Next Number", ado::adInteger}}},
        {"[Err Number]",
         {{"ErrNumber", ado::adSingle},
          {"ErrDescription", ado::adVarWChar},
          {"ErrDisplay", ado::adBoolean},
          {"ErrDescBahasa", ado::adVarWChar}}},
        {"[SysLog]",
         {{"TglJam", ado::adDate},
          {"Computer", ado::adVarWChar},
          {"UserID", ado::adVarWChar},
          {"LogText", ado::adVarWChar}}},
    };
    auto conn = OpenFile(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto rs = ado::Recordset::Create();
        rs->Open(std::string("SELECT * FROM ") + c.table, conn);
        // Asserted rather than expected, since the loop below indexes fields by the expected
        // column count and would run past the end of a shorter table.
        ASSERT_EQ(rs->FieldCount(), static_cast<long>(c.columns.size()));
        for (size_t i = 0; i < c.columns.size(); ++i) {
            ado::Field f = rs->Fields(static_cast<long>(i));
            EXPECT_EQ(f.Name(), c.columns[i].name);
            EXPECT_TRUE(SameType(f.Type(), c.columns[i].type)) << c.columns[i].name << " is of type " << f.Type();
        }
        // [system variabel] starts with the upgrade flags of the tables a new file already holds.
        if (std::string(c.table) != "[system variabel]") {
            EXPECT_TRUE(rs->EOF_()) << "a new table is empty";
        }
    }
    // The framework's numbering flags are 56 characters long.
    EXPECT_GE(OpenFile(file)->Execute("SELECT VarName FROM [system variabel]")->Fields(0L).DefinedSize(), 56);
}

TEST_F(CreateDatabaseTest, SystemVariabelKeepsOneRowPerNameInAnyCase) {
    db::CreateDatabase(file);
    auto conn = OpenFile(file);
    // The new table already holds upgrade flags, so the test needs a name that is not among them;
    // otherwise the first insert, which must succeed, would be refused.
    const std::string flag = "Flag of a later upgrade step";
    conn->Execute("insert into [system variabel](varname,varlen,varvalue,keterangan)  values('" + flag +
                  "',1,'1','nil')");
    EXPECT_THROW(conn->Execute("insert into [System Variabel](varname,varlen,varvalue,keterangan) values('" + flag +
                               "',1,'1','nil')"),
                 rt::Error);
    auto rs = conn->Execute("select VarValue from [system variabel] where [varName]='" + flag + "'");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields("VarValue").Value(), rt::Variant("1"));
}

TEST_F(CreateDatabaseTest, LogEntriesOfTheSameSecondAreBothKept) {
    db::CreateDatabase(file);
    auto conn = OpenFile(file);
    // Inserts two rows equal in every column, so a unique key over any of them, the time included,
    // would make the second insert throw.
    for (int i = 0; i < 2; ++i)
        conn->Execute(
            "INSERT INTO [SysLog] ([TglJam],[Computer],[UserID],[LogText]) "
            "VALUES (#12/14/2026 08:00:00#,'1','ADM','Reset nomor nota.')");
    auto rs = conn->Execute("SELECT Count(*) AS n FROM [SysLog]");
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant(2));
}

TEST_F(CreateDatabaseTest, ExistingFileIsKeptUnlessOverwriteIsAsked) {
    // The unnamed stream is destroyed at the end of this statement, so the three bytes are on file
    // before CreateDatabase looks at it.
    std::ofstream(file) << "old";
    try {
        db::CreateDatabase(file);
        // Records the failure without leaving the test, so the size check below still runs.
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number, 58);
    }
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
    db::CreateOptions force;
    force.overwrite = true;
    db::CreateDatabase(file, force);
    auto conn = OpenFile(file);
    EXPECT_NO_THROW(conn->Execute("SELECT * FROM [SysLog]"));
}

// The database holds sales, customers and password hashes: it and the
// journal files SQLite makes beside it are their owner's only.
TEST_F(CreateDatabaseTest, FileAndItsJournalAreOwnerOnly) {
    // With mask 022 a file created in the ordinary way with 0666 would end up 0644, so 0600 has to
    // come from the creating code and not from a strict mask in the tester's shell. The mask
    // belongs to the whole process, hence the restore afterwards.
    const mode_t mask = ::umask(022);
    db::CreateDatabase(file);
    auto conn = OpenFile(file);
    // A write makes SQLite create the -wal file, and conn stays open during the checks because
    // closing the last connection normally removes it.
    conn->Execute("CREATE TABLE [ModeCheck] ([A] LONG)");
    ::umask(mask);
    for (const std::string& path : {file, file + "-wal"}) {
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
}

TEST_F(CreateDatabaseTest, FolderNameWithSemicolonAndQuote) {
    // Semicolon and quote both have a meaning in a connection string. OpenFile pastes the path in
    // unquoted, so this test looks only at the file system.
    std::string folder = dir.file("toko; \"pusat\"");
    std::filesystem::create_directory(folder);
    db::CreateDatabase(folder + "/data.mdb");
    EXPECT_TRUE(std::filesystem::exists(folder + "/data.mdb"));
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(CreateDatabaseTest, MissingFolderIsError76) {
    try {
        db::CreateDatabase(dir.file("none/data.mdb"));
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number, 76);
    }
}

// A schema whose later part fails: nothing of it may remain.
TEST_F(CreateDatabaseTest, AFailingPartLeavesNoFile) {
    // Each spoil function adds one broken part to an otherwise good schema; lambdas without
    // captures convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*spoil)(db::Schema&);
    } cases[] = {
        {"bad table",
         [](db::Schema& s) {
             s.AddTable({"zz", "CREATE TABLE [zz] ([a] TEXT(10), [a] LONG)", {}, 0});
         }},
        {"bad index",
         [](db::Schema& s) {
             // The table itself is valid; only its index, on a table that does not exist, fails.
             s.AddTable({"zz", "CREATE TABLE [zz] ([a] LONG)", {"CREATE INDEX [zz a] ON [nope] ([a])"}, 0});
         }},
        {"bad starter row",
         [](db::Schema& s) {
             s.AddStarterRows({"rows", {"INSERT INTO [nope] (a) VALUES (1)"}, 0});
         }},
        {"failing step",
         [](db::Schema& s) {
             s.AddStarterStep(
                 {"step", [](ado::Connection&, const db::CreateOptions&) { throw rt::Error(5, "no"); }, 0});
         }},
        {"twice",
         [](db::Schema& s) {
             // The statement would run, as it creates SysLog2; what must be refused is the part
             // name SysLog being registered a second time.
             s.AddTable({"SysLog", "CREATE TABLE [SysLog2] ([a] LONG)", {}, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one case's broken part does not carry over into the next.
        db::Schema schema = db::Schema::Registered();
        schema.AddStarterRows({"a row", {"INSERT INTO [SystemID] ([Code],[Next Number]) VALUES ('INV',1)"}, -1});
        c.spoil(schema);
        EXPECT_THROW(db::CreateDatabase(file, {}, schema), rt::Error);
        // Also keeps the cases independent: a file left behind would make the next call throw
        // merely because the file exists.
        EXPECT_EQ(FilesIn(dir.path()), 0u);
    }
}

TEST_F(CreateDatabaseTest, AFailureNamesThePart) {
    db::Schema schema;
    schema.AddTable({"Broken", "CREATE TABLE [Broken] ([a] TEXT(10), [a] LONG)", {}, 0});
    try {
        db::CreateDatabase(file, {}, schema);
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        // Source is made of the kind of part and its registered name.
        EXPECT_EQ(e.Source, "table Broken");
    }
}

TEST_F(CreateDatabaseTest, StarterRowsAndStepsRunWithTheOptions) {
    db::Schema schema = db::Schema::Registered();
    schema.AddStarterRows({"numbering",
                           {"INSERT INTO [system variabel] (VarName,VarLen,VarValue,Keterangan) "
                            "VALUES ('NoNota',8,'#YYMMDD#','nil')"},
                           0});
    // Stores the password's length, so finding '4' for "abcd" below proves that the step received
    // the caller's options.
    schema.AddStarterStep({"admin",
                           [](ado::Connection& conn, const db::CreateOptions& o) {
                               conn.Execute("INSERT INTO [SystemID] ([Code],[Next Number]) VALUES ('" +
                                            std::to_string(o.adminPassword.size()) + "',1)");
                           },
                           0});
    db::CreateOptions options;
    options.adminPassword = "abcd";
    db::CreateDatabase(file, options, schema);
    auto conn = OpenFile(file);
    auto rs = conn->Execute("SELECT VarValue FROM [system variabel] WHERE VarName='nonota'");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("#YYMMDD#"));
    rs = conn->Execute("SELECT Code FROM [SystemID]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("4"));
}

TEST_F(CreateDatabaseTest, ViewsAndSavedQueriesAreKeptInTheFile) {
    db::Schema schema = db::Schema::Registered();
    schema.AddStarterRows(
        {"vars",
         {"INSERT INTO [system variabel] (VarName,VarLen,VarValue,Keterangan) VALUES ('a',1,'1','nil')",
          "INSERT INTO [system variabel] (VarName,VarLen,VarValue,Keterangan) VALUES ('b',1,'2','nil')"},
         0});
    schema.AddView({"qryVars", "SELECT VarName, VarValue FROM [system variabel]", 0});
    schema.AddQuery({"qry_Var", {"pName"}, "SELECT VarValue FROM [system variabel] WHERE VarName=[pName]", 0});
    db::CreateDatabase(file, {}, schema);
    auto conn = OpenFile(file);
    // Filtered by name because the table also holds the upgrade flags of a new file.
    auto rs = conn->Execute("SELECT Count(*) FROM qryVars WHERE VarName IN ('a', 'b')");
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant(2));
    // The argument fills pName, and 'B' finds the row stored as 'b', since text compares without
    // regard to case.
    rs = conn->Execute("qry_Var 'B'");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields(0L).Value(), rt::Variant("2"));
}

}  // namespace

namespace {

// The tool sits beside the test programs in the build folder.
std::string Tool() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/tolbase-mkdb"; }

// Exit codes: 2 without a path, 0 when the file is made, 1 when it exists and --force is not
// given. The unchanged write time shows that the refusal left the file alone.
TEST_F(CreateDatabaseTest, ToolCreatesAndRefusesToOverwrite) {
    std::string out;
    EXPECT_EQ(win::RunProgram(Tool(), {}, out), 2);
    EXPECT_EQ(win::RunProgram(Tool(), {file}, out), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    auto before = std::filesystem::last_write_time(file);
    EXPECT_EQ(win::RunProgram(Tool(), {file}, out), 1);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_EQ(win::RunProgram(Tool(), {file, "--force"}, out), 0);
    EXPECT_NO_THROW(OpenFile(file)->Execute("SELECT * FROM [system variabel]"));
}

}  // namespace
