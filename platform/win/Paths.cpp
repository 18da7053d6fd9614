#include "platform/win/Paths.h"

#include <dirent.h>
#include <dlfcn.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace win {
namespace {

std::string EnvOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string WithoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string FolderOf(const std::string& file) { return WithoutTrailingSlash(fs::path(file).parent_path().string()); }

bool Exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// Finds `name` in `dir` without regard to letter case; "" when there is none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::string JoinName(const std::string& base, const std::string& name) {
    return base.empty() ? name : (base == "/" ? "/" + name : base + "/" + name);
}

// The names of the slash-separated `rest`, without empty ones and ".".
std::vector<std::string> NamesOf(const std::string& rest) {
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t next = rest.find('/', pos);
        if (next == std::string::npos) next = rest.size();
        std::string part = rest.substr(pos, next - pos);
        pos = next + 1;
        if (!part.empty() && part != ".") names.push_back(std::move(part));
    }
    return names;
}

// Joins `base` and the slash-separated `rest`, taking for each name the
// existing entry that matches it without regard to case. A path that is
// there as written is taken at once: one look at the file system, where
// every name on the way would take one (a setting is read many times a
// command).
std::string ResolveNoCase(std::string base, const std::string& rest) {
    const std::vector<std::string> names = NamesOf(rest);
    std::string written = base;
    for (const std::string& name : names) written = JoinName(written, name);
    if (Exists(written)) return written;
    bool missing = false;  // once a folder is missing, nothing below it can match
    for (const std::string& part : names) {
        std::string joined = JoinName(base, part);
        if (!missing && part != ".." && !Exists(joined)) {
            std::string other = FindNoCase(base, part);
            if (!other.empty())
                joined = JoinName(base, other);
            else
                missing = true;
        }
        base = joined;
    }
    return base;
}

std::string Slashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

}  // namespace

std::string ProgramFolder() {
    std::string home = EnvOr("NUVERO_HOME");
    if (!home.empty()) return WithoutTrailingSlash(home);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return WithoutTrailingSlash(fs::current_path(ec).string());
    return FolderOf(exe.string());
}

std::string LibraryFolder() {
    std::string home = EnvOr("TOLBASE_HOME");
    if (!home.empty()) return WithoutTrailingSlash(home);
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) && info.dli_fname && info.dli_fname[0]) {
        std::error_code ec;
        fs::path lib = fs::canonical(info.dli_fname, ec);
        return FolderOf(ec ? std::string(info.dli_fname) : lib.string());
    }
    return ProgramFolder();
}

std::string DriveRoot() {
    std::string root = EnvOr("NUVERO_DRIVE_ROOT");
    if (!root.empty()) return WithoutTrailingSlash(root);
    return ProgramDriveRoot();
}

std::string ProgramDriveRoot() { return ProgramFolder() + "/drive_c"; }

std::string DriveFolder(char letter) {
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower == 'c') return DriveRoot();
    std::string root = EnvOr("NUVERO_DRIVE_ROOT");
    std::string parent = root.empty() ? ProgramFolder() : FolderOf(WithoutTrailingSlash(root));
    return parent + "/drive_" + std::string(1, lower);
}

bool IsPrinterDevice(const std::string& name) {
    std::string n = name;
    if (!n.empty() && n.back() == ':') n.pop_back();
    if (::strcasecmp(n.c_str(), "PRN") == 0) return true;
    return n.size() == 4 && ::strncasecmp(n.c_str(), "LPT", 3) == 0 && n[3] >= '1' && n[3] <= '9';
}

std::string MapPath(const std::string& path) {
    if (path.empty() || IsPrinterDevice(path)) return path;
    // A network name (\\server\share) names a shared printer here, not a file.
    if (path.size() > 1 && path[0] == '\\' && path[1] == '\\') return path;

    bool drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (drive || path[0] == '\\') {
        std::string base = DriveFolder(drive ? path[0] : 'c');
        ::mkdir(base.c_str(), 0700);  // the drive's own folder only
        return ResolveNoCase(base, Slashes(path.substr(drive ? 2 : 0)));
    }
    if (path.find('\\') == std::string::npos) return path;
    std::string p = Slashes(path);
    if (p[0] == '/') return ResolveNoCase("/", p.substr(1));
    return ResolveNoCase("", p);
}

}  // namespace win
