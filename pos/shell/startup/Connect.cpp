/*
 * Builds the till's connection string and opens, replaces and closes the shared connection. The
 * constructor puts a closed connection in place and prepares the default string, Connect_ opens a
 * fresh one, and Disconnect or the destructor closes it. The object holds no connection of its
 * own: its methods work on gAdoConnection, so a change to that global changes what they answer and
 * close.
 */
#include "pos/shell/startup/Connect.h"

#include "core/framework/Globals.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Log.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/DatabaseSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace pos {
namespace {

void FreshSharedConnection() { gAdoConnection = ado::Connection::Create(); }

}  // namespace

std::string Connect::BuildDefaultConnectionString() {
    // A till on a database server: [Database] of its tolvane.ini names it.
    const DatabaseSetting setting = DatabaseSetting::Read();
    // A named server decides alone: the Jet string and its password setting below are then not
    // used.
    if (setting.OnServer()) return setting.ServerConnectionString();
    // The database password is a setting of the till; the embedded database
    // itself carries none, the string keeps its designed shape.
    std::string password = modSetting::ReadIni("Main", "Database Password");
    // "unknown" is what ReadIni answers for a key that is not there; the built-in password then
    // takes its place.
    if (password == "unknown") password = "quol";
    // Two quote characters, an empty quoted value: the string gets Extended Properties="";
    const std::string q = "\"\"";
    return "Provider=Microsoft.Jet.OLEDB.4.0;"
           "User ID=Admin;"
           "Data Source=" +
           win::ProgramFolder() + "\\data.mdb;" +
           "Mode=Share Deny None;"
           "Extended Properties=" +
           q + ";" + "Jet OLEDB:System database=" + q + ";" + "Jet OLEDB:Registry Path=" + q + ";" +
           "Jet OLEDB:Database Password=\"" + password + "\";" +
           "Jet OLEDB:Engine Type=4;"
           "Jet OLEDB:Database Locking Mode=0;"
           "Jet OLEDB:Global Partial Bulk Ops=2;"
           "Jet OLEDB:Global Bulk Transactions=1;"
           "Jet OLEDB:New Database Password=" +
           q + ";" +
           "Jet OLEDB:Create System Database=False;"
           "Jet OLEDB:Encrypt Database=False;"
           "Jet OLEDB:Don't Copy Locale on Compact=False;"
           "Jet OLEDB:Compact Without Replica Repair=False;"
           "Jet OLEDB:SFP=False";
}

Connect::Connect() {
    modGlobal::KeepHoldersOrder();
    // The library's error box speaks the till's words on the till's screen.
    tol::Globals::SetErrorBox(modError::TellLibraryError);
    // Comes before any use of ConnnectionObject, so a holder not yet connected answers a closed
    // connection and not a null one.
    FreshSharedConnection();
    DefaultConnectionString_ = BuildDefaultConnectionString();
}

Connect::~Connect() {
    try {
        // The pointer can be null when setConnnectionObject was given a null one, and a closed
        // connection needs no Close.
        if (gAdoConnection && gAdoConnection->State() == ado::adStateOpen) gAdoConnection->Close();
    } catch (...) {
        // Logged and dropped, since an exception leaving a destructor would end the program.
        rt::LogDropped("Connect::~Connect");
    }
    gAdoConnection.reset();
    tol::Globals::SetErrorBox(nullptr);
}

void Connect::setConnnectionObject(const ado::ConnectionPtr& connection) {
    try {
        FreshSharedConnection();
        gAdoConnection = connection;
    } catch (const rt::Error& e) {
        mlngErrNumber = e.Number;
        mstrErrDescription = e.Description;
    }
}

ado::ConnectionPtr Connect::ConnnectionObject() const { return gAdoConnection; }

bool Connect::Connect_(const std::string& m_ConnectString, long CursorLocation) {
    try {
        FreshSharedConnection();
        // The cursor location is set before Open, on a connection that has not been opened yet.
        gAdoConnection->setCursorLocation(static_cast<ado::CursorLocationEnum>(CursorLocation));
        gAdoConnection->Open(m_ConnectString.empty() ? DefaultConnectionString_ : m_ConnectString, "", "");
        IsConnected_ = true;
        return true;
    } catch (const rt::Error& e) {
        // The error fields are written on failure only; a later success does not clear them, so
        // they mean something just after a False.
        mlngErrNumber = e.Number;
        mstrErrDescription = e.Description;
        mErrKind = ado::KindOf(e);
        // An error that is not an ado::Error has no server's answer; both texts are then emptied,
        // so none stays from an earlier failure.
        const auto* engine = dynamic_cast<const ado::Error*>(&e);
        mErrSqlState = engine ? engine->SQLState : std::string();
        mErrServerWords = engine ? engine->ServerWords : std::string();
        return false;
    }
}

bool Connect::Disconnect() {
    try {
        if (gAdoConnection) gAdoConnection->Close();
    } catch (...) {
        rt::LogDropped("Connect::Disconnect close");
    }
    // A try of its own: a Close that raises must not keep the fresh connection from being put in
    // place.
    try {
        FreshSharedConnection();
    } catch (...) {
        rt::LogDropped("Connect::Disconnect fresh connection");
    }
    return false;
}

}  // namespace pos
