#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/printing/PrinterPort.h"
#include "platform/win/Ini.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StateWait.h"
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
    const std::string bytes(
        "\x1b@\x1b\x0f"
        "ABC\0\xff",
        9);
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
    struct Case {
        std::string value, expected;
    };
    const Case cases[] = {
        {"print/nota.txt", home.file("print/nota.txt")},            // relative: in the program folder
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

// A named pipe (FIFO), as a print spooler of its own may offer: written once
// a program reads from it; with none, Open gives up after its wait instead
// of holding the till for good.
struct FifoPortTest : PrinterPortTest {
    std::string fifo = home.file("nota.fifo");
    int savedWait = PrinterPort::ReaderWaitMilliseconds;
    void SetUp() override {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        SetPort("LPT1", fifo);
        PrinterPort::ReaderWaitMilliseconds = 300;
    }
    void TearDown() override { PrinterPort::ReaderWaitMilliseconds = savedWait; }
};

TEST_F(FifoPortTest, NobodyReadingIsReportedAfterTheWait) {
    // Should Open block, a reader lets it go in the end (and the test fails).
    std::promise<void> returned;
    std::thread rescue([&, ended = returned.get_future()] {
        if (ended.wait_for(testsupport::kStateWait) == std::future_status::ready) return;
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ended.wait();
        if (fd >= 0) ::close(fd);
    });
    PrinterPort port;
    const auto start = std::chrono::steady_clock::now();
    const bool opened = port.Open("LPT1:");
    const auto waited = std::chrono::steady_clock::now() - start;
    returned.set_value();
    rescue.join();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_NE(port.LastError().find("tidak bisa dibuka"), std::string::npos) << port.LastError();
    EXPECT_NE(port.LastError().find(fifo), std::string::npos) << port.LastError();
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);  // never replaced
}

TEST_F(FifoPortTest, AReaderGetsTheBytesAndOneThatLeavesFailsTheWrite) {
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    PrinterPort port;
    ASSERT_TRUE(port.Open("LPT1:")) << port.LastError();
    EXPECT_TRUE(port.WriteLine("nota 1"));
    char buf[64];
    const ssize_t n = ::read(reader, buf, sizeof buf);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), "nota 1\r\n");
    ::close(reader);
    // The reader gone: the write fails with a reason, the program lives on.
    EXPECT_FALSE(port.WriteLine("nota 2"));
    EXPECT_NE(port.LastError().find("Gagal mencetak"), std::string::npos) << port.LastError();
    EXPECT_TRUE(port.Close());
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

// Every form a [Ports] value takes, and values that are none of them.
TEST_F(PrinterPortTest, ASettingIsADeviceAFileAQueueOrANetworkPrinter) {
    using K = printing::PortSetting;
    struct Case {
        std::string value;
        K::Kind kind;
        std::string target;  // the path, "host service" or the queue
    };
    const Case cases[] = {
        {"/dev/usb/lp0", K::Device, "/dev/usb/lp0"},
        {"/dev/lp0", K::Device, "/dev/lp0"},
        {"/dev/null", K::Device, "/dev/null"},
        {"C:\\VORNPRINT.TXT", K::File, home.file("drive_c/VORNPRINT.TXT")},
        {"print/nota.txt", K::File, home.file("print/nota.txt")},
        {home.file("abs.prn"), K::File, home.file("abs.prn")},
        {"192.168.1.50:9100", K::Network, "192.168.1.50 9100"},
        {"printer.local:9100", K::Network, "printer.local 9100"},
        {"tcp://kasir-printer:9100", K::Network, "kasir-printer 9100"},
        {"TCP://[::1]:9100", K::Network, "::1 9100"},
        {"EPSON_TM_T20", K::Queue, "EPSON_TM_T20"},
        {"nota.txt", K::Queue, "nota.txt"},
        {"cups:Kasir-1", K::Queue, "Kasir-1"},
        {"host:99999", K::Invalid, ""},  // no TCP port
        {"host:abc", K::Invalid, ""},
        {"tcp://host", K::Invalid, ""},
        {"tcp://-oraw:9100", K::Invalid, ""},
        {"cups:-o raw", K::Invalid, ""},  // never an option of lp
        {"-dkasir", K::Invalid, ""},
        {"Printer Kasir", K::Invalid, ""},  // a blank: no queue name
        {"kasir;rm", K::Invalid, ""},
    };
    for (const Case& c : cases) {
        const printing::PortSetting s = printing::ParsePortSetting(c.value);
        EXPECT_EQ(s.kind, c.kind) << c.value;
        const std::string target = s.kind == K::Network ? s.host + " " + s.service
                                   : s.kind == K::Queue ? s.queue
                                                        : s.path;
        if (c.kind != K::Invalid) {
            EXPECT_EQ(target, c.target) << c.value;
        }
    }
}

