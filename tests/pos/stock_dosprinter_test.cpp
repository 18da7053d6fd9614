// The dot-matrix printer driver: its code strings byte for byte, and what a
// run writes to its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pos/shell/stock/DoSPrinter.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {
// Each byte becomes two hex digits and a space, and the last space is dropped; buf holds those
// three characters and the ending zero. The loop reads unsigned char because a signed 0xFE would
// widen to FFFFFFFE and be cut short in buf.
std::string Hex(const std::string& s) {
    std::string out;
    char buf[4];
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TEST(DoSPrinter, CodeStrings) {
    DoSPrinter p;
    struct Case {
        const char* name;
        // Kept as a std::string because codes such as 1B 78 00 hold a zero byte, at which a C
        // string would end.
        std::string bytes;
        const char* want;
    } cases[] = {
        {"FontReset", p.FontReset(), "1B 40"},
        {"FontCondens", DoSPrinter::FontCondens(), "1B 0F"},
        {"FontNoCondens", DoSPrinter::FontNoCondens(), "12"},
        {"FontDouble", DoSPrinter::FontDouble(), "1B 47"},
        {"FontNoDouble", DoSPrinter::FontNoDouble(), "1B 48"},
        {"FontDraft", DoSPrinter::FontDraft(), "1B 78 00"},
        {"FontRoman", DoSPrinter::FontRoman(), "1B 78 01 1B 6B 00"},
        {"FontSSerif", DoSPrinter::FontSSerif(), "1B 78 01 1B 6B 01"},
        {"FontSize1", DoSPrinter::FontSize1(), "1B 4D 0F"},
        {"FontSize2", DoSPrinter::FontSize2(), "1B 50 0F"},
        {"FontSize3", DoSPrinter::FontSize3(), "1B 67"},
        {"FontSize4", DoSPrinter::FontSize4(), "1B 4D"},
        {"FontSize5", DoSPrinter::FontSize5(), "1B 50"},
        {"FontNormal", DoSPrinter::FontNormal(), "1B 50"},
        {"FontSize6", DoSPrinter::FontSize6(), "1B 50"},
        {"FontSize7", DoSPrinter::FontSize7(), "1B 50"},
        {"FontSize8", DoSPrinter::FontSize8(), "1B 50"},
        {"FontSize9", DoSPrinter::FontSize9(), "1B 50"},
        {"FontSize10", DoSPrinter::FontSize10(), "1B 0E"},
        {"FontBarcode", DoSPrinter::FontBarcode(), "1B 28 42 12 01 00 02 FE 46 00 05"},
        {"Bold", DoSPrinter::Bold(), "1B 45"},
        {"NoBold", DoSPrinter::NoBold(), "1B 46"},
        {"Italic", DoSPrinter::Italic(), "1B 34"},
        {"NoItalic", DoSPrinter::NoItalic(), "1B 35"},
        {"Underline", DoSPrinter::Underline(), ""},
        {"NoUnderline", DoSPrinter::NoUnderline(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(c.bytes), c.want) << c.name;
}

class DoSPrinterFile : public ::testing::Test {
protected:
    // Has to stay declared ahead of home_, which takes its path: members are built in the order
    // declared and destroyed in reverse.
    testsupport::TempDir dir_;
    testsupport::ScopedEnv home_{"NUVERO_HOME", dir_.path().c_str()};
    testsupport::ScopedEnv drive_{"NUVERO_DRIVE_ROOT", nullptr};
    std::string Output() { return Read(dir_.path() + "/drive_c/OUTPUT.TXT"); }
};

TEST_F(DoSPrinterFile, ARunBeginsWithAResetAndCutsLinesToThePageWidth) {
    {
        DoSPrinter p;
        p.setFilename("C:\\OUTPUT.TXT");
        ASSERT_TRUE(p.OpenPort());
        p.setPageWidth(40);
        p.PrintLN("ABC");
        p.setPageWidth(4);
        // Bold is two bytes, so with WXYZ the line has six; width 4 keeps 1B 45 57 58, the code
        // and WX.
        p.PrintLN(DoSPrinter::Bold() + "WXYZ");  // the codes count against the width
        p.ClosePort();
    }
    EXPECT_EQ(Hex(Output()), "1B 40 41 42 43 0D 0A 1B 45 57 58 0D 0A");
}

TEST_F(DoSPrinterFile, WidthZeroWritesEmptyLinesAndFontResetQueuesOneMore) {
    DoSPrinter p;
    p.setFilename("C:\\OUTPUT.TXT");
    p.PrintLN("before the port opens");  // nothing, the prefix waits
    ASSERT_TRUE(p.OpenPort());
    p.PrintLN("ABC");
    // The argument is built before PrintLN runs, so the reset is already queued when the line is
    // written. The width was not set in this test and cuts the text, code and X alike, to nothing,
    // while the queued 1B 40 stands outside the width and still goes out.
    p.PrintLN(p.FontReset() + "X");
    p.ClosePort();
    EXPECT_EQ(Hex(Output()), "1B 40 0D 0A 1B 40 0D 0A");
}

TEST_F(DoSPrinterFile, TheLptPortWritesItsPrintFileAndAFailedOpenWritesNothing) {
    DoSPrinter p;
    p.setDestination(2);
    ASSERT_TRUE(p.OpenPort());
    p.setPageWidth(10);
    p.PrintLN("LABEL");
    p.ClosePort();
    // The @ is no hex digit and so ends the \x1b escape; together they are the reset, 1B 40.
    EXPECT_EQ(Read(DoSPrinter::PortPath()), "\x1b@LABEL\r\n");

    DoSPrinter bad;
    bad.setFilename(dir_.path() + "/no/such/folder/out.txt");
    EXPECT_FALSE(bad.OpenPort());
    // A width is set so that the text is not cut to nothing, which leaves the failed open as the
    // case tried here.
    bad.setPageWidth(10);
    bad.PrintLN("X");  // no crash, nothing written
    bad.ClosePort();
}
