// DatabaseSetting: the [Database] section of tolvane.ini, and the refusal of
// a SQLite database on a network filesystem.
#include "pos/shell/startup/DatabaseSetting.h"

#include <sys/stat.h>

#include "platform/ado/NetworkFilesystem.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"

namespace pos {
namespace {

// A missing key and a blank one both come back as "", so the code below tests for empty alone.
std::string DatabaseKey(const char* key) {
    const std::string v = rt::Trim(modSetting::ReadIni("Database", key));
    return v == modSetting::Unknown ? std::string() : v;
}

// The refusal of data.mdb in a folder on the network filesystem named ("" when local).
std::string NetworkDatabaseRefusal(const std::string& folder, const std::string& kind) {
    // An empty kind means a local folder, and the empty answer means no refusal.
    if (kind.empty()) return std::string();
    return "Database data.mdb di " + folder + " berada di sistem file jaringan (" + kind +
           "). Di sana SQLite dapat kehilangan data tanpa pesan.\n"
           "Untuk beberapa kasir di beberapa komputer, pakai server PostgreSQL: isi Server, Name dan User "
           "di bagian [Database] file " +
           win::MapPath(modSetting::IniFile()) + ".";
}

}  // namespace

DatabaseSetting DatabaseSetting::Read() {
    DatabaseSetting s;
    s.server = DatabaseKey("Server");
    s.port = DatabaseKey("Port");
    s.name = DatabaseKey("Name");
    s.user = DatabaseKey("User");
    s.passwordFile = DatabaseKey("PasswordFile");
    return s;
}

// An absolute path is used as it stands, an empty one stays empty, and any other is taken from the
// program folder, not from the working directory.
std::string DatabaseSetting::PasswordFilePath() const {
    if (passwordFile.empty() || passwordFile.front() == '/') return passwordFile;
    return win::MapPath(win::ProgramFolder() + "\\" + passwordFile);
}

// Server "db1", port "5433" and name "till" alone give
// "Provider=PostgreSQL;Host=db1;Port=5433;Database=till"; empty optional settings are left out.
// Values are joined without quoting, which is why Problem refuses ; and " in them. The string
// carries the password file's path, not the password.
std::string DatabaseSetting::ServerConnectionString() const {
    std::string s = "Provider=PostgreSQL;Host=" + server;
    if (!port.empty()) s += ";Port=" + port;
    s += ";Database=" + name;
    if (!user.empty()) s += ";User ID=" + user;
    if (!passwordFile.empty()) s += ";Password File=" + PasswordFilePath();
    return s;
}

// Answers the first problem found, as a text for the user, or "" when there is none. The
// characters are checked before the password file is looked up.
std::string DatabaseSetting::Problem() const {
    const std::string where = "[Database] di " + win::MapPath(modSetting::IniFile());
    if (name.empty()) return "Nama database server (Name) belum diisi di " + where + ".";
    for (const std::string* v : {&server, &port, &name, &user, &passwordFile})
        if (v->find_first_of(";\"") != std::string::npos)
            return "Pengaturan " + where + " tidak boleh memuat tanda ; atau \".";
    if (passwordFile.empty()) return std::string();  // PostgreSQL's own ~/.pgpass
    struct stat st {};
    // A folder or a device of that name is refused like a missing file.
    if (stat(PasswordFilePath().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return "File password " + PasswordFilePath() + " (PasswordFile " + where + ") tidak ada.";
    // Any right for group or others refuses the file: mode 640 leaves 040 under the mask, while
    // 600 and 400 leave 0.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "File password " + PasswordFilePath() +
               " dapat dibaca pengguna lain dan tidak dipakai. Batasi hanya untuk pemiliknya (chmod 600).";
    return std::string();
}

// Looks up the filesystem the folder is on; the overload below takes the type number from its
// caller and uses the folder for the text only.
std::string RefuseNetworkDatabase(const std::string& folder) {
    return NetworkDatabaseRefusal(folder, ado::NetworkFilesystemOf(folder));
}

std::string RefuseNetworkDatabase(const std::string& folder, long fType) {
    return NetworkDatabaseRefusal(folder, ado::NetworkFilesystemName(fType));
}

}  // namespace pos
