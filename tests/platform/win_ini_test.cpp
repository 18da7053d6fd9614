#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/win/Ini.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using testsupport::TempDir;

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class IniTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string ini = dir.file("tolvane.ini");
};

const std::string kSample =
    "; till settings\n"
    "[POS]\n"
    "LenChar=40\n"
    "Header1 =  Toko Maju  \n"
    "Quoted=\"  padded  \"\n"
    "Single='x'\n"
    "Lone=\"\n"
    "Empty=\n"
    "NoEquals\n"
    ";Commented=1\n"
    "\n"
    "[Main]\n"
    "DisplayError=1\n"
    "[main]\n"
    "DisplayError=second section of the same name is not read\n"
    "Only=in the second\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};

TEST_F(IniTest, ReadsAsWindowsDoes) {
    WriteFile(ini, kSample);
    const ReadCase cases[] = {
        {"POS", "LenChar", "", "40"},
        {"pos", "lenchar", "", "40"},                 // sections and keys ignore letter case
        {" POS ", " LenChar ", "", "40"},             // blanks around the names do not count
        {"POS", "Header1", "", "Toko Maju"},          // blanks around the value are dropped
        {"POS", "Quoted", "", "  padded  "},          // one pair of surrounding quotes is dropped
        {"POS", "Single", "", "x"},
        {"POS", "Lone", "", "\""},                    // a lone quote stays
        {"POS", "Empty", "dflt", ""},                 // an empty value is a value, not the default
        {"POS", "NoEquals", "dflt", "dflt"},
        {"POS", "Commented", "dflt", "dflt"},
        {"POS", "Missing", "dflt", "dflt"},
        {"POS", "Missing", "dflt   ", "dflt"},        // the default loses its trailing blanks
        {"Nope", "LenChar", "dflt", "dflt"},
        {"MAIN", "DisplayError", "", "1"},
        {"Main", "Only", "dflt", "dflt"},             // only the first section of a name is read
        {"POS", "DisplayError", "dflt", "dflt"},      // a key of another section
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(win::GetPrivateProfileString(c.section, c.key, c.defaultValue, ini), c.expected);
    }
}

TEST_F(IniTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "x", dir.file("none.ini")), "x");
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "LenChar", 7, dir.file("none.ini")), 7);
}

TEST_F(IniTest, ReadIsCutAtTheBufferSize) {
    const std::string longValue(300, 'a');
    WriteFile(ini, "[POS]\nHeader2=" + longValue + "\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header2", "", ini), std::string(254, 'a'));
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header2", "", ini, 11), std::string(10, 'a'));
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header2", "", ini, 0), "");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Missing", std::string(300, 'd'), ini), std::string(254, 'd'));
}

TEST_F(IniTest, CrLfFilesReadAndKeepTheirLineEnds) {
    WriteFile(ini, "[POS]\r\nLenChar=40\r\nFooter1=Terima kasih\r\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "40");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Footer1", "", ini), "Terima kasih");
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\r\nLenChar=50\r\nFooter1=Terima kasih\r\n");
}

TEST_F(IniTest, IntReadsTheLeadingNumber) {
    WriteFile(ini, "[POS]\na=42\nb=-7\nc=12abc\nd=abc\ne=\n");
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "a", 0, ini), 42);
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "b", 0, ini), -7);
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "c", 0, ini), 12);
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "d", 5, ini), 0);
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "e", 5, ini), 5);
    EXPECT_EQ(win::GetPrivateProfileInt("POS", "f", 5, ini), 5);
}

TEST_F(IniTest, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
    WriteFile(ini, kSample);
    ASSERT_TRUE(win::WritePrivateProfileString("pos", "HEADER1", "Toko Baru", ini));
    std::string expected = kSample;
    expected.replace(expected.find("Header1 =  Toko Maju  "), 22, "Header1=Toko Baru");
    EXPECT_EQ(ReadFile(ini), expected);
}

