// A server name that stands for several addresses, the first silent (an
// IPv6 address dropped on the way, a dead address among the name's records):
// each address is given the connect timeout in turn, as libpq's own connect
// gives it, at the opening as at each reconnection; a login refused there is
// still told as a refusal. The name is made in a hosts file of the test's own,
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
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/FreezingProxy.h"
#include "tests/support/SilentTcpPort.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const char* const kName = "two.test";
const char* const kSilentAddress = "127.0.0.2";
const char* const kServerAddress = "127.0.0.3";
// Set in the program run under the hosts file: the file it makes once its test has run.
const char* const kRanUnderHosts = "NUVERO_TEST_RAN_UNDER_HOSTS";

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

// The machine's name service with names looked up in the hosts file only.
std::string HostsFromFileOnly() {
    std::ifstream in("/etc/nsswitch.conf");
    std::string line, all;
    while (std::getline(in, line)) all += (line.rfind("hosts:", 0) == 0 ? "hosts: files" : line) + "\n";
    return all;
}

// Runs the one test named in a copy of this program that sees the hosts
// file given in place of /etc/hosts (the rest of the machine as it is);
// false when the copy failed, or never ran the test.
bool RunUnderHosts(const std::string& test, const std::string& hosts) {
    const testsupport::TempDir dir;
    const std::string hostsFile = dir.file("hosts"), serviceFile = dir.file("nsswitch.conf"), ran = dir.file("ran");
    std::ofstream(hostsFile) << hosts;
    std::ofstream(serviceFile) << HostsFromFileOnly();
    // The test alone, not a share of it as the run's shards are.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GTEST_", 6) != 0) env.push_back(*e);
    env.push_back(std::string(kRanUnderHosts) + "=" + ran);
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

TEST(AdoHostAddresses, EachAddressOfANameIsGivenTheConnectTimeoutInTurn) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a connection to a server; SQLite opens a file";
    if (::geteuid() != 0) GTEST_SKIP() << "a hosts file of the test's own needs a mount namespace (root)";
    std::ostringstream hosts;
    hosts << "127.0.0.1 localhost\n::1 localhost\n"
          << kSilentAddress << " " << kName << "\n"
          << kServerAddress << " " << kName << "\n";
    EXPECT_TRUE(RunUnderHosts("AdoHostAddresses.UnderTheTestsHostsFile", hosts.str()));
}

// Run by the test above, under its hosts file. The name's first address is
// a port that answers nothing, its second the test server's (through a
// proxy on that port).
TEST(AdoHostAddresses, UnderTheTestsHostsFile) {
    const char* ran = std::getenv(kRanUnderHosts);
    if (!ran) GTEST_SKIP() << "run by EachAddressOfANameIsGivenTheConnectTimeoutInTurn under its hosts file";
    ASSERT_EQ(AddressesOf(kName), (std::vector<std::string>{kSilentAddress, kServerAddress}));
    const std::string socket = std::getenv("TOLBASE_TEST_PG_SOCKET");
    const testsupport::TempDatabase db;
    const testsupport::SilentTcpPort silent(kSilentAddress);
    const std::string port = std::to_string(silent.port());
    testsupport::FreezingProxy server(socket, kServerAddress, silent.port());
    // The test database's setting with the hosts and ports given.
    const auto settingWith = [&](const std::string& host, const std::string& ports, const std::string& user) {
        std::string setting = db.connectionString();
        for (const auto& [from, to] : {std::pair{"Host=" + socket + ";", "Host=" + host + ";"},
                                       std::pair<std::string, std::string>{"User ID=tolbase", "User ID=" + user}}) {
            if (setting.find(from) == std::string::npos) throw std::runtime_error("no " + from + " in " + setting);
            setting.replace(setting.find(from), from.size(), to);
        }
        return setting + ";Port=" + ports + ";Connect Timeout=2";
    };
    const auto rows = [](const ado::ConnectionPtr& conn) {
        return rt::CLng(conn->Execute("SELECT count(*) AS n FROM [T]")->Fields(0L).Value());
    };
    db.open()->Execute("CREATE TABLE [T] ([ID] LONG)");

    // A user the server behind the second address does not know: told as a
    // refusal, after one connection there.
    const long taken = server.taken();
    try {
        ado::Connection::Create()->Open(settingWith(kName, port, "tidakada"));
        ADD_FAILURE() << "an unknown user connected";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrAuthFailed) << e.Description;
        EXPECT_NE(e.Description.find("role \"tidakada\" does not exist"), std::string::npos) << e.Description;
    }
    EXPECT_EQ(server.taken() - taken, 1);

    struct Case {
        const char* name;
        std::string setting;
        bool serverAddressSilent;   // the proxy frozen: the second address takes the connection, never answers
        long throughServerAddress;  // connections the proxy takes: the opening and the reconnection
    };
    const Case cases[] = {
        {"the name's second address", settingWith(kName, port, "tolbase"), false, 2},
        {"the host after the name, both of its addresses silent",
         settingWith(std::string(kName) + "," + socket, port + ",5432", "tolbase"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverAddressSilent) server.freeze();
        const long before = server.taken();
        ado::ConnectionPtr conn = ado::Connection::Create();
        try {
            conn->Open(c.setting);
            const long n = rows(conn);
            conn->Execute("INSERT INTO [T] ([ID]) VALUES (1)");
            // The server ends the session, as a restart does: the next command connects again.
            const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
            testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                             ", 10000); END $$");
            conn->Execute("INSERT INTO [T] ([ID]) VALUES (2)");
            EXPECT_EQ(rows(conn), n + 2);
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
        }
        conn.reset();
        EXPECT_EQ(server.taken() - before, c.throughServerAddress);
        server.thaw();
    }

    std::ofstream(ran) << "ran\n";
}

}  // namespace
