// scripts/run.sh, the start of `make run`: a new program folder, and the till
// on a machine without a display (a stand-in takes the program's place).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/win/Ini.h"
#include "tests/support/Processes.h"
#include "tests/support/StateWait.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ChildNamed;
using testsupport::Ended;

const std::string kSource = NUVERO_SOURCE_DIR;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "NAME=value" lines of a file.
std::map<std::string, std::string> ReadPairs(const std::string& path) {
    std::map<std::string, std::string> out;
    std::istringstream in(ReadFile(path));
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

// The addresses that listen on a TCP port, from the kernel's tables
// ("0100007F" is 127.0.0.1; an IPv6 entry is named by its table).
std::vector<std::string> ListeningAddresses(int port) {
    std::vector<std::string> out;
    char hexPort[8];
    std::snprintf(hexPort, sizeof hexPort, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::istringstream in(ReadFile(table));
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const size_t colon = local.find(':');
            if (state == "0A" && local.substr(colon + 1) == hexPort)
                out.push_back(std::string(table) == "/proc/net/tcp" ? local.substr(0, colon) : "IPv6 " + local);
        }
    }
    return out;
}

// The first bytes a server sends on a connection to 127.0.0.1:port.
std::string Greeting(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string got;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        char buf[12];
        const ssize_t n = ::recv(s, buf, sizeof buf, MSG_WAITALL);
        if (n > 0) got.assign(buf, static_cast<size_t>(n));
    }
    ::close(s);
    return got;
}

TEST(RunScript, ANewProgramFolderGetsSkinsAndAStarterIni) {
    testsupport::TempDir dir;
    const std::string home = dir.file("till");
    const std::string prepare = "bash -c 'source \"" + kSource + "/scripts/run.sh\" && prepare_home \"" + home + "\"'";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    for (const char* f : {"back.gif", "back2.gif", "back3.gif", "back4.gif", "logo.bmp"})
        EXPECT_TRUE(std::filesystem::exists(home + "/" + f)) << f;
    // The folder holds the sales and the password hashes: its owner's only.
    struct stat folder {};
    ASSERT_EQ(::stat(home.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    struct stat ini {};
    ASSERT_EQ(::stat((home + "/tolvane.ini").c_str(), &ini), 0);
    EXPECT_EQ(ini.st_mode & 0777, 0600u);
    // Leaving the login asks the administrator password from the start.
    EXPECT_EQ(win::GetPrivateProfileString("POS", "AskAdminPassForExit", "", home + "/tolvane.ini"), "True");

    // A folder's own settings are never replaced.
    std::ofstream(home + "/tolvane.ini", std::ios::trunc) << "[POS]\nAskAdminPassForExit=False\n";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    EXPECT_EQ(ReadFile(home + "/tolvane.ini"), "[POS]\nAskAdminPassForExit=False\n");
}

TEST(RunScript, WithoutADisplayTheTillIsReachedByVncOnThisMachineOnly) {
    testsupport::TempDir dir;
    const std::string home = dir.file("till"), build = dir.file("build");
    std::filesystem::create_directories(build);
    // The stand-in notes what the program would get, then waits to be ended.
    std::ofstream(build + "/nuvero")
        << "#!/usr/bin/env bash\n"
           "{ echo \"DISPLAY=$DISPLAY\"; echo \"SETUP=${NUVERO_SETUP_PROMPT:-}\";\n"
           "  echo \"RUNTIME=$XDG_RUNTIME_DIR\"; echo \"LANG=$LANG\";\n"
           "  echo \"SCRIPT=$PPID\";\n"
           "  echo \"RUNTIME_MODE=$(stat -c %a \"$XDG_RUNTIME_DIR\")\"; } >\"$NUVERO_HOME/seen\"\n"
           "for i in $(seq 2400); do [ -e \"$NUVERO_HOME/end\" ] && exit 0; sleep 0.05; done\n"
           "exit 1\n";
    std::filesystem::permissions(build + "/nuvero", std::filesystem::perms::owner_all);

    // In a terminal of its own (script), as a person starts it over SSH.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "
        "NUVERO_HOME='" +
        home + "' script -qfec \"bash '" + kSource + "/scripts/run.sh' '" + build + "'\" /dev/null </dev/null 2>&1";
    FILE* run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    int port = 0;
    const std::regex shows(R"(localhost:([0-9]+)   \(password: the first line of (.*)\))");
    char line[512];
    while (port == 0 && std::fgets(line, sizeof line, run)) {
        said += line;
        std::cmatch m;
        if (std::regex_search(line, m, shows)) {
            port = std::stoi(m[1]);
            EXPECT_EQ(m[2].str(), home + "/vnc/passwd");
        }
    }
    if (port > 0) {
        EXPECT_EQ(Greeting(port), "RFB 003.008\n");
        EXPECT_EQ(ListeningAddresses(port), std::vector<std::string>{"0100007F"});
    }
    // The till's own X server, the Xvfb the script started: once it has
    // ended, its display number (and its socket's very inode) may go to
    // another test's server.
    pid_t xServer = 0;
    for (auto end = std::chrono::steady_clock::now() + testsupport::kStateWait;
         xServer == 0 && std::chrono::steady_clock::now() < end;) {
        const auto early = ReadPairs(home + "/seen");
        if (early.count("RUNTIME_MODE")) xServer = ChildNamed(std::atol(early.at("SCRIPT").c_str()), "Xvfb");
        if (xServer == 0) ::usleep(50000);
    }
    std::ofstream(home + "/end").flush();
    while (std::fgets(line, sizeof line, run)) said += line;
    EXPECT_EQ(::pclose(run), 0) << said;
    ASSERT_GT(port, 0) << said;

    EXPECT_NE(said.find("nuvero: no display here"), std::string::npos) << said;
    EXPECT_NE(said.find("nuvero: a new till: its administrator password is asked here first."), std::string::npos);
    EXPECT_EQ(said.find("QStandardPaths"), std::string::npos);
    const auto seen = ReadPairs(home + "/seen");
    EXPECT_EQ(seen.at("SETUP"), "terminal");
    EXPECT_EQ(seen.at("LANG"), "en_US.UTF-8");
    EXPECT_EQ(seen.at("RUNTIME_MODE"), "700");
    EXPECT_FALSE(std::filesystem::exists(seen.at("RUNTIME")));  // removed at the end
    ASSERT_EQ(seen.at("DISPLAY").rfind(':', 0), 0u);
    ASSERT_GT(xServer, 0);
    EXPECT_TRUE(Ended(xServer)) << "Xvfb " << xServer;
    EXPECT_TRUE(ListeningAddresses(port).empty());  // the VNC server too

    // The VNC password: eight characters, for this user's eyes only.
    struct stat st {};
    ASSERT_EQ(::stat((home + "/vnc/passwd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(home + "/vnc/passwd").size(), 9u);  // and its line end
}

}  // namespace
