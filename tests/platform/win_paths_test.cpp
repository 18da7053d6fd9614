/*
 * Checks how Windows paths and printer device names are read on Linux. The fixture makes a
 * temporary folder the program folder, so drive letters turn into drive_c and drive_d inside it.
 * Mapping also touches the disk: it makes the drive's folder and looks up names already there, so
 * some tests prepare or inspect files besides comparing strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win/Paths.h"
#include "tests/support/FileMode.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

TEST(WinPaths, ProgramFolderIsTheExecutablesFolderUnlessOverridden) {
    {
        ScopedEnv home("NUVERO_HOME", nullptr);
        // The link names the running binary, so the expected folder does not depend on the working
        // directory.
        std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
        EXPECT_EQ(win::ProgramFolder(), exe.substr(0, exe.rfind('/')));
    }
    ScopedEnv home("NUVERO_HOME", "/opt/nuvero/");
    EXPECT_EQ(win::ProgramFolder(), "/opt/nuvero") << "no trailing slash, as App.Path";
}

TEST(WinPaths, LibraryFolderHoldsTheLibrary) {
    {
        ScopedEnv lib("TOLBASE_HOME", nullptr);
        EXPECT_TRUE(std::filesystem::exists(win::LibraryFolder() + "/libtolbase.so"));
    }
    ScopedEnv lib("TOLBASE_HOME", "/usr/lib/tolbase");
    EXPECT_EQ(win::LibraryFolder(), "/usr/lib/tolbase");
}

TEST(WinPaths, PrinterDeviceNames) {
    for (const char* n : {"LPT1:", "lpt1:", "LPT1", "LPT2:", "PRN", "prn:"}) EXPECT_TRUE(win::IsPrinterDevice(n)) << n;
    for (const char* n : {"LPT", "LPT0:", "LPT10:", "COM1:", "C:\\LPT1.TXT", ""})
        EXPECT_FALSE(win::IsPrinterDevice(n)) << n;
}

class MapPathTest : public ::testing::Test {
protected:
    // Declared first because members are built in order and home needs dir.path(); on the way out
    // the variables are restored before the folder goes.
    TempDir dir;
    ScopedEnv home{"NUVERO_HOME", dir.path()};
    ScopedEnv root{"NUVERO_DRIVE_ROOT", nullptr};
};

TEST_F(MapPathTest, TableOfPaths) {
    const std::string p = dir.path();
    struct Case {
        std::string in, out;
    } cases[] = {
        {"C:\\LOG.TXT", p + "/drive_c/LOG.TXT"},
        {"c:\\output.html", p + "/drive_c/output.html"},
        {"C:\\VORNPRINT.TXT", p + "/drive_c/VORNPRINT.TXT"},
        {"C:/a/b.txt", p + "/drive_c/a/b.txt"},
        {"c:x.txt", p + "/drive_c/x.txt"},
        {"\\LOG.TXT", p + "/drive_c/LOG.TXT"},
        {"D:\\data\\x.mdb", p + "/drive_d/data/x.mdb"},
        {p + "\\tolvane.ini", p + "/tolvane.ini"},
        {p + "\\skin\\blue\\back.gif", p + "/skin/blue/back.gif"},
        {"skin\\back.gif", "skin/back.gif"},
        {"/var/lib/nuvero/data.mdb", "/var/lib/nuvero/data.mdb"},  // a Linux path stays as it is
        {"LPT1:", "LPT1:"},
        {"\\\\kasir2\\EPSON", "\\\\kasir2\\EPSON"},  // a shared printer's name
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(win::MapPath(c.in), c.out) << c.in;
}

TEST_F(MapPathTest, DriveRootFromTheEnvironment) {
    // The variable moves drive C alone: d:\x still lands in drive_d.
    ScopedEnv r("NUVERO_DRIVE_ROOT", dir.file("c"));
    EXPECT_EQ(win::MapPath("C:\\LOG.TXT"), dir.file("c/LOG.TXT"));
    EXPECT_EQ(win::MapPath("d:\\x"), dir.file("drive_d/x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("c"))) << "the drive's folder is made on first use";
}

// Drive C holds the error log: its folder is made for its owner only.
TEST_F(MapPathTest, ADrivesFolderIsMadeForItsOwnerOnly) {
    // A strict umask could yield 0700 by itself and hide a folder made too open, so the test sets
    // its own.
    testsupport::ScopedUmask usual;
    EXPECT_EQ(win::MapPath("C:\\LOG.TXT"), dir.file("drive_c/LOG.TXT"));
    EXPECT_EQ(testsupport::ModeOf(dir.file("drive_c")), 0700u);
    EXPECT_EQ(win::ProgramDriveRoot(), dir.file("drive_c"));
}

TEST_F(MapPathTest, ExistingNamesAreFoundWhateverTheirCase) {
    std::filesystem::create_directories(dir.file("drive_c/Reports"));
    std::ofstream(dir.file("drive_c/Reports/Daily.TXT")) << "x";
    std::ofstream(dir.file("TolVane.ini")) << "x";
    EXPECT_EQ(win::MapPath("C:\\REPORTS\\daily.txt"), dir.file("drive_c/Reports/Daily.TXT"));
    EXPECT_EQ(win::MapPath("C:\\reports\\new.txt"), dir.file("drive_c/Reports/new.txt"));
    // Names are matched folder by folder. Nothing is called none, so the rest stays as typed, even
    // though a Daily.TXT exists under Reports.
    EXPECT_EQ(win::MapPath("C:\\none\\Daily.TXT"), dir.file("drive_c/none/Daily.TXT"));
    EXPECT_EQ(win::MapPath(dir.path() + "\\TOLVANE.INI"), dir.file("TolVane.ini"));
}

}  // namespace
