#include "pos/shell/startup/modError.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/framework/Globals.h"
#include "core/framework/SharedConnection.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modGlobal.h"

namespace modError {
namespace {

// The log file's own handle: opened at the first report of a run that goes
// to the file, kept until the run ends. It never shares the receipt channel.
std::unique_ptr<std::ofstream> gLog;
// The program's end may write its last line from a thread of its own
// (TillEnd) while the program's own thread waits for the database.
std::mutex gLogMutex;

bool OpenLogAfresh() {
    // A new log is its owner's only, as every file of the till (its lines
    // tell what failed, with the data it failed on); the stream empties it.
    const std::string path = LogFilePath();
    if (const int fd = win::OpenOwnerOnly(path, O_WRONLY); fd >= 0) ::close(fd);
    win::TakeAwayOthers(path);  // a log an earlier version left readable by every account
    gLog = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!*gLog) {
        gLog.reset();
        return false;
    }
    return true;
}

// Writes one report to the log: the report's text with each CR LF pair
// written as a tab (so the four parts stand on one line, which ends with a
// tab), then a line end. A line feed alone inside a text (an engine's
// message with its DETAIL and HINT lines, the database check's list of
// components) is written as it is. False when the line could not be written.
bool WriteLogLine(long number, const std::string& description, const std::string& procedureName,
                  const std::string& moduleName) {
    const std::string report = ReportText(number, description, procedureName, moduleName);
    const std::lock_guard lock(gLogMutex);
    try {
        if (!gLog && !OpenLogAfresh()) return false;  // lost; the next report tries again
        *gLog << rt::Replace(report, "\r\n", "\t") << "\n";
        gLog->flush();
        if (*gLog) return true;
        OpenLogAfresh();  // the next report starts a new file
    } catch (...) {
        // The log is kept as well as it can be: a line that cannot be written is lost, never an error itself.
    }
    return false;
}

// The cashier's side of a report that went to the log: what failed, in a
// box, and where the detail is.
void TellCashier(const std::string& description, bool logged) {
    std::string text = "Perintah tidak berhasil:\n" + description;
    if (logged) text += "\n\nRincian kesalahan tercatat di " + LogFilePath() + ".";
    win::MsgBox(text, win::vbExclamation | win::vbOKOnly);
}

// The error of the database layer being handled (inside a catch block)
// when it is the one of that description.
std::optional<ado::Error> DatabaseErrorBeingHandled(const std::string& description) {
    const std::exception_ptr current = std::current_exception();
    if (!current) return std::nullopt;
    try {
        std::rethrow_exception(current);
    } catch (const ado::Error& e) {
        if (e.Description == description) return e;
    } catch (...) {
        // Another error: told as it is.
    }
    return std::nullopt;
}

// Who tells an earlier command found stored (SetEarlierStoodTeller).
EarlierStoodTeller gEarlierStoodTeller;

// The box of a database failure: what failed and the telling.
void TellDatabaseFailure(const std::string& failed, const ado::Error& e, const std::string& procedureName) {
    // The earlier command's own window tells it, whatever command met it.
    if (e.Kind == ado::ErrorKind::EarlierStood && gEarlierStoodTeller) {
        const EarlierStoodTeller teller = gEarlierStoodTeller;  // it may be set again meanwhile
        if (teller(e)) return;
    }
    // A command whose outcome is not known is told as such, never as not done.
    const std::string head = e.Kind == ado::ErrorKind::CommitInDoubt
                                 ? ""
                                 : "Perintah tidak berhasil:\n" + (failed.empty() ? "" : failed + "\n\n");
    win::MsgBox(head + DatabaseText(e.Number, e.Description, e.Kind, procedureName),
                win::vbExclamation | win::vbOKOnly);
}

// [Main] DisplayError "1": every report is a critical box with the detail.
bool DisplayErrors() {
    if (modSetting::ReadIni("Main", "DisplayError") == "1") gDisplayError = true;
    return gDisplayError;
}

}  // namespace

void SetEarlierStoodTeller(EarlierStoodTeller teller) { gEarlierStoodTeller = std::move(teller); }

std::string LogFilePath() { return win::MapPath("C:\\LOG.TXT"); }

void CloseLog() {
    const std::lock_guard lock(gLogMutex);
    gLog.reset();
}

