// modPOS: the database connection, the login check and the administrator gate.
#include "pos/shell/startup/modPOS.h"

#include <QApplication>
#include <QString>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/framework/Connect.h"
#include "core/framework/Globals.h"
#include "core/framework/SqlQuote.h"
#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteTables.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/Connect.h"
#include "pos/shell/startup/DatabaseSetting.h"
#include "pos/shell/startup/frmPassword.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "pos/till/store/TillSql.h"

namespace modPOS {
namespace {

// The components the program needs, named in the report of a database that
// cannot be opened.
const char* const kComponents = "\nMicrosoft Access 2000\nMicrosoft ADO 2.0\nMicrosoft DAO 3.6\nDicek dulu !!!";

std::string DatabaseFile() { return win::MapPath(win::ProgramFolder() + "\\data.mdb"); }
// The database file's own name and its journal files' endings.
const char* const kDatabaseFileEndings[] = {"", "-wal", "-shm", "-journal"};

// The backups that Backup Database names in the program folder ("DB" and
// the day, ".mdb", or ".dump" for a till on a server), with their journal
// files: each a whole copy of the database.
std::vector<std::string> BackupFiles() {
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(win::MapPath(win::ProgramFolder()), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = rt::UCase(it->path().filename().string());
        for (const char* ending : kDatabaseFileEndings)
            if (*ending && name.ends_with(rt::UCase(ending))) name.resize(name.size() - std::strlen(ending));
        if (name.starts_with("DB") && (name.ends_with(".MDB") || name.ends_with(".DUMP")))
            found.push_back(it->path().string());
    }
    return found;
}

// The port of the set-up dialogue; none: the program's own.
std::shared_ptr<win::DialogPort> gSetupPort;

// While it lives, the boxes of the set-up dialogue go to the set-up port.
class SetupDialogue {
public:
    SetupDialogue() {
        if (gSetupPort) previous_ = win::SetDialogPort(gSetupPort);
    }
    ~SetupDialogue() {
        if (previous_) win::SetDialogPort(previous_);
    }
    SetupDialogue(const SetupDialogue&) = delete;
    SetupDialogue& operator=(const SetupDialogue&) = delete;

private:
    std::shared_ptr<win::DialogPort> previous_;
};

// Asks for a new administrator password, typed twice; empty when the person
// gave none. Its length must fit the login's password box.
std::string AskNewAdminPassword() {
    const std::string rule =
        std::to_string(AdminPasswordMinLength) + " sampai " + std::to_string(PasswordMaxLength) + " karakter";
    const std::string ask =
        "Belum ada password administrator untuk kasir ini.\n"
        "Ketikkan password administrator yang baru (" +
        rule + "):";
    for (;;) {
        const win::InputBoxResult first = win::InputBoxEx(ask, "Password Administrator", "", true);
        if (first.cancelled || rt::Trim(first.text).empty()) return std::string();
        const qsizetype length = QString::fromStdString(first.text).size();  // as the login box counts
        if (length < AdminPasswordMinLength || length > PasswordMaxLength) {
            win::MsgBox("Password administrator harus " + rule + ". Silakan ulangi.", win::vbExclamation);
            continue;
        }
        const win::InputBoxResult second =
            win::InputBoxEx("Ketikkan sekali lagi password administrator:", "Password Administrator", "", true);
        if (second.cancelled) return std::string();
        if (second.text == first.text) return first.text;
        win::MsgBox("Kedua password tidak sama. Silakan ulangi.", win::vbExclamation);
    }
}

// Tells the person setting up the till how the first login goes.
void TellFirstLogin() {
    win::MsgBox("Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.", win::vbInformation);
}

// Tells that the set-up could not be finished; the program then ends.
void TellNotSetUp(const std::string& why) { win::MsgBox(why + "\nProgram dihentikan.", win::vbExclamation); }

void TellIniNotWritable() {
    TellNotSetUp("Password administrator tidak dapat disimpan: file " + win::MapPath(modSetting::IniFile()) +
                 " tidak dapat ditulis.");
}

// Stores the hash of the back-office password; False when tolvane.ini
// refuses the write (gAdminPassword then stays as it was).
bool StoreAdminHash(const std::string& hash) {
    if (!modSetting::WriteIni("POS", "Admin Password", rt::Variant(hash))) return false;
    gAdminPassword = hash;
    return true;
}

// Gives the user ADMIN the password's hash (adding the user when it is missing).
void StoreAdminLogin(const std::string& passwordHash) {
    const std::string hash = tol::SqlQuote(passwordHash);
    if (TillSql::Count("select count(*) from [User] where [User ID]='ADMIN'") > 0)
        gAdoConnection->Execute("UPDATE [User] SET [Password]=" + hash + " WHERE [User ID]='ADMIN'");
    else
        gAdoConnection->Execute(
            "INSERT INTO [User] ([User ID], [Username], [Password]) VALUES "
            "('ADMIN', 'Administrator', " +
            hash + ")");
}

void RemoveDatabaseFiles(const std::string& path) {
    std::error_code ec;
    for (const char* ending : kDatabaseFileEndings) std::filesystem::remove(path + ending, ec);
}

// A till without its database (no data.mdb, or an empty database on the
// server): asks for the administrator password and makes the database with
// its starter rows. The password goes into both places or neither, and
// replaces a back-office password that tolvane.ini held already (one
// password answers everywhere): a database file whose back-office password
// could not be stored is removed again, so the next start is a first start
// once more instead of one that asks anyone at the till for a back-office
// password. On a server, whose database cannot be removed by the till, the
// back-office password is stored first and put back when the database
// cannot be made.
bool SetUpNewTill(const pos::DatabaseSetting& setting) {
    SetupDialogue dialogue;
    db::CreateOptions options;
    options.adminPassword = AskNewAdminPassword();
    if (options.adminPassword.empty()) {
        TellNotSetUp("Database belum ada dan password administrator tidak diisi.");
        return false;
    }
    const bool server = setting.OnServer();
    const std::string previousHash = gAdminPassword;
    if (server && !StoreAdminHash(db::HashPassword(options.adminPassword))) {
        TellIniNotWritable();
        return false;
    }
    const std::string target = server ? setting.ServerConnectionString() : DatabaseFile();
    try {
        db::CreateDatabase(target, options);
    } catch (const rt::Error& e) {
        if (server) {
            modSetting::WriteIni("POS", "Admin Password", rt::Variant(previousHash));
            gAdminPassword = previousHash;
        }
        const std::string what = server ? setting.name + " di server " + setting.server : DatabaseFile();
        TellNotSetUp("Database " + what + " tidak dapat dibuat: " + e.Description);
        return false;
    }
    if (!server && !StoreAdminHash(db::HashPassword(options.adminPassword))) {
        RemoveDatabaseFiles(DatabaseFile());
        TellIniNotWritable();
        return false;
    }
    TellFirstLogin();
    return true;
}

// What the person at the till reads of a database the start could not
// open (the failure the holder kept tells why); the engine's own words go to
// the log. A server that answered and failed the open for a reason of its
// own (the database could not be prepared for the program: a mend of its
// schema failed, its catalog could not be read) is not taken for one out of
// reach, nor is another till that was still preparing the database. A
// server that refused the connection itself (no such database, a user who
// may not connect to it) gives its own words to the box too.
std::string NotOpened(const pos::DatabaseSetting& setting, const pos::Connect& failed) {
    const long number = failed.mlngErrNumber;
    if (!setting.OnServer()) return "Database " + DatabaseFile() + " tidak dapat dibuka.\nProgram dihentikan.";
    const std::string section = "bagian [Database] file " + win::MapPath(modSetting::IniFile());
    if (failed.mErrKind == ado::ErrorKind::Busy)
        return "Till lain sedang menyiapkan database " + setting.name + " di server " + setting.server +
               " untuk program ini.\nTunggu sebentar, lalu jalankan program lagi. Bila pesan ini terus muncul, "
               "periksa till lain yang macet saat dijalankan.\nProgram dihentikan.";
    if (number == ado::dbErrAuthFailed)
        return "Server database " + setting.server + " menolak user" +
               (setting.user.empty() ? std::string() : " " + setting.user) + " atau password-nya, yang diatur di " +
               section + ".\nPeriksa User dan PasswordFile di sana (dan user itu di server), lalu jalankan program " +
               "lagi.\nProgram dihentikan.";
    if (failed.mErrKind != ado::ErrorKind::ConnectionLost && !failed.mErrSqlState.empty())
        return "Server database " + setting.server + " menjawab, tetapi database " + setting.name +
               " di sana tidak dapat disiapkan untuk program ini.\nPeriksa database itu di server, lalu jalankan "
               "program lagi.\nProgram dihentikan.";
    const std::string answer =
        failed.mErrServerWords.empty() ? std::string() : "\nJawaban server: " + failed.mErrServerWords;
    return "Server database " + setting.server + " tidak dapat dihubungi, atau database " + setting.name +
           " di sana tidak dapat dibuka." + answer + "\nPeriksa server, jaringannya dan " + section +
           ", lalu jalankan program lagi.\nProgram dihentikan.";
}

// What to do before the program is started again after its start failed on the database.
std::string CheckTheDatabaseAndStartAgain() {
    const pos::DatabaseSetting setting = pos::DatabaseSetting::Read();
    if (!setting.OnServer()) return "Periksa file database " + DatabaseFile() + ", lalu jalankan program lagi.";
    return "Periksa server database " + setting.server + " dan jaringannya, lalu jalankan program lagi.";
}

// The server answered, and its database holds none of the system's tables yet.
bool IsEmptyServerDatabase(const pos::Connect& connect) {
    return connect.mlngErrNumber == ado::dbErrUnrecognizedDatabase;
}

// Why the till may not open its database ("" when it may): a server setting
// that cannot work, or data.mdb on a network filesystem.
std::string DatabaseRefusal(const pos::DatabaseSetting& setting) {
    if (setting.OnServer()) return setting.Problem();
    return pos::RefuseNetworkDatabase(std::filesystem::path(DatabaseFile()).parent_path().string());
}

// The back-office password line of tolvane.ini is missing or damaged while
// the database's users have passwords: whoever restores it must know the
// login password of the user ADMIN, which then becomes the back-office
// password again. False when nobody gave it (or the file refused it).
bool RestoreAdminPassword() {
    SetupDialogue dialogue;
    const std::string ask = "Password administrator di file " + win::MapPath(modSetting::IniFile()) +
                            " hilang atau rusak.\nKetikkan password login user ADMIN untuk memulihkannya:";
    for (int attempt = 0; attempt < 3; ++attempt) {
        const win::InputBoxResult typed = win::InputBoxEx(ask, "Password Administrator", "", true);
        if (typed.cancelled || rt::Trim(typed.text).empty()) break;
        if (!CheckLogin("ADMIN", typed.text)) {
            win::MsgBox("Password  salah.", win::vbExclamation);
            continue;
        }
        if (!StoreAdminHash(db::HashPassword(typed.text))) {
            TellIniNotWritable();
            return false;
        }
        win::MsgBox("Password administrator dipulihkan.", win::vbInformation);
        return true;
    }
    win::MsgBox("Program tidak dapat dipakai tanpa password administrator.", win::vbExclamation);
    return false;
}

// The database file holds the system's tables. Another program's SQLite file
// is refused before it is opened for work (which would switch it to WAL) and
// left exactly as it was; no administrator password is asked for it.
bool HasSystemTables() {
    const std::vector<std::string> tables = ado::SqliteTablesOf(DatabaseFile());
    for (const char* needed : {"User", "Preferences", "Invoice", "Invoice Lineitems", "Inventory"}) {
        bool found = false;
        for (const std::string& t : tables) found = found || rt::UCase(t) == rt::UCase(needed);
        if (found) continue;
        win::MsgBox("File " + DatabaseFile() + " bukan database program ini: tabel [" + needed +
                        "] tidak ada.\nFile tidak diubah. Program dihentikan.",
                    win::vbCritical);
        return false;
    }
    return true;
}

}  // namespace

void SetSetupDialogPort(std::shared_ptr<win::DialogPort> port) { gSetupPort = std::move(port); }

void ProtectTillFiles() {
    // A file of another account stays as it is: the till runs on.
    win::TakeAwayOthers(win::MapPath(modSetting::IniFile()));
    for (const char* ending : kDatabaseFileEndings) win::TakeAwayOthers(DatabaseFile() + ending);
    for (const std::string& backup : BackupFiles()) win::TakeAwayOthers(backup);
    win::TakeAwayOthers(win::ProgramDriveRoot());
}

void OpenDatabase() {
    try {
        const pos::DatabaseSetting setting = pos::DatabaseSetting::Read();
        const std::string refusal = DatabaseRefusal(setting);
        if (!refusal.empty()) {
            TellNotSetUp(refusal);
            modMain::End(1);
            return;
        }
        if (!setting.OnServer() && !std::filesystem::exists(DatabaseFile()) && !SetUpNewTill(setting)) {
            modMain::End(1);
            return;
        }
        if (!setting.OnServer() && !HasSystemTables()) {
            modMain::End(1);
            return;
        }
        gConnect = std::make_shared<pos::Connect>();
        bool open = gConnect->Connect_("", ado::adUseServer);
        if (!open && setting.OnServer() && IsEmptyServerDatabase(*gConnect)) {
            if (!SetUpNewTill(setting)) {
                modMain::End(1);
                return;
            }
            open = gConnect->Connect_("", ado::adUseServer);
        }
        if (open) {
            gCoreConnect = com::CreateObject("TOL_BASE.Connect");
            auto core = std::dynamic_pointer_cast<tol::Connect>(gCoreConnect);
            if (!core) rt::Raise(429, "ActiveX component can't create object");
            core->setConnnectionObject(gAdoConnection);
            UpgradeDatabase();
            return;
        }
        // The holder keeps the failure it handled; the report shows it.
        modError::LogDatabaseError(gConnect->mlngErrNumber, gConnect->mstrErrDescription, NotOpened(setting, *gConnect),
                                   kComponents, "TOLVANE");
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, kComponents, rt::Variant(int32_t(0)));
    }
    modMain::End(1);
}

