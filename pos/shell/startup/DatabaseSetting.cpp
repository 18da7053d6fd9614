// DatabaseSetting: the [Database] section of tolvane.ini, and the refusal of
// a SQLite database on a network filesystem.
#include "pos/shell/startup/DatabaseSetting.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <cstdint>
#include <utility>

#include "platform/runtime/Strings.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"

namespace pos {
namespace {

std::string DatabaseKey(const char* key) {
    const std::string v = rt::Trim(modSetting::ReadIni("Database", key));
    return v == modSetting::Unknown ? std::string() : v;
}

// The shared filesystems by their statfs magic (linux/magic.h and the
// filesystems' own headers).
const std::pair<uint32_t, const char*> kNetworkFilesystems[] = {
    {0x6969, "NFS"},           {0x517B, "SMB"},          {0xFF534D42, "CIFS"}, {0xFE534D42, "SMB2"},
    {0x65735546, "FUSE (sshfs)"}, {0x73757245, "Coda"},   {0x5346414F, "AFS"},  {0x6B414653, "AFS"},
    {0x01021997, "9P"},        {0x564C, "NCP"},          {0x00C36400, "Ceph"}, {0x0BD00BD0, "Lustre"},
};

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

std::string DatabaseSetting::PasswordFilePath() const {
    if (passwordFile.empty() || passwordFile.front() == '/') return passwordFile;
    return win::MapPath(win::ProgramFolder() + "\\" + passwordFile);
}

std::string DatabaseSetting::ServerConnectionString() const {
    std::string s = "Provider=PostgreSQL;Host=" + server;
    if (!port.empty()) s += ";Port=" + port;
    s += ";Database=" + name;
    if (!user.empty()) s += ";User ID=" + user;
    if (!passwordFile.empty()) s += ";Password File=" + PasswordFilePath();
    return s;
}

std::string DatabaseSetting::Problem() const {
    const std::string where = "[Database] di " + win::MapPath(modSetting::IniFile());
    if (name.empty()) return "Nama database server (Name) belum diisi di " + where + ".";
    for (const std::string* v : {&server, &port, &name, &user, &passwordFile})
        if (v->find_first_of(";\"") != std::string::npos)
            return "Pengaturan " + where + " tidak boleh memuat tanda ; atau \".";
    if (passwordFile.empty()) return std::string();  // PostgreSQL's own ~/.pgpass
    struct stat st {};
    if (stat(PasswordFilePath().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return "File password " + PasswordFilePath() + " (PasswordFile " + where + ") tidak ada.";
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "File password " + PasswordFilePath() +
               " dapat dibaca pengguna lain dan tidak dipakai. Batasi hanya untuk pemiliknya (chmod 600).";
    return std::string();
}

std::string NetworkFilesystemName(long fType) {
    const auto magic = static_cast<uint32_t>(fType);
    for (const auto& [m, name] : kNetworkFilesystems)
        if (m == magic) return name;
    return std::string();
}

std::string RefuseNetworkDatabase(const std::string& folder) {
    struct statfs fs {};
    if (statfs(folder.c_str(), &fs) != 0) return std::string();  // the opening reports a missing folder
    return RefuseNetworkDatabase(folder, static_cast<long>(fs.f_type));
}

std::string RefuseNetworkDatabase(const std::string& folder, long fType) {
    const std::string kind = NetworkFilesystemName(fType);
    if (kind.empty()) return std::string();
    return "Database data.mdb di " + folder + " berada di sistem file jaringan (" + kind +
           "). Di sana SQLite dapat kehilangan data tanpa pesan.\n"
           "Untuk beberapa kasir di beberapa komputer, pakai server PostgreSQL: isi Server, Name dan User "
           "di bagian [Database] file " + win::MapPath(modSetting::IniFile()) + ".";
}

}  // namespace pos
