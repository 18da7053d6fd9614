#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/win/Ini.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using testsupport::TempDir;

namespace {

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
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
        {"pos", "lenchar", "", "40"},         // sections and keys ignore letter case
        {" POS ", " LenChar ", "", "40"},     // blanks around the names do not count
        {"POS", "Header1", "", "Toko Maju"},  // blanks around the value are dropped
        {"POS", "Quoted", "", "  padded  "},  // one pair of surrounding quotes is dropped
        {"POS", "Single", "", "x"},
        {"POS", "Lone", "", "\""},     // a lone quote stays
        {"POS", "Empty", "dflt", ""},  // an empty value is a value, not the default
        {"POS", "NoEquals", "dflt", "dflt"},
        {"POS", "Commented", "dflt", "dflt"},
        {"POS", "Missing", "dflt", "dflt"},
        {"POS", "Missing", "dflt   ", "dflt"},  // the default loses its trailing blanks
        {"Nope", "LenChar", "dflt", "dflt"},
        {"MAIN", "DisplayError", "", "1"},
        {"Main", "Only", "dflt", "dflt"},         // only the first section of a name is read
        {"POS", "DisplayError", "dflt", "dflt"},  // a key of another section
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

// The cut counts bytes but never leaves half a UTF-8 character at the end:
// a character it would split is left out whole.
TEST_F(IniTest, CutNeverSplitsAUtf8Character) {
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80";
    auto times = [](const std::string& part, size_t n) {
        std::string r;
        for (size_t i = 0; i < n; ++i) r += part;
        return r;
    };
    const struct {
        std::string value;
        std::string expected;
    } cases[] = {
        {std::string(253, 'a') + e, std::string(253, 'a')},
        {std::string(252, 'a') + e, std::string(252, 'a') + e},
        {std::string(252, 'a') + euro, std::string(252, 'a')},
        {std::string(253, 'a') + euro, std::string(253, 'a')},
        {std::string(251, 'a') + euro, std::string(251, 'a') + euro},
        {std::string(251, 'a') + smile, std::string(251, 'a')},
        {std::string(250, 'a') + smile, std::string(250, 'a') + smile},
        {times(e, 200), times(e, 127)},
        {times(euro, 100), times(euro, 84)},
        {times(smile, 70), times(smile, 63)},
        {std::string(300, '\x80'), std::string(254, '\x80')},  // no UTF-8: cut where it falls
    };
    for (const auto& c : cases) {
        WriteFile(ini, "[POS]\nHeader1=" + c.value + "\n");
        EXPECT_EQ(win::GetPrivateProfileString("POS", "Header1", "", ini), c.expected) << c.value.size() << " bytes";
        EXPECT_EQ(win::GetPrivateProfileString("POS", "Missing", c.value, ini), c.expected) << "as the default";
    }
    WriteFile(ini, "[POS]\nHeader1=a" + e + "\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Header1", "", ini, 3), "a");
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

// A number outside the range of a Long (-2147483648 to 2147483647) reads as
// the default, however many digits it has.
TEST_F(IniTest, IntPastTheRangeOfLongReadsTheDefault) {
    const struct {
        const char* value;
        long expected;
    } cases[] = {
        {"2147483647", 2147483647L},
        {"-2147483648", -2147483648L},
        {"2147483648", 5},
        {"-2147483649", 5},
        {"4294967296", 5},
        {"4294967298abc", 5},
        {"99999999999999999999999", 5},
        {"-99999999999999999999999999999", 5},
        {"9223372036854775808", 5},
        {"00000000000000000000000042", 42},
        {"+2147483647x", 2147483647L},
    };
    for (const auto& c : cases) {
        WriteFile(ini, std::string("[POS]\nLinesPerPage=") + c.value + "\n");
        EXPECT_EQ(win::GetPrivateProfileInt("POS", "LinesPerPage", 5, ini), c.expected) << c.value;
    }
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

// A NUL byte would cut a name short for every C routine that meets it
// ("POS\0x" would be [POS]): such names are refused by every routine.
TEST_F(IniTest, NamesHoldingANulByteAreRefused) {
    const std::string nul(1, '\0');
    const std::string text = "[POS]\nLenChar=40\nA" + nul + "B=1\n[Main]\nDisplayError=1\n";
    WriteFile(ini, text);
    const struct {
        std::string section, key;
    } names[] = {
        {"POS" + nul + "x", "LenChar"}, {"POS", "LenChar" + nul + "x"}, {nul + "POS", "LenChar"}, {"POS", nul},
        {"Main" + nul, "DisplayError"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.section + "/" + n.key);
        EXPECT_EQ(win::GetPrivateProfileString(n.section, n.key, "dflt", ini), "dflt");
        EXPECT_FALSE(win::CanStoreProfileKey(n.section, n.key));
        EXPECT_FALSE(win::WritePrivateProfileString(n.section, n.key, "50", ini));
        EXPECT_FALSE(win::DeletePrivateProfileKey(n.section, n.key, ini));
        if (n.section.find('\0') != std::string::npos) {
            EXPECT_FALSE(win::DeletePrivateProfileSection(n.section, ini));
        }
    }
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini + nul + ".bak"), "");
    EXPECT_FALSE(win::WritePrivateProfileString("POS", "LenChar", "50", ini + nul + ".bak"));
    EXPECT_FALSE(win::DeletePrivateProfileSection("POS", ini + nul + ".bak"));
    EXPECT_EQ(ReadFile(ini), text) << "the file stays as it was";
    // A NUL inside a line of the file does not end the name written there.
    EXPECT_EQ(win::GetPrivateProfileString("POS", "A", "dflt", ini), "dflt");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "A" + nul + "B", "dflt", ini), "dflt");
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