// A setting that is none of them is refused: nothing is written, no file
// of that name appears in the program folder.
TEST_F(PrinterPortTest, AnUnknownSettingIsRefusedAndMakesNoFile) {
    SetPort("LPT1", "Printer Kasir");
    PrinterPort port;
    EXPECT_FALSE(port.Open("LPT1:"));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.LastError().find("tidak dikenal"), std::string::npos) << port.LastError();
    EXPECT_FALSE(std::filesystem::exists(home.file("Printer Kasir")));
}

// A network printer (a listener of this test, on the loopback address)
// gets the bytes as they are; one that does not answer is reported.
TEST_F(PrinterPortTest, ANetworkPrinterGetsTheBytesAndOneThatIsNotThereIsReported) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string port = std::to_string(ntohs(address.sin_port));
    std::string received;
    std::thread printer([&] {
        const int c = ::accept(listener, nullptr, nullptr);
        char buffer[256];
        for (ssize_t n; (n = ::read(c, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<size_t>(n));
        ::close(c);
    });
    SetPort("LPT1", "127.0.0.1:" + port);
    PrinterPort out;
    const bool opened = out.Open("LPT1:");
    EXPECT_TRUE(opened) << out.LastError();
    EXPECT_EQ(out.Path(), "tcp://127.0.0.1:" + port);
    EXPECT_TRUE(out.Write(std::string("\x1b@Nota\0", 7)));
    EXPECT_TRUE(out.Close());
    if (!opened) ::shutdown(listener, SHUT_RDWR);
    printer.join();
    ::close(listener);
    EXPECT_EQ(received, std::string("\x1b@Nota\0", 7));

    // The listener is gone: nobody answers at that port any more.
    SetPort("LPT1", "tcp://127.0.0.1:" + port);
    EXPECT_FALSE(out.Open("LPT1:"));
    EXPECT_NE(out.LastError().find("tidak bisa dihubungi"), std::string::npos) << out.LastError();
    EXPECT_FALSE(std::filesystem::exists(home.file("127.0.0.1:" + port)));
}

// A CUPS queue gets the document at its end through lp, raw, its arguments a
// list (a stand-in lp here writes down what it got); without lp, or when lp
// refuses, the failure is said.
TEST_F(PrinterPortTest, ACupsQueueGetsTheDocumentThroughLpRaw) {
    TempDir bin;
    {
        std::ofstream lp(bin.file("lp"));
        lp << "#!/bin/sh\n"
              "for a in \"$@\"; do printf '%s|' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
              "cat > \"$(dirname \"$0\")/bytes\"\n"
              "[ \"$2\" = Dapur ] && { echo 'lp: The printer or class does not exist.' >&2; exit 1; }\n"
              "exit 0\n";
    }
    std::filesystem::permissions(bin.file("lp"), std::filesystem::perms::owner_all);
    ScopedEnv path("PATH", (bin.path() + ":/usr/bin:/bin").c_str());
    SetPort("LPT1", "EPSON_TM_T20");
    PrinterPort port;
    ASSERT_TRUE(port.Open("LPT1:")) << port.LastError();
    EXPECT_EQ(port.Path(), "cups:EPSON_TM_T20");
    EXPECT_TRUE(port.Write(std::string("\x1b@A\0\xff", 5)));
    EXPECT_TRUE(port.WriteLine("Total"));
    EXPECT_TRUE(port.Close()) << port.LastError();
    EXPECT_EQ(Slurp(bin.file("args")), "-d|EPSON_TM_T20|-o|raw|");
    EXPECT_EQ(Slurp(bin.file("bytes")), std::string("\x1b@A\0\xff", 5) + "Total\r\n");

    SetPort("LPT1", "cups:Dapur");
    ASSERT_TRUE(port.Open("LPT1:"));
    port.WriteLine("x");
    EXPECT_FALSE(port.Close());
    EXPECT_NE(port.LastError().find("lp: The printer or class does not exist."), std::string::npos) << port.LastError();

    ScopedEnv noLp("PATH", bin.file("empty"));
    EXPECT_FALSE(port.Open("LPT1:"));
    EXPECT_NE(port.LastError().find("program lp (CUPS) tidak ditemukan"), std::string::npos) << port.LastError();
}
