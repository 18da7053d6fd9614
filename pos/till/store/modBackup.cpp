/*
 * Runs the backup command from question to result box. The database setting is read once and picks
 * both the file ending and the way of copying, so the two agree. A failure of the copy is caught
 * and held as text, so that either outcome restores the cursor before its box appears.
 */
#include "pos/till/store/modBackup.h"

#include <QApplication>
#include <cstdio>

#include "platform/ado/DatabaseBackup.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Paths.h"
#include "pos/shell/startup/DatabaseSetting.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/ServerBackup.h"

namespace modBackup {

std::string DefaultBackupAnswer(const rt::DateTime& today) {
    char day[16];
    std::snprintf(day, sizeof day, "%04d%02d%02d", today.Year(), today.Month(), today.Day());
    return win::ProgramFolder() + "\\DB" + day;
}

bool mnBakDb_Click() {
    const std::string answer =
        win::InputBox("File data akan di backup denga nama:", "", DefaultBackupAnswer(rt::Date()));
    if (answer.empty()) return false;
    // A till on a server gets pg_dump's file; one on data.mdb a copy of it.
    const pos::DatabaseSetting setting = pos::DatabaseSetting::Read();
    // The ending is added to whatever was typed: on a file database "x.mdb" becomes "x.mdb.mdb".
    const std::string target = win::MapPath(answer + (setting.OnServer() ? ".dump" : ".mdb"));
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // A database not yet open is refused for both kinds, though only the file copy uses the
        // connection here.
        if (!gAdoConnection) throw rt::Error(91, "Database belum terbuka.");
        if (setting.OnServer())
            DumpServerDatabase(setting, target);
        else
            ado::BackupDatabase(gAdoConnection->DataSource(), target);
    } catch (const std::exception& e) {
        error = e.what();
    }
    QApplication::restoreOverrideCursor();
    if (!error.empty()) {
        win::MsgBox("Backup database gagal:\n" + error, win::vbExclamation, "Backup Database");
        return false;
    }
    win::MsgBox("Backup database selesai:\n" + target, win::vbInformation, "Backup Database");
    return true;
}

}  // namespace modBackup