TEST_F(IniTest, WriteAddsAMissingKeyAtTheEndOfItsSection) {
    WriteFile(ini, "[POS]\nLenChar=40\n\n[Main]\nDisplayError=1\n");
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "MarginAtas", "2", ini));
    ASSERT_TRUE(win::WritePrivateProfileString("MAIN", "DSN", "VORN", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nLenChar=40\nMarginAtas=2\n\n[Main]\nDisplayError=1\nDSN=VORN\n");
}

TEST_F(IniTest, WriteCreatesFileAndSection) {
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "Batas Saldo Customer", "50000", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nBatas Saldo Customer=50000\n");
    ASSERT_TRUE(win::WritePrivateProfileString("Main", "FormatNumeric", "###,###,###,##0.00", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nBatas Saldo Customer=50000\n\n[Main]\nFormatNumeric=###,###,###,##0.00\n");
    EXPECT_EQ(win::GetPrivateProfileString("main", "formatnumeric", "", ini), "###,###,###,##0.00");
}

TEST_F(IniTest, EmptyValueIsWrittenAndReadsEmpty) {
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "Header2", "", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nHeader2=\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header2", "", ini), "");
}

TEST_F(IniTest, ALineBreakInTheValueAddsNoLine) {
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "Header1", "a\r\n[Main]\nDisplayError=1", ini));
    EXPECT_EQ(win::GetPrivateProfileString("Main", "DisplayError", "none", ini), "none");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header1", "", ini), "a  [Main] DisplayError=1");
}

TEST_F(IniTest, NamesThatCannotStandInTheFileAreRefused) {
    EXPECT_FALSE(win::WritePrivateProfileString("", "k", "v", ini));
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "", "v", ini));
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "a=b", "v", ini));
    EXPECT_FALSE(win::WritePrivateProfileString("P]OS", "k", "v", ini));
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "k\nx", "v", ini));
    struct stat st;
    EXPECT_NE(::stat(ini.c_str(), &st), 0) << "nothing was written";
}

TEST_F(IniTest, ReadOnlyFileRefusesTheWriteAndStaysAsItWas) {
    WriteFile(ini, "[POS]\nLenChar=40\n");
    ::chmod(ini.c_str(), 0444);
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "LenChar", "50", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nLenChar=40\n");
}

TEST_F(IniTest, MissingFolderRefusesTheWrite) {
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "LenChar", "50", dir.file("no/such/tolvane.ini")));
}

TEST_F(IniTest, WriteLeavesNoTemporaryFileAndKeepsPermissions) {
    WriteFile(ini, "[POS]\n");
    ::chmod(ini.c_str(), 0640);
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", ini));
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
    EXPECT_EQ(files, 1u);
    struct stat st;
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(IniTest, WritersAtTheSameTimeLoseNoKey) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([this, t] {
            for (int k = 0; k < 10; ++k)
                win::WritePrivateProfileString("POS", "K" + std::to_string(t) + "_" + std::to_string(k), "v", ini);
        });
    for (auto& w : writers) w.join();
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(win::GetPrivateProfileString("POS", "K" + std::to_string(t) + "_" + std::to_string(k), "", ini), "v");
}

TEST_F(IniTest, DeleteKeyRemovesOnlyThatLine) {
    WriteFile(ini, "[POS]\nA=1\nB=2\n[Main]\nA=3\n");
    EXPECT_TRUE(win::DeletePrivateProfileKey("pos", "a", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nB=2\n[Main]\nA=3\n");
    EXPECT_TRUE(win::DeletePrivateProfileKey("POS", "Missing", ini));
    EXPECT_TRUE(win::DeletePrivateProfileKey("POS", "A", dir.file("none.ini")));
}

TEST_F(IniTest, WindowsStyleFileNameReachesTheSameFile) {
    testsupport::ScopedEnv home("NUVERO_HOME", dir.path());
    WriteFile(ini, "[POS]\nLenChar=40\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", dir.path() + "\\TOLVANE.INI"), "40");
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", dir.path() + "\\tolvane.ini"));
    EXPECT_EQ(ReadFile(ini), "[POS]\nLenChar=50\n");
}

}  // namespace
