/*
 * Manages the one connection that the rest of the library reaches through gobjConnection; the
 * object itself keeps only the default connection string. Creating a Connect drops the connection
 * held before, so it has to come before lending or opening one. DoConnect opens the shared
 * connection and then upgrades the schema, while a lent connection is taken as it is. Errors of
 * lending and opening are kept in the global error values and shown in a box, not thrown to the
 * caller.
 */
#include "core/framework/Connect.h"

#include "core/framework/Globals.h"
#include "core/framework/SharedConnection.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Log.h"
#include "platform/win/Paths.h"

namespace tol {

TOL_REGISTER_CLASS(Connect, "TOL_BASE.Connect", "", true);

namespace {

// The Jet options that follow the data source (480 characters).
const char kJetOptions[] =
    "Mode=Share Deny None;"
    "Extended Properties=\"\";"
    "Jet OLEDB:System database=\"\";"
    "Jet OLEDB:Registry Path=\"\";"
    "Jet OLEDB:Database Password=\"\";"
    "Jet OLEDB:Engine Type=4;"
    "Jet OLEDB:Database Locking Mode=0;"
    "Jet OLEDB:Global Partial Bulk Ops=2;"
    "Jet OLEDB:Global Bulk Transactions=1;"
    "Jet OLEDB:New Database Password=\"\";"
    "Jet OLEDB:Create System Database=False;"
    "Jet OLEDB:Encrypt Database=False;"
    "Jet OLEDB:Don't Copy Locale on Compact=False;"
    "Jet OLEDB:Compact Without Replica Repair=False;"
    "Jet OLEDB:SFP=False";

}  // namespace

// Trailing separators of both kinds are cut first, so C:/Data and C:/Data/ both give
// C:/Data/data.mdb.
std::string Connect::BuildConnectionString(const std::string& folder) {
    // A folder at the root ("/") keeps one separator before the file name.
    std::string dir = folder;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + dir + "/data.mdb;" + kJetOptions;
}

Connect::Connect() {
    gobjConnection.reset();
    gobjConnection.get();
    mDefaultConnectionString = BuildConnectionString(win::LibraryFolder());
}

Connect::~Connect() {
    // An exception must not leave a destructor, and ADO reports an error when a connection that is
    // not open is closed. The failure is logged and the release below still happens.
    try {
        gobjConnection->Close();
    } catch (const std::exception& e) {
        rt::LogDropped("Connect: closing at release", e);
    }
    gobjConnection.reset();
}

void Connect::setConnnectionObject(const ado::ConnectionPtr& conn) {
    try {
        gobjConnection.reset();
        gobjConnection.get();
        gobjConnection.replace(conn);
    } catch (const std::exception& e) {
        KeepError(e);
        Globals::ShowError(glngErrNumber, gstrErrDescription, "DOConnect", "ConnnectionObject");
    }
}

ado::ConnectionPtr Connect::ConnnectionObject() { return gobjConnection.get(); }

bool Connect::IsConnected() const { return gbolIsConnected; }

bool Connect::DoConnect(const std::string& m_ConnectString, ado::CursorLocationEnum CursorLocation) {
    try {
        const ado::ConnectionPtr& conn = gobjConnection.get();
        // Set before Open, because ADO applies the cursor location only to connections established
        // afterwards.
        conn->setCursorLocation(CursorLocation);
        conn->Open(m_ConnectString.empty() ? mDefaultConnectionString : m_ConnectString, "", "", -1);
        gbolIsConnected = true;
    } catch (const std::exception& e) {
        // KeepError has to run first: ShowKeptError takes no error of its own and reads the kept
        // values. It may stay silent while QuietConflicts is active, but the result is False all
        // the same.
        KeepError(e);
        Globals::ShowKeptError("DOConnect", "Connect");
        return false;
    }
    // A separate try, so that a failing upgrade cannot turn an opened connection into a False
    // result.
    try {
        Globals::UpgradeSchema();
    } catch (const std::exception&) {
        // The upgrade ignores its own errors; nothing of it changes the result.
    }
    return true;
}

bool Connect::Disconnect() {
    try {
        gobjConnection->Close();
    } catch (const std::exception& e) {
        rt::LogDropped("Connect.Disconnect: closing (reports False whatever happens)", e);
    }
    // Done whether or not Close succeeded. Unlike the destructor, this puts a new connection
    // object in place for the next DoConnect.
    gobjConnection.reset();
    gobjConnection.get();
    return false;
}

}  // namespace tol
