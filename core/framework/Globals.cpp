/*
 * Holds the library's common error boxes and the schema upgrade. The error calls end in Show,
 * which passes the error to an installed handler or else builds a message box; ShowKeptError first
 * asks the thread's QuietConflicts count whether to stay silent. The upgrade walks the steps in
 * order, skips those whose flag is set, makes the table, column and index changes and then sets
 * the flag. A loud and a quiet entry share that one loop and differ in how failures are reported.
 */
#include "core/framework/Globals.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/framework/CheckTables.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SysVar.h"
#include "core/framework/UpgradeSteps.h"
#include "platform/ado/Error.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"

namespace tol::Globals {

namespace {
ErrorBox& TheErrorBox() {
    // Created at the first call, so a handler can be installed at any moment, even during static
    // initialization. It is shared by all threads, whereas the quiet count below belongs to one.
    static ErrorBox handler;
    return handler;
}

void Show(long lngErrNumber, const std::string& strErrDescription, ado::ErrorKind kind, const std::string& strModule,
          const std::string& strFunction) {
    // An empty handler counts as none, so SetErrorBox with an empty one brings the message box
    // back.
    if (const ErrorBox& handler = TheErrorBox()) {
        handler(lngErrNumber, strErrDescription, kind, strModule, strFunction);
        return;
    }
    std::string prompt = "Error Number:" + std::to_string(lngErrNumber) + rt::vbCrLf +
                         "Error Message:" + strErrDescription + rt::vbCrLf + "Module:" + strModule + rt::vbCrLf +
                         "Function:" + strFunction;
    win::MsgBox(prompt, win::vbCritical);
}
}  // namespace

void SetErrorBox(ErrorBox handler) { TheErrorBox() = std::move(handler); }

void ShowError(long lngErrNumber, const std::string& strErrDescription, const std::string& strModule,
               const std::string& strFunction) {
    // Passed on as kind Other and without asking QuietConflicts, so this box is never silenced.
    Show(lngErrNumber, strErrDescription, ado::ErrorKind::Other, strModule, strFunction);
}

namespace {
// A count and not a flag, so that scopes can nest: with two open it is 2, and when the inner one
// ends it is 1 and still active.
thread_local int gQuietConflicts = 0;
}  // namespace

QuietConflicts::QuietConflicts() { ++gQuietConflicts; }
QuietConflicts::~QuietConflicts() { --gQuietConflicts; }
bool QuietConflicts::Active() { return gQuietConflicts > 0; }

void ShowKeptError(const std::string& strModule, const std::string& strFunction) {
    // Both conditions are needed: inside a quiet scope an error that was not caused elsewhere is
    // still shown.
    if (QuietConflicts::Active() && ado::CausedElsewhere(LastErrorKind())) return;
    Show(glngErrNumber, gstrErrDescription, LastErrorKind(), strModule, strFunction);
}

void ShowBrokenRules(const std::string& strBrokenRules) {
    win::MsgBox("The following fields must be filled With: " + strBrokenRules, win::vbCritical);
}

std::string CleanFieldName(const rt::Variant& FieldName) {
    static const char kRemoved[] = "~!@#$%^&*()_+.<>\\/? ";
    std::string name = rt::CStr(FieldName);
    std::string clean;
    clean.reserve(name.size());
    // The strchr search also matches the string's closing zero, so the second test is what keeps a
    // zero character. "Last GL File" becomes "LastGLFile"; underscores go too, while hyphens and
    // square brackets stay.
    for (char c : name)
        if (std::strchr(kRemoved, c) == nullptr || c == '\0') clean += c;
    return clean;
}

// ---- the schema upgrade ---------------------------------------------------------

std::vector<std::string> UpgradeFlags() {
    std::vector<std::string> flags;
    for (const UpgradeStep& step : UpgradeSteps()) flags.emplace_back(step.flag);
    return flags;
}

namespace {

// One run of the steps. Loud (as Connect runs them): a column goes through
// CheckTables.AddField and its box, and every failure is passed over, each
// step ending by setting its flag whatever its changes did. Quiet: no box,
// and `refused` takes the changes the database refused (UpgradeSchemaQuietly).
void RunUpgrade(std::vector<UpgradeRefusal>* refused) {
    // The pointer alone selects the mode: null is loud.
    const bool quiet = refused != nullptr;
    CheckTables tables;
    for (const UpgradeStep& step : UpgradeSteps()) {
        // Stays empty when the flag cannot be read, so the step is then tried. Any text that is
        // not empty, not just "1", marks a step as done.
        std::string flag;
        try {
            flag = SysVar::GetVar(step.flag);
        } catch (const std::exception& e) {
            rt::LogDropped("UpgradeSchema: reading a flag (counts as unset)", e);
        }
        if (!flag.empty()) continue;
        bool exists = false;
        try {
            // Also makes step.table the current table, which AddField and AddFieldSql below build
            // their statements for.
            exists = tables.Exist(step.table, "");
        } catch (const std::exception& e) {
            rt::LogDropped("UpgradeSchema: looking for a table (counts as missing)", e);
        }
        bool done = true;
        // A change that fails: refused, in the way of another connection
        // (the step is not done), or made already (the step goes on).
        auto failed = [&](const std::exception& e, const char* what) {
            rt::LogDropped(what, e);
            if (!quiet) return;
            if (ado::Unwritable(e)) {
                // Tested before done is cleared, so a step adds at most one refusal: three refused
                // columns give one entry, for the first.
                if (done) refused->push_back({step.flag, ErrNumberOf(e), ErrDescriptionOf(e)});
                done = false;
            } else if (ado::CausedElsewhere(ado::KindOf(e))) {
                done = false;
            }
        };
        // A step either creates its table or extends an existing one. If the table to create is
        // there already, or the one to extend is missing, nothing is changed and the flag is still
        // set.
        if (step.create) {
            if (!exists) {
                try {
                    // The table and its first rows share one transaction. A table left behind
                    // without them would be found by Exist on the next run, and the rows would
                    // never be tried again.
                    ado::InTransaction(*gobjConnection.get(), [&] {
                        gobjConnection->Execute(step.create);
                        for (const char* row : step.rows) gobjConnection->Execute(row);
                    });
                } catch (const std::exception& e) {
                    failed(e, "UpgradeSchema: a table (already there)");
                }
            }
        } else if (exists) {
            for (const UpgradeColumn& c : step.columns) {
                if (!quiet) {
                    // AddField shows and swallows its own error, so the loop goes on to the next
                    // column. Size 0 leaves the type word as the step gives it.
                    tables.AddField(c.name, c.type, 0);
                    continue;
                }
                // The try stands inside the loop, so a column that exists already does not keep
                // the following ones from being added.
                try {
                    gobjConnection->Execute(tables.AddFieldSql(c.name, c.type, 0));
                } catch (const std::exception& e) {
                    failed(e, "UpgradeSchema: a column (already there)");
                }
            }
            // Indexes come after the columns because an index may name a column just added. They
            // run in both modes, and in the loud one a failure is only logged.
            for (const std::string& index : UpgradeIndexesOf(step.table)) {
                try {
                    gobjConnection->Execute(index);
                } catch (const std::exception& e) {
                    failed(e, "UpgradeSchema: an index (already there)");
                }
            }
        }
        // A step that is not done keeps its flag unset and is tried again on the next run. An
        // error from SetVar is not caught here: it ends the run, leaving the later steps for next
        // time.
        if (done) SysVar::SetVar(step.flag, "1");
    }
}

}  // namespace

void UpgradeSchema() { RunUpgrade(nullptr); }

// An empty result does not prove that every step was made: one held up by another connection stays
// undone without an entry here.
std::vector<UpgradeRefusal> UpgradeSchemaQuietly() {
    std::vector<UpgradeRefusal> refused;
    RunUpgrade(&refused);
    return refused;
}

}  // namespace tol::Globals