// A start-up reads some sixty keys: a file with a 20 MB line is read and
// parsed once for all of them, not once per key; a write, of this program
// or of another (a file renamed over it), is seen by the next read.
TEST_F(IniTest, ManyReadsOfALargeFileReadItOnce) {
    const std::string big(20 << 20, 'x');
    WriteFile(ini, "[POS]\nBig=" + big + "\nLenChar=40\n");
    const size_t before = win::ProfileFileLoads();
    for (int i = 0; i < 60; ++i) ASSERT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "40");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "Big", "", ini), std::string(254, 'x'));
    EXPECT_EQ(win::ProfileFileLoads() - before, 1u);

    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", ini));
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "50");
    const std::string other = dir.file("other.ini");
    WriteFile(other, "[POS]\nBig=" + big + "\nLenChar=60\n");
    ASSERT_EQ(std::rename(other.c_str(), ini.c_str()), 0);
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "60");
    EXPECT_EQ(win::ProfileFileLoads() - before, 3u);
}

// Within a read scope a small file is read once for many reads, and a
// write is still seen at once; after it, every read reads the file again.
TEST_F(IniTest, ASmallFileIsReadOnceWithinAReadScope) {
    WriteFile(ini, "[POS]\nLenChar=40\nDraft=1\n");
    size_t before = win::ProfileFileLoads();
    {
        win::ProfileReadScope once;
        for (int i = 0; i < 20; ++i) ASSERT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "40");
        EXPECT_EQ(win::GetPrivateProfileString("POS", "Draft", "", ini), "1");
        EXPECT_EQ(win::ProfileFileLoads() - before, 1u);
        ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", ini));
        EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "50");
        EXPECT_EQ(win::ProfileFileLoads() - before, 2u);
    }
    before = win::ProfileFileLoads();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "50");
    EXPECT_EQ(win::ProfileFileLoads() - before, 3u);
}

