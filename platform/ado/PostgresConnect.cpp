#include "platform/ado/PostgresConnect.h"

#include <netdb.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace ado {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> SplitList(const char* value) {
    std::vector<std::string> list;
    if (!value || !*value) return list;
    std::string item;
    for (const char* p = value;; ++p) {
        if (*p == ',' || *p == '\0') {
            list.push_back(item);
            item.clear();
            if (*p == '\0') break;
        } else {
            item += *p;
        }
    }
    return list;
}

// One entry of the connection's host list: the host's name (or socket
// folder), the address given for it, its port; each "" where none is given.
struct Host {
    std::string name, address, port;
    bool resolved = false;  // the address one of the name's, as the name was looked up here
};

// The connection's settings as libpq took them (the connection string over
// the environment's defaults): its host lists and its connect_timeout.
struct Settings {
    std::vector<Host> hosts;                               // one at least (none given: libpq's default)
    bool names = false, addresses = false, ports = false;  // the lists given, ports one for each host
    std::string timeout;

    explicit Settings(PGconn* c) {
        std::vector<std::string> host, hostaddr, port;
        PQconninfoOption* options = PQconninfo(c);
        for (PQconninfoOption* o = options; o && o->keyword; ++o) {
            const std::string key = o->keyword;
            if (key == "host") host = SplitList(o->val);
            if (key == "hostaddr") hostaddr = SplitList(o->val);
            if (key == "port") port = SplitList(o->val);
            if (key == "connect_timeout" && o->val) timeout = o->val;
        }
        PQconninfoFree(options);
        names = !host.empty();
        addresses = !hostaddr.empty();
        ports = port.size() > 1;
        hosts.resize(std::max<size_t>({host.size(), hostaddr.size(), 1}));
        for (size_t i = 0; i < hosts.size(); ++i) {
            if (i < host.size()) hosts[i].name = host[i];
            if (i < hostaddr.size()) hosts[i].address = hostaddr[i];
            hosts[i].port = port.size() == 1 ? port[0] : i < port.size() ? port[i] : "";
        }
    }
    // The seconds an attempt is given, as libpq reads connect_timeout: none
    // at 0 or below, two at least; -1 when it is no number.
    int seconds() const {
        if (timeout.empty()) return 0;
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(timeout.c_str(), &end, 10);
        const bool number = end != timeout.c_str() && errno == 0;
        while (std::isspace(static_cast<unsigned char>(*end))) ++end;  // as libpq, spaces around it
        if (!number || *end != '\0' || n > 86400 * 365) return -1;
        return n <= 0 ? 0 : std::max<int>(2, static_cast<int>(n));
    }
};

// Whether the host libpq tries now (PQhost, PQport, PQhostaddr) may be the entry.
bool MayBe(const Host& h, const std::string& name, const std::string& port, const std::string& address) {
    const std::string& listed = h.name.empty() ? h.address : h.name;
    return (listed.empty() || listed == name) && (h.port.empty() || h.port == port) &&
           (!h.resolved || address.empty() || h.address == address);
}

// The addresses of a host name, as libpq's own look-up gives them (and
// tries them in), each as PQhostaddr writes it; none, and why, for a name
// that is not found.
std::vector<std::string> AddressesOf(const std::string& name, std::string& why) {
    std::vector<std::string> addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failed = ::getaddrinfo(name.c_str(), nullptr, &hints, &found)) {
        why = failed == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(failed);
        return addresses;
    }
    for (const addrinfo* a = found; a; a = a->ai_next) {
        char text[NI_MAXHOST];
        if (::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    }
    ::freeaddrinfo(found);
    if (addresses.empty()) why = "no address";
    return addresses;
}

// The hosts of the connection with each host name looked up once: one entry
// for each of its addresses, in the look-up's order, with the name kept for
// the server's identity (TLS, the password file) and the host's port. A
// name that is not found is left out, told as libpq tells it.
std::vector<Host> EveryAddress(const std::vector<Host>& hosts, std::string& left) {
    std::vector<Host> every;
    for (const Host& h : hosts) {
        const bool socketFolder = !h.name.empty() && (h.name[0] == '/' || h.name[0] == '@');
        if (!h.address.empty() || h.name.empty() || socketFolder) {
            every.push_back(h);
            continue;
        }
        std::string why;
        for (const std::string& address : AddressesOf(h.name, why)) every.push_back({h.name, address, h.port, true});
        if (!why.empty()) left += "could not translate host name \"" + h.name + "\" to address: " + why + "\n";
    }
    return every;
}

// The keywords that narrow the connection's host lists to the hosts given.
std::vector<std::pair<std::string, std::string>> Narrowed(const Settings& settings, const std::vector<Host>& hosts) {
    std::string name, address, port;
    bool addresses = settings.addresses;
    for (size_t i = 0; i < hosts.size(); ++i) {
        const char* comma = i > 0 ? "," : "";
        name += comma + hosts[i].name;
        address += comma + hosts[i].address;
        port += comma + hosts[i].port;
        addresses = addresses || hosts[i].resolved;
    }
    std::vector<std::pair<std::string, std::string>> narrowed;
    if (settings.names) narrowed.emplace_back("host", name);
    if (addresses) narrowed.emplace_back("hostaddr", address);
    if (settings.ports) narrowed.emplace_back("port", port);
    return narrowed;
}