std::string ReportText(long number, const std::string& description, const std::string& procedureName,
                       const std::string& moduleName) {
    return "Error Number: " + std::to_string(number) + "." + "\r\n" + "Error Description: " + description + "\r\n" +
           "Module Name: " + moduleName + "\r\n" + "Sub/Function: " + procedureName + "\r\n";
}

void LogError(long number, const std::string& description, const std::string& procedureName,
              const std::string& moduleName) {
    try {
        const std::string report = ReportText(number, description, procedureName, moduleName);
        if (DisplayErrors()) {
            win::MsgBox(report, win::vbCritical | win::vbOKOnly);
            return;
        }
        if (const std::optional<ado::Error> engine = DatabaseErrorBeingHandled(description)) {
            TellDatabaseFailure("", *engine, procedureName);
            return;
        }
        // The log keeps the detail; the person at the till always sees that
        // something failed.
        TellCashier(description, WriteLogLine(number, description, procedureName, moduleName));
    } catch (...) {
        // A report never passes an error on to its caller.
    }
}

void LogDatabaseError(long number, const std::string& description, const std::string& told,
                      const std::string& procedureName, const std::string& moduleName) {
    try {
        const std::string report = ReportText(number, description, procedureName, moduleName);
        if (DisplayErrors()) {
            win::MsgBox(report, win::vbCritical | win::vbOKOnly);
            return;
        }
        TellCashier(told, WriteLogLine(number, description, procedureName, moduleName));
    } catch (...) {
        // A report never passes an error on to its caller.
    }
}

void LogDetail(long number, const std::string& description, const std::string& procedureName,
               const std::string& moduleName) {
    WriteLogLine(number, description, procedureName, moduleName);
}

const char* const kBusyMessage =
    "Database sedang dipakai kasir atau program lain, tidak ada yang disimpan.\nCoba lagi sebentar lagi.";

namespace {

// The till's words for a failure of the database layer of that kind: what
// happened, and what the cashier does next at the till.
struct Telling {
    std::string happened;
    std::string next;
    const char* between = " ";  // what joins them in a command's box
};

Telling TellingOf(long number, ado::ErrorKind kind) {
    switch (kind) {
    case ado::ErrorKind::ConnectionLost:
        return {number == ado::dbErrTimeout
                    ? "Server database tidak menjawab; perintah ini tidak selesai."
                    : "Hubungan ke server database terputus atau server tidak dapat dihubungi; perintah ini tidak "
                      "selesai.",
                "Periksa server dan jaringannya, lalu coba lagi: perintah berikutnya menyambung kembali."};
    case ado::ErrorKind::CommitInDoubt:
        return {
            "Hubungan ke server database terputus saat perintah ini disimpan, dan belum diketahui apakah "
            "perintah ini tersimpan.",
            "Perintah berikutnya menyambung kembali dan lebih dulu memeriksanya, sehingga perintah yang sudah "
            "tersimpan tidak dijalankan dua kali."};
    case ado::ErrorKind::EarlierStood:
        return {
            "Perintah sebelumnya, yang hasilnya belum diketahui, ternyata sudah tersimpan di server; perintah "
            "ini tidak dijalankan.",
            "Buka lagi datanya untuk melihat yang tersimpan sebelum mengulanginya."};
    case ado::ErrorKind::Busy: {
        const std::string busy = kBusyMessage;
        const size_t cut = busy.find('\n');
        return {busy.substr(0, cut), busy.substr(cut + 1), "\n"};
    }
    case ado::ErrorKind::Conflict:
    case ado::ErrorKind::Duplicate:
        return {"Data ini sedang diubah di kasir lain, tidak ada yang disimpan.", "Coba lagi."};
    case ado::ErrorKind::Other: break;
    }
    return {"Database tidak dapat menjalankan perintah ini.", ""};
}

}  // namespace

std::string DatabaseText(long number, const std::string& description, ado::ErrorKind kind,
                         const std::string& procedureName) {
    const Telling t = TellingOf(number, kind);
    return t.happened + (t.next.empty() ? "" : t.between + t.next) + "\n" +
           CashierText(number, description, true, procedureName);
}