// A new settings file may hold password hashes: it is its owner's only,
// whatever the umask lets through.
TEST_F(IniTest, NewFileIsOwnerOnly) {
    const mode_t mask = ::umask(022);
    const bool wrote = win::WritePrivateProfileString("POS", "LenChar", "50", ini);
    ::umask(mask);
    ASSERT_TRUE(wrote);
    struct stat st;
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A writer killed (SIGKILL) between making its temporary file and renaming
// it leaves that file behind; the next write of the INI removes it. The INI
// itself always holds one whole write.
TEST_F(IniTest, TemporaryFileOfAKilledWriterGoesWithTheNextWrite) {
    const std::string big(256 * 1024, 'x');  // long writes: the temporary file lives a while
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "Big", big + "0", ini));
    auto temporaries = [&] {
        size_t n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.path() != ini;
        return n;
    };
    bool leftBehind = false;
    for (int attempt = 0; attempt < 50 && !leftBehind; ++attempt) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (long n = 1;; ++n) win::WritePrivateProfileString("POS", "Big", big + std::to_string(n), ini);
        }
        // Kill it as soon as one of its writes is under way.
        bool exited = false;
        while (temporaries() == 0 && !exited) exited = ::waitpid(writer, nullptr, WNOHANG) == writer;
        ASSERT_FALSE(exited) << "the writer ended by itself";
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        leftBehind = temporaries() > 0;
    }
    ASSERT_TRUE(leftBehind) << "no kill landed in the middle of a write";

    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "40", ini));
    EXPECT_EQ(temporaries(), 0u);
    const std::string value = win::GetPrivateProfileString("POS", "Big", "", ini, big.size() + 100);
    EXPECT_EQ(value.substr(0, big.size()), big);
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", ini), "40");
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
            EXPECT_EQ(win::GetPrivateProfileString("POS", "K" + std::to_string(t) + "_" + std::to_string(k), "", ini),
                      "v");
}

TEST_F(IniTest, DeleteKeyRemovesOnlyThatLine) {
    WriteFile(ini, "[POS]\nA=1\nB=2\n[Main]\nA=3\n");
    EXPECT_TRUE(win::DeletePrivateProfileKey("pos", "a", ini));
    EXPECT_EQ(ReadFile(ini), "[POS]\nB=2\n[Main]\nA=3\n");
    EXPECT_TRUE(win::DeletePrivateProfileKey("POS", "Missing", ini));
    EXPECT_TRUE(win::DeletePrivateProfileKey("POS", "A", dir.file("none.ini")));
}

// A key written twice in its section (by hand, or by another program) is
// gone only when every line of it is: the second value would apply otherwise.
TEST_F(IniTest, DeleteKeyRemovesEveryLineOfAKeyWrittenTwice) {
    WriteFile(ini, "[POS]\nA=1\nB=2\n a = 3\n[Main]\nA=4\n[pos]\nA=5\n");
    EXPECT_TRUE(win::DeletePrivateProfileKey("POS", "A", ini));
    EXPECT_EQ(win::GetPrivateProfileString("POS", "A", "gone", ini), "gone");
    // The first section of a name is the one that counts; the other stays as it was.
    EXPECT_EQ(ReadFile(ini), "[POS]\nB=2\n[Main]\nA=4\n[pos]\nA=5\n");
}

// A section written twice (by hand, or by another program) is gone only when
// every copy of it is: the next copy would be read as the section otherwise.
TEST_F(IniTest, DeleteSectionRemovesEveryCopyOfTheSection) {
    WriteFile(ini, "; kept\n[POS]\nA=1\n[Main]\nA=4\n [pos] \nA=5\nB=6\n[POS]\nC=7\n");
    EXPECT_TRUE(win::DeletePrivateProfileSection("Pos", ini));
    EXPECT_EQ(win::GetPrivateProfileString("POS", "A", "gone", ini), "gone");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "C", "gone", ini), "gone");
    EXPECT_EQ(ReadFile(ini), "; kept\n[Main]\nA=4\n");
    EXPECT_TRUE(win::DeletePrivateProfileSection("POS", ini));
}

TEST_F(IniTest, WindowsStyleFileNameReachesTheSameFile) {
    testsupport::ScopedEnv home("NUVERO_HOME", dir.path());
    WriteFile(ini, "[POS]\nLenChar=40\n");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "LenChar", "", dir.path() + "\\TOLVANE.INI"), "40");
    ASSERT_TRUE(win::WritePrivateProfileString("POS", "LenChar", "50", dir.path() + "\\tolvane.ini"));
    EXPECT_EQ(ReadFile(ini), "[POS]\nLenChar=50\n");
}

}  // namespace
