// A server name that stands for several addresses, the first silent (an
// IPv6 address dropped on the way, a dead address among the name's records):
// each address is given the connect timeout in turn, as libpq's own connect
// gives it, at the opening as at each reconnection; a login refused there is
// still told as a refusal. The name is looked up once per opening: a name
// server that gives its records in turn, or fails at the next look-up, takes
// nothing from the addresses of the answer being tried. The name is made in a
// hosts file of the test's own, or given by a name server of the test's own,
// which the test program sees in a mount namespace of its own: the program
// runs again there, for the one test that works the name.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/FreezingProxy.h"
#include "tests/support/NameServer.h"
#include "tests/support/SilentTcpPort.h"
#include "tests/support/StateWait.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const char* const kName = "two.test";
const char* const kSilentAddress = "127.0.0.2";
const char* const kServerAddress = "127.0.0.3";
// Set in the program run under the hosts file: the file it makes once its test has run.
const char* const kRanUnderHosts = "NUVERO_TEST_RAN_UNDER_HOSTS";
// Set in the program run under the test's name server: the address it serves on.
const char* const kNameServerAddress = "NUVERO_TEST_NAME_SERVER";

// The addresses the name stands for, in the order a connect tries them
// (the test's hosts file gives IPv4 ones).
std::vector<std::string> AddressesOf(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    for (const addrinfo* a = ::getaddrinfo(name.c_str(), nullptr, &hints, &found) == 0 ? found : nullptr; a;
         a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = "";
        if (a->ai_family == AF_INET)
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, text, sizeof text);
        addresses.push_back(text);
    }
    if (found) ::freeaddrinfo(found);
    return addresses;
}

// The machine's name service with names looked up in the hosts file, then
// where asked, from the name server of resolv.conf.
std::string HostsFromFileAnd(bool nameServer) {
    std::ifstream in("/etc/nsswitch.conf");
    std::string line, all;
    while (std::getline(in, line))
        all += (line.rfind("hosts:", 0) == 0 ? nameServer ? "hosts: files dns" : "hosts: files" : line) + "\n";
    return all;
}

