#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/printing/PrinterPort.h"
#include "platform/win/Ini.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using printing::PortTarget;
using printing::PrinterPort;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A program folder of its own, whose tolvane.ini may name the ports.
struct PrinterPortTest : ::testing::Test {
    TempDir home;
    ScopedEnv env{"NUVERO_HOME", home.path()};
    ScopedEnv drive{"NUVERO_DRIVE_ROOT", home.file("drive_c")};
    void SetPort(const std::string& key, const std::string& value) {
        ASSERT_TRUE(win::WritePrivateProfileString("Ports", key, value, home.file("tolvane.ini")));
    }
};

}  // namespace

TEST_F(PrinterPortTest, WithoutASettingLpt1IsAPrintFileInTheProgramFolder) {
    PrinterPort port;
    ASSERT_TRUE(port.Open("LPT1:")) << port.LastError();
    EXPECT_EQ(port.Path(), home.file("LPT1.TXT"));
    // Control codes, a NUL and bytes above 127 go out as they are.
    const std::string bytes("\x1b@\x1b\x0f" "ABC\0\xff", 9);
    EXPECT_TRUE(port.Write(bytes));
    EXPECT_TRUE(port.WriteLine("Total"));
    EXPECT_TRUE(port.Close());
    EXPECT_EQ(Slurp(home.file("LPT1.TXT")), bytes + "Total\r\n");
}

TEST_F(PrinterPortTest, EachOpenOfAPrintFileStartsAFreshDocument) {
    PrinterPort port;
    ASSERT_TRUE(port.Open("lpt1"));
    port.WriteLine("first document, a longer one");
    ASSERT_TRUE(port.Open("LPT1:"));  // closes the first
    port.WriteLine("second");
    port.Close();
    EXPECT_EQ(Slurp(home.file("LPT1.TXT")), "second\r\n");
}

TEST_F(PrinterPortTest, TheSettingNamesTheTarget) {
    struct Case { std::string value, expected; };
    const Case cases[] = {
        {"nota.txt", home.file("nota.txt")},                   // relative: in the program folder
        {"C:\\VORNPRINT.TXT", home.file("drive_c/VORNPRINT.TXT")},  // Windows-style: mapped
        {home.file("abs.prn"), home.file("abs.prn")},
        {"/dev/usb/lp0", "/dev/usb/lp0"},
    };
    for (const auto& c : cases) {
        SetPort("LPT1", c.value);
        EXPECT_EQ(PortTarget("LPT1:"), c.expected) << c.value;
    }
    EXPECT_EQ(PortTarget("PRN"), home.file("PRN.TXT"));
    EXPECT_EQ(PortTarget(home.file("plain.txt")), home.file("plain.txt"));  // not a port: the file itself
}

TEST_F(PrinterPortTest, ADeviceIsWrittenAsItIsAndAMissingOneIsReported) {
    SetPort("LPT1", "/dev/null");  // a character device: opened, not replaced
    PrinterPort port;
    ASSERT_TRUE(port.Open("LPT1:")) << port.LastError();
    EXPECT_TRUE(port.WriteLine("ok"));
    EXPECT_TRUE(port.Close());

    SetPort("LPT1", "/dev/nuvero-no-such-printer");  // never created as a file
    EXPECT_FALSE(port.Open("LPT1:"));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.LastError().find("/dev/nuvero-no-such-printer"), std::string::npos) << port.LastError();
    EXPECT_NE(port.LastError().find("tidak bisa dibuka"), std::string::npos);
}

TEST_F(PrinterPortTest, FailuresAnswerFalseWithAReason) {
    PrinterPort port;
    EXPECT_FALSE(port.Write("lost"));
    EXPECT_EQ(port.LastError(), "Printer belum dibuka");
    EXPECT_TRUE(port.Close());  // nothing open: nothing to do

    EXPECT_FALSE(port.Open(home.file("no-folder/out.txt")));
    EXPECT_NE(port.LastError().find("No such file"), std::string::npos) << port.LastError();
    EXPECT_FALSE(port.WriteLine("lost"));
    EXPECT_FALSE(port.Open(""));
}
