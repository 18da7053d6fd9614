#pragma once
// The program's holder of the shared connection gAdoConnection. Creating one
// puts a fresh closed connection in place of the shared one; destroying one
// closes it. The program keeps its one holder until it ends.
#include <string>

#include "platform/ado/Connection.h"

namespace pos {

class Connect {
public:
    Connect();
    ~Connect();
    Connect(const Connect&) = delete;
    Connect& operator=(const Connect&) = delete;

    // The shared connection; setting it makes gAdoConnection that very object.
    void setConnnectionObject(const ado::ConnectionPtr& connection);
    ado::ConnectionPtr ConnnectionObject() const;
    bool IsConnected() const { return IsConnected_; }
    const std::string& DefaultConnectionString() const { return DefaultConnectionString_; }
    void setDefaultConnectionString(const std::string& s) { DefaultConnectionString_ = s; }

    // The method Connect (C++ keeps the class's own name for its
    // constructor): opens a fresh shared connection with the given string,
    // or the default one when it is empty. False on failure, nothing shown.
    bool Connect_(const std::string& m_ConnectString, long CursorLocation);
    // Closes the shared connection and puts a fresh closed one in its place;
    // always answers False.
    bool Disconnect();

    long mlngErrNumber = 0;
    std::string mstrErrDescription;
    // What the last failure means (ado::KindOf): ConnectionLost when the
    // server could not be reached; and the server's SQLSTATE when it
    // answered with the failure ("" for one of the program's own).
    ado::ErrorKind mErrKind = ado::ErrorKind::Other;
    std::string mErrSqlState;
    // The server's own words when it refused the connection (ado::Error::ServerWords).
    std::string mErrServerWords;

    // The Jet connection string to data.mdb in the program folder, or the
    // server's when [Database] Server in tolvane.ini names one.
    static std::string BuildDefaultConnectionString();

private:
    std::string DefaultConnectionString_;
    bool IsConnected_ = false;
};

}  // namespace pos