// Begins an attempt: the caller's keywords, then those that narrow the host
// lists (later keywords win), with verbose errors from its first word on.
PGconn* Begin(const char* const* keywords, const char* const* values,
              const std::vector<std::pair<std::string, std::string>>& narrowed) {
    std::vector<const char*> k, v;
    for (size_t i = 0; keywords[i]; ++i) {
        k.push_back(keywords[i]);
        v.push_back(values[i]);
    }
    for (const auto& [key, value] : narrowed) {
        k.push_back(key.c_str());
        v.push_back(value.c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* c = PQconnectStartParams(k.data(), v.data(), 1);
    // Nothing has been sent yet: the socket of the first address is at most opened.
    if (c) PQsetErrorVerbosity(c, PQERRORS_VERBOSE);
    return c;
}

// Whether the connection's TLS layer holds bytes the socket has nothing more to show for.
bool TlsHoldsInput(PGconn* c) {
    auto* tls = static_cast<SSL*>(PQsslStruct(c, "OpenSSL"));
    return tls && SSL_pending(tls) > 0;
}

std::string Said(PGconn* c) {
    const char* said = PQerrorMessage(c);
    return said ? said : "";
}

}  // namespace

SessionStart ConnectSession(const char* const* keywords, const char* const* values) {
    SessionStart done;
    // The settings as libpq takes them, read from a connection it refuses to
    // begin: an sslmode it does not know is refused once every setting is
    // read, before any name is looked up or any socket opened.
    PGconn* c = Begin(keywords, values, {{"sslmode", "-"}});
    if (!c) {
        done.failure = "out of memory";
        return done;
    }
    const Settings settings(c);
    PQfinish(c);
    const int seconds = settings.seconds();
    if (seconds < 0) {
        done.failure = "invalid integer value \"" + settings.timeout + "\" for connection option \"connect_timeout\"";
        return done;
    }
    std::string left;  // what the hosts left were told: a name not found, an address silent
    // The hosts of this attempt, libpq's list: each name's addresses of one look-up.
    std::vector<Host> hosts = EveryAddress(settings.hosts, left);
    if (hosts.empty()) {
        done.failure = left;
        return done;
    }
    c = Begin(keywords, values, Narrowed(settings, hosts));
    if (!c) {
        done.failure = left + "out of memory";
        return done;
    }
    size_t at = 0;       // the entry of the list libpq tries now, as far as can be told
    std::string trying;  // the host, port and address it tries
    Clock::time_point giveUp;
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (PQstatus(c) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        const std::string host = PQhost(c) ? PQhost(c) : "", port = PQport(c) ? PQport(c) : "";
        const std::string address = PQhostaddr(c) ? PQhostaddr(c) : "";
        const std::string now = host + '\n' + port + '\n' + address;
        if (now != trying) {  // a new host or address: its own time
            trying = now;
            giveUp = Clock::now() + std::chrono::seconds(seconds);
            while (at + 1 < hosts.size() && !MayBe(hosts[at], host, port, address)) ++at;
        }
        if (state == PGRES_POLLING_READING && TlsHoldsInput(c)) {
            state = PQconnectPoll(c);
            continue;
        }
        pollfd p{PQsocket(c), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        int wait = -1;
        if (seconds > 0)
            wait = static_cast<int>(std::max<long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count()));
        const int n = ::poll(&p, 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n != 0) {
            state = PQconnectPoll(c);
            continue;
        }
        // Silent for the whole connect_timeout: the address is left for the
        // entries after it, the name's next addresses of the one look-up
        // first, each given the time as libpq's own connect gives it.
        std::string said = Said(c);
        if (said.size() < 2 || said.compare(said.size() - 2, 2, ": ") != 0)
            said += "connection to server at \"" + host + "\", port " + port + " failed: ";
        left += said + "timeout expired\n";
        PQfinish(c);
        c = nullptr;
        std::vector<Host> next(hosts.begin() + static_cast<long>(at) + 1, hosts.end());
        if (next.empty()) break;
        hosts = std::move(next);
        at = 0;
        c = Begin(keywords, values, Narrowed(settings, hosts));
        if (!c) {
            done.failure = left + "out of memory";
            return done;
        }
        trying.clear();
        state = PGRES_POLLING_WRITING;
    }
    if (c && PQstatus(c) == CONNECTION_OK) {
        PQsetErrorVerbosity(c, PQERRORS_DEFAULT);
        done.conn = c;
        return done;
    }
    done.failure = left;
    if (c) {
        done.failure += Said(c);
        done.needsPassword = PQconnectionNeedsPassword(c) != 0;
        PQfinish(c);
    }
    return done;
}

int ConnectTimeoutSeconds(PGconn* c) { return std::max(0, Settings(c).seconds()); }

}  // namespace ado
