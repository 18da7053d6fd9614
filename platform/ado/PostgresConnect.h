#pragma once
// The opening of one PostgreSQL session: one attempt sequence over the
// connection's hosts, each host name looked up once and libpq walking the
// addresses of that one answer (given it by hostaddr, the name kept as host)
// and the other hosts in order; each address is given the connect_timeout in
// effect, and one that stays silent that long is left for the host's next
// address, then for the next hosts, as libpq's own blocking connect waits
// (libpq's connect_timeout holds only there: a connection it polls, as here,
// is given none). Errors are verbose while it connects, so that a server's
// refusal names its SQLSTATE. Every server tried sees one connection.
#include <libpq-fe.h>

#include <string>

namespace ado {

struct SessionStart {
    PGconn* conn = nullptr;      // the open connection (CONNECTION_OK), the caller's to finish; none on failure
    std::string failure;         // why none: each host tried and why it was left
    bool needsPassword = false;  // a server asked for a password the connection has none of
};

// Connects with libpq's keyword arrays, as PQconnectStartParams takes them
// (expand_dbname on, each array ended by nullptr).
SessionStart ConnectSession(const char* const* keywords, const char* const* values);

// The seconds a connection's connect_timeout gives an attempt, as
// ConnectSession read it: 0 for none.
int ConnectTimeoutSeconds(PGconn* c);

}  // namespace ado
