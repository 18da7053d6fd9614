#pragma once
// Connect: the holder of the library's shared connection. A caller either
// lends its own open connection (ConnnectionObject, three n's) or lets the
// library open the database file itself (DoConnect), which then also brings
// the schema up to date.
#include <string>

#include "platform/Export.h"
#include "platform/ado/Connection.h"
#include "platform/runtime/Object.h"

namespace tol {

class TOL_API Connect : public rt::Object {
public:
    // Leaves the thread with a new, closed shared connection.
    Connect();
    // Closes the shared connection, also one that a caller lent, and empties it.
    ~Connect() override;
    std::string TypeName() const override { return "Connect"; }

    // Replaces the shared connection by the caller's own connection object.
    // Neither IsConnected nor the schema upgrade is touched.
    void setConnnectionObject(const ado::ConnectionPtr& conn);
    ado::ConnectionPtr ConnnectionObject();
    bool IsConnected() const;
    const std::string& DefaultConnectionString() const { return mDefaultConnectionString; }
    void setDefaultConnectionString(const std::string& s) { mDefaultConnectionString = s; }

    // The class's Connect member (a C++ member cannot carry its class's
    // name): opens the shared connection with m_ConnectString, or the
    // default string when it is empty, then runs the schema upgrade.
    // False, after the error box, when the connection cannot be opened.
    bool DoConnect(const std::string& m_ConnectString = "", ado::CursorLocationEnum CursorLocation = ado::adUseServer);
    // Closes and replaces the shared connection; always False.
    bool Disconnect();

    // The Jet string for data.mdb in the given folder.
    static std::string BuildConnectionString(const std::string& folder);

private:
    std::string mDefaultConnectionString;
};

}  // namespace tol
