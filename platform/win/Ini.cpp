#include "platform/win/Ini.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"

namespace fs = std::filesystem;

namespace win {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Whole names compare, whatever bytes they hold (a NUL in a line of the file
// does not end its name).
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// A name with a NUL byte would mean something else to every C routine that
// meets it (the file system, another program's reader): it is refused.
bool NamesUsable(const std::string& section, const std::string* key, const std::string& fileName) {
    return !HasNul(section) && !(key && HasNul(*key)) && !HasNul(fileName);
}

// The file as lines without their line ends, and the line end it uses.
struct IniFile {
    std::vector<std::string> lines;
    std::string eol = "\n";
};

// nullopt when the file exists but cannot be read; an empty file when it is missing.
std::optional<IniFile> Load(const std::string& path) {
    IniFile f;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::error_code ec;
        if (!fs::exists(path, ec)) return f;
        return std::nullopt;
    }
    // Read with the system's calls: a stream's set-up cost more than the
    // few hundred bytes of a till's settings.
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR) {
            if (n < 0) {
                ::close(fd);
                return std::nullopt;
            }
            break;
        }
    }
    ::close(fd);
    size_t pos = 0;
    bool sawEol = false;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (nl != std::string::npos && !line.empty() && line.back() == '\r') {
            line.pop_back();
            if (!sawEol) f.eol = "\r\n";
        }
        if (nl != std::string::npos) sawEol = true;
        f.lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return f;
}

// The file last read for a read, parsed, with what identifies that version
// of it: a write replaces the file (a new inode, a new change time), so a
// read after any write, of this program or another, reads the file afresh.
struct ReadCache {
    std::mutex lock;
    std::string path;
    struct stat st {};
    std::shared_ptr<const IniFile> file;
    size_t loads = 0;
    int scopes = 0;  // ProfileReadScopes alive: every file is kept parsed
    // While a scope lives: the file name read last and the path it maps to.
    std::string mappedName;
    std::string mappedPath;
};
ReadCache& TheReadCache() {
    static ReadCache cache;
    return cache;
}

