// The receipt printer channel: its code table, the cut of each line, the
// targets it writes to, and how it reports a printer that cannot be used.
#include <unistd.h>
#include <filesystem>

#include "tests/pos/TillFixture.h"
#include "tests/support/FileMode.h"

namespace {

// Checks what the receipt printer channel writes by reading its output back, mostly byte for byte.
// A printing test sets its keys with Ini, sends lines with PrintLine and closes the document with
// EndPrint, and reads the output only after that close. The settings choose between the print
// file, whose path then shows up in viewed, and the port set under Ports, which adds nothing
// there. Messages to the user are counted through rec_.
class LptTest : public TillFixture {};

TEST(LptCodes, TableBytes) {
    // The expected bytes come from initializer lists, so a 0 is a real byte of the string:
    // DraftQuality must be three bytes long and may not end at its zero as a C string would.
    struct Case {
        const std::string& code;
        std::string bytes;
    } cases[] = {
        {modLPT::Reset, {27, 64}},
        {modLPT::CondensedOn, {27, 15}},
        {modLPT::CondensedOff, {18}},
        {modLPT::ItalicOn, {27, 52}},
        {modLPT::ItalicOff, {27, 53}},
        {modLPT::BoldOn, {27, 69}},
        {modLPT::BoldOff, {27, 70}},
        {modLPT::DoubleStrikeOn, {27, 71}},
        {modLPT::DoubleStrikeOff, {27, 72}},
        {modLPT::GraphicCharTable, {27, 116, 1}},
        {modLPT::Unidirectional, {27, 85, 1}},
        {modLPT::DraftQuality, {27, 120, 0}},
        {modLPT::RomanLQ, {27, 120, 1, 27, 107, 0}},
        {modLPT::SansSerifLQ, {27, 120, 1, 27, 107, 1}},
        {modLPT::LineFeed, {10}},
        {modLPT::ProportionalOn, {27, 112, 1}},
        {modLPT::ProportionalOff, {27, 112, 0}},
        {modLPT::LetterQuality, {27, 120, 1}},
        {modLPT::PrestigeLQ, {27, 120, 1, 27, 107, 3}},
        {modLPT::ScriptLQ, {27, 120, 1, 27, 107, 4}},
        {modLPT::Superscript, {27, 83, 0}},
        {modLPT::Subscript, {27, 83, 1}},
        {modLPT::ScriptOff, {27, 84}},
        {modLPT::Pica, {27, 80}},
        {modLPT::Elite, {27, 77}},
        {modLPT::Pitch15, {27, 103}},
        {modLPT::PicaCondensed, {27, 80, 15}},
        {modLPT::EliteCondensed, {27, 77, 15}},
        {modLPT::DoubleWidthLine, {27, 14}},
        {modLPT::DoubleWidthOff, {20}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, c.bytes);
}

TEST(LptCodes, SingleByteCodePage) {
    // The input is UTF-8. The two bytes C3 A9 become the one byte E9 and the three bytes of the
    // euro sign become 80, so one character takes one place on the paper.
    EXPECT_EQ(modLPT::ToPrinterCodePage("Caf\xc3\xa9 \xe2\x82\xac 5"), "Caf\xe9 \x80 5");
    // Three input bytes give a single question mark, because the replacement is made per character
    // and not per byte.
    EXPECT_EQ(modLPT::ToPrinterCodePage("\xe4\xb8\xad"), "?");  // not in the code page
    // Control bytes must pass unchanged or printer codes inside a line would break. The length 3
    // is given because the string would otherwise end before its zero byte.
    EXPECT_EQ(modLPT::ToPrinterCodePage(std::string("\x1b@\x00", 3)), std::string("\x1b@\x00", 3));
}

TEST_F(LptTest, LinesAreCutToTheLineLengthCodesIncluded) {
    Ini("POS", "LenChar", "10");
    modLPT::PrintLine("abcdefghijklmno");
    modLPT::PrintLine("0123456789");
    modLPT::PrintLine("");
    // The codes use up 2 + 3 + 2 = 7 of the 10 places, so only ABC is left of the text.
    modLPT::PrintLine(modLPT::Reset + modLPT::PicaCondensed + modLPT::BoldOn + "ABCDEFGHIJ");
    modLPT::EndPrint();
    // A line of exactly ten characters stays whole and an empty one still gives a line end. CR LF
    // is added after the cut and not counted in the ten. The literal is split before EABC because
    // those letters would be read as part of the hex escape.
    EXPECT_EQ(Printed(),
              "abcdefghij\r\n0123456789\r\n\r\n\x1b@\x1bP\x0f\x1b"
              "EABC\r\n");
    EXPECT_EQ(viewed, std::vector<std::string>{PrintFile()});
}

TEST_F(LptTest, LineLengthDefault) {
    struct Case {
        const char* stored;  // nullptr: no key
        int length;
        const char* after;
    } cases[] = {{nullptr, 50, "50"}, {"0", 50, "50"}, {"-5", 50, "-5"}, {"33", 33, "33"}};
    for (const Case& c : cases) {
        WriteIniText(c.stored ? std::string("[POS]\nLenChar=") + c.stored + "\n" : std::string());
        EXPECT_EQ(modLPT::LineLength(), c.length) << (c.stored ? c.stored : "missing");
        // Must follow the LineLength call, which writes the default 50 back when the key is
        // missing or 0. With -5 it also returns 50 but leaves the stored value alone.
        EXPECT_EQ(modSetting::ReadIni("POS", "LenChar"), c.after);
    }
}

TEST_F(LptTest, EachDocumentReplacesThePrintFile) {
    modLPT::PrintLine("first");
    modLPT::EndPrint();
    modLPT::PrintLine("second");
    Ini("POS", "PrintDestination", "0");  // takes effect with the next document
    modLPT::PrintLine("more");
    modLPT::EndPrint();
    // Both lines are in the print file, since the target is chosen at a document's first line.
    // Nothing of the first document remains.
    EXPECT_EQ(Printed(), "second\r\nmore\r\n");
    EXPECT_EQ(viewed.size(), 1u);  // the second document ended on the printer port
}

TEST_F(LptTest, EndWithNothingWrittenShowsNothing) {
    modLPT::EndPrint();
    EXPECT_TRUE(viewed.empty());
    // The file is created by the first line printed, so closing an empty document must not leave
    // one behind.
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

TEST_F(LptTest, PrinterPortIsTheFileOrDeviceTheSettingsName) {
    Ini("POS", "PrintDestination", "0");
    modLPT::PrintLine("ke port");
    modLPT::EndPrint();
    EXPECT_EQ(ReadFile(dir_.file("LPT1.TXT")), "ke port\r\n");
    // The port is looked up again for the next document, which goes to this path instead of
    // LPT1.TXT.
    Ini("Ports", "LPT1", dir_.file("usb-lp0"));
    modLPT::PrintLine("ke printer");
    modLPT::EndPrint();
    EXPECT_EQ(ReadFile(dir_.file("usb-lp0")), "ke printer\r\n");
    EXPECT_TRUE(viewed.empty());
}

// A print file holds the bills printed to it.
TEST_F(LptTest, APrintFileIsItsOwnersOnly) {
    Ini("POS", "PrintDestination", "0");
    // Each call prints one complete document, so a second call opens the file again.
    const auto print = [] {
        modLPT::PrintLine("nota");
        modLPT::EndPrint();
    };
    testsupport::ExpectOwnerOnlyAndKept(dir_.file("LPT1.TXT"), print);
    testsupport::ExpectOthersTakenAwayWhenWrittenAgain(dir_.file("LPT1.TXT"), print);
}

TEST_F(LptTest, UnwritablePrintFileFallsBackToAStampedFile) {
    const std::string cwd = std::filesystem::current_path();
    // The fallback file is written to the current folder. That folder belongs to the whole
    // process, so it is put back before the checks.
    std::filesystem::current_path(dir_.path());
    Ini("Main", "PrintFile", dir_.file("no-such-folder/nota.txt"));
    modLPT::PrintLine("cadangan");
    modLPT::EndPrint();
    std::filesystem::current_path(cwd);
    EXPECT_EQ(ReadFile(dir_.file("X261214143005.TXT")), "cadangan\r\n");
    EXPECT_EQ(viewed, std::vector<std::string>{dir_.file("no-such-folder/nota.txt")});
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(LptTest, APrinterThatCannotBeOpenedIsReportedOncePerDocument) {
    Ini("Main", "DisplayError", "1");
    Ini("POS", "PrintDestination", "0");
    Ini("Ports", "LPT1", dir_.file("no-such-folder/lp0"));
    // Six lines fail but only two messages are expected: the first failure silences the rest of
    // its document, and EndPrint lets the next document report again.
    for (int doc = 0; doc < 2; ++doc) {
        modLPT::PrintLine("satu");
        modLPT::PrintLine("dua");
        modLPT::PrintLine("tiga");
        modLPT::EndPrint();
    }
    ASSERT_EQ(rec_->Count(), 2u);
    EXPECT_NE(rec_->Last().prompt.find("Sub/Function: PrintLine"), std::string::npos);
    EXPECT_NE(rec_->Last().prompt.find("tidak bisa dibuka"), std::string::npos);
}

}  // namespace