void UpgradeDatabase() {
    // A mend of the schema that the open left for a user who may make it:
    // the log says so, and the till goes on with the database as it is.
    if (const std::optional<ado::Error> waiting = gAdoConnection->MendWaiting())
        modError::LogDetail(waiting->Number, waiting->Description, "UpgradeDatabase", "TOLVANE");
    const std::vector<tol::Globals::UpgradeRefusal> refused = tol::Globals::UpgradeSchemaQuietly();
    if (refused.empty()) return;
    // The first refusal tells where the detail is; each one is in the log.
    const tol::Globals::UpgradeRefusal& first = refused.front();
    const std::string where = modError::CashierText(first.number, first.description, true, "UpgradeDatabase");
    for (size_t i = 1; i < refused.size(); ++i)
        modError::LogDetail(refused[i].number, refused[i].description, "UpgradeDatabase", "TOLVANE");
    win::MsgBox(
        "Database tidak dapat diperbarui ke versi program ini: susunan tabelnya tidak boleh diubah dari kasir ini "
        "(file database hanya-baca, atau user server tanpa hak mengubah tabel).\nProgram tetap berjalan dengan "
        "database apa adanya.\n" +
            where,
        win::vbExclamation);
}

bool EnsureAdminPassword() {
    try {
        // A database that cannot be read is told once, below, never taken for one without users.
        const long usable =
            TillSql::Count("select count(*) from [User] where [Password] is not null and [Password] <> ''");
        const bool needIni = !db::IsPasswordHash(gAdminPassword);
        const bool needUser = usable == 0;
        if (!needIni && !needUser) return true;
        // A database whose users can log in is no new till: a lost or damaged
        // back-office password is restored only by the user ADMIN.
        if (!needUser) return RestoreAdminPassword();
        SetupDialogue dialogue;
        const std::string password = AskNewAdminPassword();
        if (password.empty()) {
            win::MsgBox("Program tidak dapat dipakai tanpa password administrator.", win::vbExclamation);
            return false;
        }
        // Both places or neither, the back-office password replaced when the
        // file held one already: the user's row waits in a transaction until
        // the settings file has taken the hash (each hash has its own salt;
        // both are made before the transaction, hashing takes a while).
        const std::string previousHash = gAdminPassword;
        const std::string iniHash = db::HashPassword(password);
        const std::string loginHash = db::HashPassword(password);
        gAdoConnection->BeginTrans();
        try {
            StoreAdminLogin(loginHash);
        } catch (...) {
            gAdoConnection->RollbackTrans();
            throw;
        }
        if (!StoreAdminHash(iniHash)) {
            gAdoConnection->RollbackTrans();
            TellIniNotWritable();
            return false;
        }
        try {
            gAdoConnection->CommitTrans();
        } catch (...) {
            modSetting::WriteIni("POS", "Admin Password", rt::Variant(previousHash));
            gAdminPassword = previousHash;
            throw;
        }
        TellFirstLogin();
        return true;
    } catch (const rt::Error& e) {
        // The program ends after this box (modMain): it says so, never to try again.
        modError::TellStartEnds(e, "Password administrator tidak dapat diperiksa atau disimpan di database.",
                                CheckTheDatabaseAndStartAgain(), "EnsureAdminPassword");
        return false;
    }
}

