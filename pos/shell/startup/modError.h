#pragma once
// The program's two error reports: the error report (a critical box when
// [Main] DisplayError is "1", else a line of the log file C:\LOG.TXT and a
// short box in Indonesian saying what failed) and the error box. An error
// of the database layer is told in either through DatabaseText: the
// engine's words go to the log only.
#include <functional>
#include <string>

#include "platform/ado/Error.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"

namespace modError {

// The four-line report text, each line ended by CR LF.
std::string ReportText(long number, const std::string& description, const std::string& procedureName,
                       const std::string& moduleName);

void LogError(long number, const std::string& description, const std::string& procedureName,
              const std::string& moduleName);
void LogErrObject(const rt::Error& errorObject, const std::string& description, const std::string& procedureName,
                  const rt::Variant& extra);
// An error of the database layer passed on as its number and description
// (no longer the error being handled), reported as LogError reports one:
// with [Main] DisplayError "1" the critical box of the report; else the
// report goes to the log, and the box says told (the caller's sentence) and
// where the detail is.
void LogDatabaseError(long number, const std::string& description, const std::string& told,
                      const std::string& procedureName, const std::string& moduleName);
// A line of the log file alone, nothing shown: for an error that a command
// handled and told the cashier in words of its own (another till's work in
// the way), so that the detail is kept.
void LogDetail(long number, const std::string& description, const std::string& procedureName,
               const std::string& moduleName);
// What the cashier reads when the database file stayed busy with another
// till's (or program's) write.
extern const char* const kBusyMessage;

// The one telling of a failure of the database layer: its text (the
// engine's own words, in English) goes to the log, and the cashier reads
// the till's sentence for its kind (the server lost, the file busy, another
// till in the way) and where the text is.
std::string DatabaseText(long number, const std::string& description, ado::ErrorKind kind,
                         const std::string& procedureName);
// A failure that ends the program at its start, in one box: failed (what
// could not be done), what happened (for an error of the database layer the
// till's sentence of its kind, the engine's words to the log), that the
// program ends, and next (what to do before it is started again). With
// [Main] DisplayError "1" the critical box of the report.
void TellStartEnds(const std::exception& e, const std::string& failed, const std::string& next,
                   const std::string& procedureName);
// What the cashier reads of a command's error: the command's own message;
// for an error of the database layer, DatabaseText.
std::string CashierText(const std::exception& e, const std::string& procedureName);
// The same for an error passed on as its number and description, told by
// the caller's own sentence; engine: the description is the database
// layer's (to the log; the cashier reads where it is).
std::string CashierText(long number, const std::string& description, bool engine, const std::string& procedureName);
// A command's failure told to the cashier: failed (the command's words) and
// CashierText for an error of the database layer; any other error is the
// command's own message and is reported as LogError reports it.
void ReportFailure(const std::exception& e, const std::string& failed, const std::string& procedureName);
// The till's telling of the library's error box (tol::Globals::SetErrorBox):
// inside a till command (which tells its own failure) a line of the log
// alone; elsewhere a box of DatabaseText; with [Main] DisplayError "1" the
// critical box of the report.
void TellLibraryError(long number, const std::string& description, ado::ErrorKind kind, const std::string& moduleName,
                      const std::string& procedureName);
// Passes its arguments on to LogError.
void LogErrorForward(long number, const std::string& description, const std::string& procedureName,
                     const std::string& moduleName);

// The error box for an error that a routine has caught. Call it inside the
// catch block (it reads the exception being handled); with no error (number
// 0) it shows nothing.
void ShowError();
void ShowError(long number, const std::string& description);

// A command met the answer of an earlier one whose outcome was not known:
// that one stood after all (ado::ErrorKind::EarlierStood). Every report of
// such an error above first hands it to the teller set here (the sale
// screen, whose bill's save it may be), which tells it in its own words and
// gives true; else it is told as any database failure. None: unset.
using EarlierStoodTeller = std::function<bool(const ado::Error&)>;
void SetEarlierStoodTeller(EarlierStoodTeller teller);

// Critical box "The following fields must be filled With: " and the text.
void ShowBrokenRules(const std::string& text);

// The Linux path of the log file "C:\LOG.TXT".
std::string LogFilePath();
// Closes this run's log file; the next report starts it afresh (a new run).
void CloseLog();

}  // namespace modError
