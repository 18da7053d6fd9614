/*
 * Runs pg_dump as a child process that writes to a part file, and puts that file in the target's
 * place after a clean exit. The calling thread blocks until pg_dump ends, with no time limit. Each
 * failure path removes the part file before it raises rt::Error.
 */
#include "pos/till/store/ServerBackup.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>

#include "platform/runtime/EndSignals.h"
#include "platform/runtime/Error.h"
#include "platform/win/OwnerOnly.h"

namespace modBackup {

std::vector<std::string> PgDumpArguments(const pos::DatabaseSetting& setting, const std::string& file) {
    // With --no-password pg_dump fails rather than prompting for a password, which nobody could
    // answer here.
    std::vector<std::string> args = {"--format=custom", "--no-password", "--file=" + file, "--host=" + setting.server};
    if (!setting.port.empty()) args.push_back("--port=" + setting.port);
    if (!setting.user.empty()) args.push_back("--username=" + setting.user);
    args.push_back("--dbname=" + setting.name);
    return args;
}

void DumpServerDatabase(const pos::DatabaseSetting& setting, const std::string& target) {
    const std::string passing = target + ".part";
    // pg_dump fills a file made here owner-only (or with the mode of the
    // backup it replaces, without the other accounts' rights): it would make
    // its own readable by every account.
    std::error_code ec;
    if (!win::MakePartFile(passing, target) || !win::TakeAwayOthers(passing)) {
        std::filesystem::remove(passing, ec);
        throw rt::Error(75, "File " + target + " tidak dapat ditulis.", "Backup");
    }
    QStringList args;
    for (const std::string& a : PgDumpArguments(setting, passing)) args << QString::fromStdString(a);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // libpq prefers PGPASSWORD to the password file, so an inherited value would override the one
    // set up below.
    env.remove("PGPASSWORD");
    if (!setting.passwordFile.empty()) env.insert("PGPASSFILE", QString::fromStdString(setting.PasswordFilePath()));
    QProcess dump;
    dump.setProcessEnvironment(env);
    dump.setProcessChannelMode(QProcess::SeparateChannels);
    // Runs in the child between fork and exec, so the till's own signal mask stays as it is; only
    // async-signal-safe calls belong here.
    dump.setChildProcessModifier([] { rt::UnblockEndSignals(); });
    dump.start("pg_dump", args);
    if (!dump.waitForStarted(-1)) {
        std::filesystem::remove(passing, ec);
        throw rt::Error(53, "pg_dump tidak dapat dijalankan (paket postgresql-client belum terpasang?).", "Backup");
    }
    // Closes the child's standard input, so a read from it meets end of file instead of waiting.
    dump.closeWriteChannel();
    dump.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        std::filesystem::remove(passing, ec);
        // pg_dump's own message comes first; an exit with code 1 and nothing on standard error
        // gives "pg_dump berhenti dengan kode 1."
        std::string why = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed().toStdString();
        if (why.empty()) why = "pg_dump berhenti dengan kode " + std::to_string(dump.exitCode()) + ".";
        throw rt::Error(75, why, "Backup");
    }
    // The part file lies in the target's directory, so the rename stays on one file system and
    // replaces an older backup in one step.
    std::filesystem::rename(passing, target, ec);
    if (ec) {
        std::filesystem::remove(passing, ec);
        throw rt::Error(75, "File " + target + " tidak dapat ditulis.", "Backup");
    }
}

}  // namespace modBackup