bool CheckLogin(const std::string& userId, const std::string& password) {
    auto rs = gAdoConnection->Execute("select Password from [User] where [User ID]=" + tol::SqlQuote(userId));
    const std::string stored = rs->EOF_() ? std::string() : rt::TextOf(rs->Fields(0L).Value());
    rs->Close();
    return !stored.empty() && db::VerifyPassword(stored, password);
}

bool CheckAdminPassword() {
    const std::string typed = frmPassword::Ask();
    if (rt::Trim(typed).empty()) return false;
    if (db::VerifyPassword(gAdminPassword, typed)) return true;
    win::MsgBox("Password  salah.", win::vbExclamation);
    return false;
}

bool AskAdminPass() { return true; }

std::string InvoiceNumberExists(const std::string& number) {
    int32_t count = 0;
    modSQL::SQLINTO("select count(1) from Invoice where [Invoice Number] = " + tol::SqlQuote(number), {{0, count}});
    return count > 0 ? "True" : "False";
}

int32_t GetLastInvoiceNumber() {
    return rt::CLng(rt::Variant(rt::Val(rt::CStr(modSetting::GetPreference("Invoice Number")))));
}

int32_t NextFreeInvoiceNumber(int32_t number) {
    int32_t last = 0;
    bool read = false;
    while (InvoiceNumberExists(std::to_string(number)) == "True") {
        // The preference is read once and then counted here, so that a
        // preference that cannot be stored (reported) still moves on.
        if (!read) last = GetLastInvoiceNumber();
        read = true;
        const int32_t next = ++last;
        modSetting::SetPreference("Invoice Number", rt::Variant(next));
        win::MsgBox("Nomor nota " + std::to_string(number) +
                    " sudah ada.\nAkan dipakai nomor selanjutnya : " + std::to_string(next));
        number = next;
    }
    return number;
}

void YieldWithHourglass() {
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        QApplication::restoreOverrideCursor();
    } catch (...) {
        modError::ShowError();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

void NoOp() {}

}  // namespace modPOS