// Runs the one test named in a copy of this program that sees the hosts
// file given in place of /etc/hosts and, where one is named, the name
// server at that address in place of the machine's (the rest of the machine
// as it is); false when the copy failed, or never ran the test.
bool RunUnderHosts(const std::string& test, const std::string& hosts, const std::string& nameServer = "") {
    const testsupport::TempDir dir;
    const std::string hostsFile = dir.file("hosts"), serviceFile = dir.file("nsswitch.conf"), ran = dir.file("ran");
    const std::string resolverFile = dir.file("resolv.conf");
    std::ofstream(hostsFile) << hosts;
    std::ofstream(serviceFile) << HostsFromFileAnd(!nameServer.empty());
    std::ofstream(resolverFile) << "nameserver " << nameServer << "\noptions attempts:1 timeout:2\n";
    // The test alone, not a share of it as the run's shards are.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GTEST_", 6) != 0) env.push_back(*e);
    env.push_back(std::string(kRanUnderHosts) + "=" + ran);
    if (!nameServer.empty()) env.push_back(std::string(kNameServerAddress) + "=" + nameServer);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const bool ownServices = std::filesystem::exists("/etc/nsswitch.conf");

    const pid_t child = ::fork();
    if (child == 0) {
        // A mount namespace of its own, none of its mounts seen outside it.
        const char* failed = nullptr;
        if (::unshare(CLONE_NEWNS) != 0)
            failed = "unshare";
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            failed = "mount --make-rprivate /";
        else if (::mount(hostsFile.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
            failed = "mount --bind /etc/hosts";
        else if (ownServices && ::mount(serviceFile.c_str(), "/etc/nsswitch.conf", nullptr, MS_BIND, nullptr) != 0)
            failed = "mount --bind /etc/nsswitch.conf";
        else if (!nameServer.empty() &&
                 ::mount(resolverFile.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
            failed = "mount --bind /etc/resolv.conf";
        if (!failed) ::execve(program.c_str(), argv.data(), envp.data());
        const char* why = std::strerror(errno);
        for (const char* part : {failed ? failed : "execve", ": ", why, "\n"})
            (void)!::write(STDERR_FILENO, part, std::strlen(part));
        ::_exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(ran);
}

// The name's two addresses: a port that answers nothing, then the test
// server's (through a proxy on that port), in a scratch database.
class TwoAddresses {
public:
    TwoAddresses()
        : socket_(std::getenv("TOLBASE_TEST_PG_SOCKET")),
          silent_(kSilentAddress),
          server(socket_, kServerAddress, silent_.port()) {
        db_.open()->Execute("CREATE TABLE [T] ([ID] LONG)");
    }
    // The test database's setting with the hosts and ports given (the
    // port of both addresses where none is given).
    std::string settingWith(const std::string& host, std::string ports = "", const std::string& user = "tolbase") {
        if (ports.empty()) ports = std::to_string(silent_.port());
        std::string setting = db_.connectionString();
        for (const auto& [from, to] : {std::pair{"Host=" + socket_ + ";", "Host=" + host + ";"},
                                       std::pair<std::string, std::string>{"User ID=tolbase", "User ID=" + user}}) {
            if (setting.find(from) == std::string::npos) throw std::runtime_error("no " + from + " in " + setting);
            setting.replace(setting.find(from), from.size(), to);
        }
        return setting + ";Port=" + ports + ";Connect Timeout=2";
    }
    int port() const { return silent_.port(); }
    const std::string& socket() const { return socket_; }

    // Opens the setting and works in the database; where asked, the server
    // then ends the session, as a restart does, and the next command
    // connects again. Each look-up the name server answered is counted by
    // then: one per opening.
    void openAndWork(const std::string& setting, bool reconnect, const testsupport::NameServer* names = nullptr) {
        const long taken = server.taken();
        const auto rows = [](const ado::ConnectionPtr& conn) {
            return rt::CLng(conn->Execute("SELECT count(*) AS n FROM [T]")->Fields(0L).Value());
        };
        ado::ConnectionPtr conn = ado::Connection::Create();
        try {
            conn->Open(setting);
            if (names) {
                EXPECT_EQ(names->lookups(), 1);
            }
            const long n = rows(conn);
            conn->Execute("INSERT INTO [T] ([ID]) VALUES (1)");
            if (reconnect) {
                const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
                testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                                 ", 10000); END $$");
                // Through the proxy, the session's end reaches this side once
                // the proxy's thread has passed it on: every connection it
                // took is closed then.
                if (server.taken() > taken) {
                    EXPECT_TRUE(testsupport::WaitFor([&] { return server.closed() == server.taken(); }));
                }
                conn->Execute("INSERT INTO [T] ([ID]) VALUES (2)");
                if (names) {
                    EXPECT_EQ(names->lookups(), 2);
                }
            }
            EXPECT_EQ(rows(conn), n + (reconnect ? 2 : 1));
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
        }
    }

private:
    const std::string socket_;
    const testsupport::TempDatabase db_;
    const testsupport::SilentTcpPort silent_;

public:
    testsupport::FreezingProxy server;
};

TEST(AdoHostAddresses, EachAddressOfANameIsGivenTheConnectTimeoutInTurn) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a connection to a server; SQLite opens a file";
    if (::geteuid() != 0) GTEST_SKIP() << "a hosts file of the test's own needs a mount namespace (root)";
    std::ostringstream hosts;
    hosts << "127.0.0.1 localhost\n::1 localhost\n"
          << kSilentAddress << " " << kName << "\n"
          << kServerAddress << " " << kName << "\n";
    EXPECT_TRUE(RunUnderHosts("AdoHostAddresses.UnderTheTestsHostsFile", hosts.str()));
}

// Run by the test above, under its hosts file.
TEST(AdoHostAddresses, UnderTheTestsHostsFile) {
    const char* ran = std::getenv(kRanUnderHosts);
    if (!ran || std::getenv(kNameServerAddress))
        GTEST_SKIP() << "run by EachAddressOfANameIsGivenTheConnectTimeoutInTurn under its hosts file";
    ASSERT_EQ(AddressesOf(kName), (std::vector<std::string>{kSilentAddress, kServerAddress}));
    TwoAddresses two;
    const std::string port = std::to_string(two.port());

    // A user the server behind the second address does not know: told as a
    // refusal, after one connection there.
    const long taken = two.server.taken();
    try {
        ado::Connection::Create()->Open(two.settingWith(kName, port, "tidakada"));
        ADD_FAILURE() << "an unknown user connected";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrAuthFailed) << e.Description;
        EXPECT_NE(e.Description.find("role \"tidakada\" does not exist"), std::string::npos) << e.Description;
    }
    EXPECT_EQ(two.server.taken() - taken, 1);

    struct Case {
        const char* name;
        std::string setting;
        bool serverAddressSilent;   // the proxy frozen: the second address takes the connection, never answers
        long throughServerAddress;  // connections the proxy takes: the opening and the reconnection
    };
    const Case cases[] = {
        {"the name's second address", two.settingWith(kName), false, 2},
        {"the host after the name, both of its addresses silent",
         two.settingWith(std::string(kName) + "," + two.socket(), port + ",5432"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverAddressSilent) two.server.freeze();
        const long before = two.server.taken();
        two.openAndWork(c.setting, true);
        EXPECT_EQ(two.server.taken() - before, c.throughServerAddress);
        two.server.thaw();
    }

    std::ofstream(ran) << "ran\n";
}

// The same name from a name server of the test's own, which gives the
// name's addresses in turn or fails at the next look-up: the opening tries
// every address of its one look-up, whatever the next answer.
TEST(AdoHostAddresses, EachAddressOfOneLookUpIsTriedWhateverTheNextAnswer) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a connection to a server; SQLite opens a file";
    if (::geteuid() != 0) GTEST_SKIP() << "a name server of the test's own needs a mount namespace (root)";
    if (!std::filesystem::exists("/etc/resolv.conf")) GTEST_SKIP() << "no resolv.conf to stand in for";
    // A loopback address whose port 53 is free, another test run's name server elsewhere.
    std::mt19937 pick(std::random_device{}());
    std::string address;
    for (int attempt = 0; attempt < 20 && address.empty(); ++attempt) {
        const std::string tried = "127." + std::to_string(1 + pick() % 254) + "." + std::to_string(pick() % 256) + "." +
                                  std::to_string(1 + pick() % 254);
        try {
            const testsupport::NameServer probe(tried);
            address = tried;
        } catch (const std::runtime_error&) {
        }
    }
    ASSERT_FALSE(address.empty()) << "no loopback address with port 53 free";
    EXPECT_TRUE(
        RunUnderHosts("AdoHostAddresses.UnderTheTestsNameServer", "127.0.0.1 localhost\n::1 localhost\n", address));
}

// Run by the test above, under its name server.
TEST(AdoHostAddresses, UnderTheTestsNameServer) {
    const char* ran = std::getenv(kRanUnderHosts);
    const char* address = std::getenv(kNameServerAddress);
    if (!ran || !address) GTEST_SKIP() << "run by EachAddressOfOneLookUpIsTriedWhateverTheNextAnswer";
    testsupport::NameServer names(address);
    const std::vector<std::string> silentFirst{kSilentAddress, kServerAddress};
    const std::vector<std::string> serverFirst{kServerAddress, kSilentAddress};
    // The machine's look-up gives each answer in turn, in its order.
    names.answer(kName, {silentFirst, serverFirst});
    ASSERT_EQ(AddressesOf(kName), silentFirst);
    ASSERT_EQ(AddressesOf(kName), serverFirst);
    ASSERT_EQ(names.lookups(), 2);
    TwoAddresses two;

    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> answers;  // the name server's, one per look-up, round and round
        bool reconnect;                                 // the session ended and opened again
        long throughServerAddress;                      // connections the proxy takes
    };
    const Case cases[] = {
        // The reconnection's look-up gives the server's address first.
        {"the addresses given in turn, the silent one first", {silentFirst, serverFirst}, true, 2},
        {"the next look-up failing", {silentFirst, {}}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        names.answer(kName, c.answers);
        const long before = two.server.taken();
        two.openAndWork(two.settingWith(kName), c.reconnect, &names);
        EXPECT_EQ(two.server.taken() - before, c.throughServerAddress);
    }

    std::ofstream(ran) << "ran\n";
}

}  // namespace