void TellStartEnds(const std::exception& e, const std::string& failed, const std::string& next,
                   const std::string& procedureName) {
    try {
        const long number = tol::ErrNumberOf(e);
        const std::string description = tol::ErrDescriptionOf(e);
        const std::string report = ReportText(number, description, procedureName, "TOLVANE");
        if (DisplayErrors()) {
            win::MsgBox(report, win::vbCritical | win::vbOKOnly);
            return;
        }
        // What happened in the till's words, never its advice for a command
        // given again: the program does not go on.
        const auto* engine = dynamic_cast<const ado::Error*>(&e);
        std::string text = failed + "\n" + (engine ? TellingOf(number, engine->Kind).happened : description) +
                           "\nProgram dihentikan. " + next;
        if (WriteLogLine(number, description, procedureName, "TOLVANE"))
            text += "\n\nRincian kesalahan tercatat di " + LogFilePath() + ".";
        win::MsgBox(text, win::vbExclamation | win::vbOKOnly);
    } catch (...) {
        // A report never passes an error on to its caller.
    }
}

std::string CashierText(long number, const std::string& description, bool engine, const std::string& procedureName) {
    if (!engine) return description;
    const bool logged = WriteLogLine(number, description, procedureName, "TOLVANE");
    return logged ? "Rincian kesalahan database tercatat di " + LogFilePath() + "."
                  : std::string("Kesalahan database.");
}

std::string CashierText(const std::exception& e, const std::string& procedureName) {
    const auto* engine = dynamic_cast<const ado::Error*>(&e);
    if (!engine) return e.what();
    return DatabaseText(engine->Number, engine->Description, engine->Kind, procedureName);
}

void ReportFailure(const std::exception& e, const std::string& failed, const std::string& procedureName) {
    try {
        const auto* engine = dynamic_cast<const ado::Error*>(&e);
        if (!engine || DisplayErrors()) {
            LogError(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), procedureName, "TOLVANE");
            return;
        }
        TellDatabaseFailure(failed, *engine, procedureName);
    } catch (...) {
        // A report never passes an error on to its caller.
    }
}

void TellLibraryError(long number, const std::string& description, ado::ErrorKind kind, const std::string& moduleName,
                      const std::string& procedureName) {
    try {
        if (DisplayErrors()) {
            win::MsgBox(ReportText(number, description, procedureName, moduleName), win::vbCritical | win::vbOKOnly);
            return;
        }
        // Inside a till command the command tells its own failure, in one
        // box; the library's text is kept in the log beside it.
        if (tol::Globals::QuietConflicts::Active()) {
            WriteLogLine(number, description, procedureName, moduleName);
            return;
        }
        ado::Error engine(number, description, moduleName);
        engine.Kind = kind;
        TellDatabaseFailure("", engine, moduleName + "." + procedureName);
    } catch (...) {
        // A report never passes an error on to its caller.
    }
}

void LogErrorForward(long number, const std::string& description, const std::string& procedureName,
                     const std::string& moduleName) {
    LogError(number, description, procedureName, moduleName);
}

void LogErrObject(const rt::Error& errorObject, const std::string& description, const std::string& procedureName,
                  const rt::Variant& /*extra*/) {
    LogErrorForward(errorObject.Number, description, procedureName, "TOLVANE");
}

void ShowError(long number, const std::string& description) {
    if (number == 0) return;
    try {
        // An error of the database layer is told by ShowError() through
        // DatabaseText: the connection's earlier errors are never listed here.
        win::MsgBox("This program has error: \n" + rt::String(34, '-') + "\n[" + std::to_string(number) + "]\n" +
                        description + "\n",
                    win::vbExclamation | win::vbOKOnly);
    } catch (...) {
        rt::LogDropped("modError::ShowError");
    }
}

void ShowError() {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const ado::Error& e) {
        try {
            TellDatabaseFailure("", e, "");
        } catch (...) {
            rt::LogDropped("modError::ShowError");
        }
    } catch (const rt::Error& e) {
        ShowError(e.Number, e.Description);
    } catch (const std::exception& e) {
        ShowError(rt::errInvalidProcCall, e.what());
    } catch (...) {
        ShowError(rt::errInvalidProcCall, rt::ErrorText(rt::errInvalidProcCall));
    }
}

void ShowBrokenRules(const std::string& text) {
    win::MsgBox("The following fields must be filled With: " + text, win::vbCritical);
}

}  // namespace modError