bool SameVersion(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Files from this size on are kept parsed between reads; a smaller one
// costs less to read again than a file edited in place within one tick of
// the file system's clock (the same size, the same times) would to miss.
constexpr off_t kKeptParsedFrom = 64 * 1024;

// The file for a read: a large file is parsed once per version of it, so
// that the many reads of a start-up cost one parse however long its lines are.
std::shared_ptr<const IniFile> LoadForReading(const std::string& path) {
    ReadCache& cache = TheReadCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    struct stat st {};
    const bool keep = ::stat(path.c_str(), &st) == 0 && (st.st_size >= kKeptParsedFrom || cache.scopes > 0);
    if (keep && cache.file && cache.path == path && SameVersion(cache.st, st)) return cache.file;
    auto f = Load(path);
    ++cache.loads;
    if (!f) return nullptr;
    auto parsed = std::make_shared<const IniFile>(std::move(*f));
    if (keep) {
        cache.path = path;
        cache.st = st;
        cache.file = parsed;
    }
    return parsed;
}

// The path a read takes its file from. While a ProfileReadScope lives the
// name read last keeps the path it was mapped to: a command's many reads of
// its settings look for the file's folders once.
std::string PathForReading(const std::string& fileName) {
    ReadCache& cache = TheReadCache();
    {
        std::lock_guard<std::mutex> guard(cache.lock);
        if (cache.scopes > 0 && !cache.mappedName.empty() && cache.mappedName == fileName) return cache.mappedPath;
    }
    std::string path = MapPath(fileName);
    std::lock_guard<std::mutex> guard(cache.lock);
    if (cache.scopes > 0) {
        cache.mappedName = fileName;
        cache.mappedPath = path;
    }
    return path;
}

void ForgetReadCache() {
    ReadCache& cache = TheReadCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    cache.file.reset();
    cache.path.clear();
    cache.mappedName.clear();
    cache.mappedPath.clear();
}

size_t FirstNonBlank(const std::string& line) {
    size_t b = 0;
    while (b < line.size() && IsBlank(line[b])) ++b;
    return b;
}

// "[name]" -> name; nullopt when the line is no section header. A long line
// is looked at, never copied.
std::optional<std::string> SectionName(const std::string& line) {
    const size_t b = FirstNonBlank(line);
    if (b == line.size() || line[b] != '[') return std::nullopt;
    const size_t close = line.find(']', b);
    return Trim(line.substr(b + 1, close == std::string::npos ? std::string::npos : close - b - 1));
}

// "key = value" -> the key; nullopt for comments, blank lines and lines
// without "=". Only the key is copied out of the line.
std::optional<std::string> KeyOf(const std::string& line) {
    const size_t b = FirstNonBlank(line);
    if (b == line.size() || line[b] == ';' || line[b] == '[') return std::nullopt;
    const size_t eq = line.find('=', b);
    if (eq == std::string::npos) return std::nullopt;
    std::string key = Trim(line.substr(b, eq - b));
    if (key.empty()) return std::nullopt;
    return key;
}

// "key = value" -> key and the raw value; nullopt where KeyOf finds no key.
struct KeyLine {
    std::string key;
    std::string value;
};
std::optional<KeyLine> ParseKey(const std::string& line) {
    auto key = KeyOf(line);
    if (!key) return std::nullopt;
    return KeyLine{*key, Trim(line.substr(line.find('=') + 1))};
}

// Where a section starts and ends ([header, end) in lines); nullopt when absent.
struct SectionSpan {
    size_t header = 0;
    size_t end = 0;
};
std::optional<SectionSpan> FindSection(const IniFile& f, const std::string& section) {
    for (size_t i = 0; i < f.lines.size(); ++i) {
        auto name = SectionName(f.lines[i]);
        if (!name || !SameName(*name, section)) continue;
        SectionSpan s{i, i + 1};
        while (s.end < f.lines.size() && !SectionName(f.lines[s.end])) ++s.end;
        return s;
    }
    return std::nullopt;
}

std::optional<size_t> FindKey(const IniFile& f, const SectionSpan& s, const std::string& key) {
    for (size_t i = s.header + 1; i < s.end; ++i) {
        auto k = KeyOf(f.lines[i]);
        if (k && SameName(*k, key)) return i;
    }
    return std::nullopt;
}

std::string StripQuotes(const std::string& v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
    return v;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    return s;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most bufferSize - 1 bytes, never ending inside a UTF-8 character: a
// character the cut would split is left out whole.
std::string Cut(std::string s, size_t bufferSize) {
    if (bufferSize == 0) return {};
    size_t n = bufferSize - 1;
    if (s.size() <= n) return s;
    if (IsUtf8Continuation(s[n])) {
        // Back to the character's first byte (a character has at most four).
        size_t first = n;
        while (first > 0 && n - first < 3 && IsUtf8Continuation(s[first])) --first;
        const unsigned char lead = static_cast<unsigned char>(s[first]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (!IsUtf8Continuation(s[first]) && first + length > n) n = first;
    }
    s.resize(n);
    return s;
}

// The file a write replaces: a symbolic link's target (the link stays a link).
std::string WriteTarget(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path real = fs::canonical(path, ec);
        if (!ec) return real.string();
    }
    return path;
}

// A write goes to "<file>.saving-XXXXXX" beside the file (the X's made
// unique by mkstemp, letters and digits) and is then renamed over the file.
constexpr char kTemporaryMark[] = ".saving-";
constexpr size_t kUniqueChars = 6;

bool IsTemporaryOf(const std::string& entry, const std::string& fileName) {
    const std::string prefix = fileName + kTemporaryMark;
    if (entry.size() != prefix.size() + kUniqueChars || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(entry.begin() + static_cast<long>(prefix.size()), entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A writer killed between making its temporary file and the rename leaves
// that file behind. Writers of a folder take turns (WriterLock), so while the
// lock is held every temporary file of this file is such a leftover.
void RemoveStaleTemporaries(const std::string& target) {
    const fs::path file(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (IsTemporaryOf(it->path().filename().string(), name)) fs::remove(it->path(), ignored);
    }
}

// Writes the lines to a temporary file beside `target` and renames it over
// `target`, keeping the old file's permissions. The caller holds the writer lock.
bool Save(const std::string& target, const IniFile& f) {
    RemoveStaleTemporaries(target);
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    // A read-only file refuses the write, as Windows does for the read-only
    // attribute (whoever the caller is: the write bits are that attribute here).
    if (existed && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) return false;

    std::string tmp = target + kTemporaryMark + std::string(kUniqueChars, 'X');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // A new file is its owner's only (settings may hold password hashes); a
    // file there keeps the mode it was given (a group of till users, say).
    ::fchmod(fd, existed ? st.st_mode & 07777 : OwnerOnlyMode);

    std::string text;
    for (const auto& line : f.lines) text += line + f.eol;
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Writers of files in one folder take turns (programs on one machine may
// share a file), so that no write is lost between another's read and rename.
// The lock is on the folder: the file itself is replaced by each write.
class WriterLock {
public:
    explicit WriterLock(const std::string& path) {
        std::string folder = fs::path(path).parent_path().string();
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    int fd_ = -1;
};

// Reads the file under the writer lock, lets `edit` change its lines and
// writes it back. `edit` answers false when there is nothing to write (that
// counts as done); false when the file cannot be read or written.
template <typename Edit>
bool EditProfile(const std::string& fileName, Edit edit) {
    const std::string path = MapPath(fileName);
    const std::string target = WriteTarget(path);
    WriterLock lock(target);
    auto f = Load(path);
    if (!f) return false;
    if (!edit(*f)) return true;
    ForgetReadCache();
    return Save(target, *f);
}

}  // namespace

ProfileReadScope::ProfileReadScope() {
    ReadCache& cache = TheReadCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    ++cache.scopes;
}

ProfileReadScope::~ProfileReadScope() {
    ReadCache& cache = TheReadCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    if (--cache.scopes > 0) return;
    cache.mappedName.clear();
    cache.mappedPath.clear();
    // A small file kept for the scope goes with it.
    if (cache.file && cache.st.st_size < kKeptParsedFrom) {
        cache.file.reset();
        cache.path.clear();
    }
}

size_t ProfileFileLoads() {
    ReadCache& cache = TheReadCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.loads;
}

bool CanStoreProfileKey(const std::string& section, const std::string& key) {
    const std::string s = Trim(section), k = Trim(key);
    return NamesUsable(section, &key, "") && !s.empty() && s.find_first_of("\r\n]") == std::string::npos &&
           !k.empty() && k[0] != ';' && k[0] != '[' && k.find_first_of("\r\n=") == std::string::npos;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                    const std::string& fileName, size_t bufferSize) {
    const std::string fallback = Cut(TrimRight(defaultValue), bufferSize);
    if (!NamesUsable(section, &key, fileName)) return fallback;
    auto f = LoadForReading(PathForReading(fileName));
    if (!f) return fallback;
    auto s = FindSection(*f, Trim(section));
    if (!s) return fallback;
    auto line = FindKey(*f, *s, Trim(key));
    if (!line) return fallback;
    return Cut(StripQuotes(ParseKey(f->lines[*line])->value), bufferSize);
}

long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& fileName) {
    std::string v = GetPrivateProfileString(section, key, "", fileName);
    if (v.empty()) return defaultValue;
    size_t i = 0;
    while (i < v.size() && IsBlank(v[i])) ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
    // The number must fit a Long; one past its range reads as the default.
    const long long limit = negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    long long result = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        result = result * 10 + (v[i] - '0');
        if (result > limit) return defaultValue;
    }
    return static_cast<long>(negative ? -result : result);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName) {
    if (!CanStoreProfileKey(section, key) || HasNul(fileName)) return false;
    const std::string sec = Trim(section), k = Trim(key);
    std::string v = value;
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';

    return EditProfile(fileName, [&](IniFile& f) {
        if (auto s = FindSection(f, sec)) {
            if (auto line = FindKey(f, *s, k)) {
                // Keep the key as the file spells it; only the value changes.
                f.lines[*line] = ParseKey(f.lines[*line])->key + "=" + v;
            } else {
                size_t at = s->end;
                while (at > s->header + 1 && Trim(f.lines[at - 1]).empty()) --at;
                f.lines.insert(f.lines.begin() + static_cast<long>(at), k + "=" + v);
            }
        } else {
            if (!f.lines.empty() && !Trim(f.lines.back()).empty()) f.lines.emplace_back();
            f.lines.push_back("[" + sec + "]");
            f.lines.push_back(k + "=" + v);
        }
        return true;
    });
}

namespace {
// Removes every line of one key, or a whole section when no key is given. Nothing to
// remove counts as done; false when the file cannot be read or written, or
// when a name holds a NUL byte.
bool RemoveFromProfile(const std::string& section, const std::string* key, const std::string& fileName) {
    if (!NamesUsable(section, key, fileName)) return false;
    return EditProfile(fileName, [&](IniFile& f) {
        auto s = FindSection(f, Trim(section));
        if (!s) return false;
        const auto begin = f.lines.begin();
        if (!key) {
            // Every copy of the section: the next one would be read as the section otherwise.
            for (; s; s = FindSection(f, Trim(section)))
                f.lines.erase(f.lines.begin() + static_cast<long>(s->header),
                              f.lines.begin() + static_cast<long>(s->end));
            return true;
        }
        // Every line of the key: one written twice would still be read.
        const std::string k = Trim(*key);
        const auto end = begin + static_cast<long>(s->end);
        const auto kept = std::remove_if(begin + static_cast<long>(s->header) + 1, end, [&](const std::string& line) {
            auto name = KeyOf(line);
            return name && SameName(*name, k);
        });
        if (kept == end) return false;
        f.lines.erase(kept, end);
        return true;
    });
}
}  // namespace

bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& fileName) {
    return RemoveFromProfile(section, &key, fileName);
}

bool DeletePrivateProfileSection(const std::string& section, const std::string& fileName) {
    return RemoveFromProfile(section, nullptr, fileName);
}

}  // namespace win
