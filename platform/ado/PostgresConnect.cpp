#include "platform/ado/PostgresConnect.h"

#include <openssl/ssl.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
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

std::string JoinFrom(const std::vector<std::string>& list, size_t from) {
    std::string joined;
    for (size_t i = from; i < list.size(); ++i) joined += (i > from ? "," : "") + list[i];
    return joined;
}

// The connection's settings as libpq took them (the connection string over
// the environment's defaults): its host lists and its connect_timeout.
struct Settings {
    std::vector<std::string> host, hostaddr, port;
    std::string timeout;

    explicit Settings(PGconn* c) {
        PQconninfoOption* options = PQconninfo(c);
        for (PQconninfoOption* o = options; o && o->keyword; ++o) {
            const std::string key = o->keyword;
            if (key == "host") host = SplitList(o->val);
            if (key == "hostaddr") hostaddr = SplitList(o->val);
            if (key == "port") port = SplitList(o->val);
            if (key == "connect_timeout" && o->val) timeout = o->val;
        }
        PQconninfoFree(options);
    }
    size_t hosts() const { return std::max<size_t>({host.size(), hostaddr.size(), 1}); }
    // Whether the host libpq tries now (PQhost, PQport) may be entry i of the list.
    bool mayBe(size_t i, const std::string& name, const std::string& number) const {
        std::string listed = i < host.size() ? host[i] : "";
        if (listed.empty() && i < hostaddr.size()) listed = hostaddr[i];
        const std::string listedPort = port.size() == 1 ? port[0] : i < port.size() ? port[i] : "";
        return (listed.empty() || listed == name) && (listedPort.empty() || listedPort == number);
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
    PGconn* c = Begin(keywords, values, {});
    if (!c) {
        done.failure = "out of memory";
        return done;
    }
    const Settings settings(c);
    const int seconds = settings.seconds();
    if (seconds < 0) {
        PQfinish(c);
        done.failure = "invalid integer value \"" + settings.timeout + "\" for connection option \"connect_timeout\"";
        return done;
    }
    std::string left;    // what the hosts left for their silence were told
    size_t at = 0;       // the entry of the host list libpq tries now, as far as can be told
    std::string trying;  // the host, port and address it tries
    Clock::time_point giveUp;
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (PQstatus(c) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        const std::string host = PQhost(c) ? PQhost(c) : "", port = PQport(c) ? PQport(c) : "";
        const std::string now = host + '\n' + port + '\n' + (PQhostaddr(c) ? PQhostaddr(c) : "");
        if (now != trying) {  // a new attempt: its own time
            trying = now;
            giveUp = Clock::now() + std::chrono::seconds(seconds);
            while (at + 1 < settings.hosts() && !settings.mayBe(at, host, port)) ++at;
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
        // Silent for the whole connect_timeout: the host is left for the next ones.
        std::string said = Said(c);
        if (said.size() < 2 || said.compare(said.size() - 2, 2, ": ") != 0)
            said += "connection to server at \"" + host + "\", port " + port + " failed: ";
        left += said + "timeout expired\n";
        PQfinish(c);
        c = nullptr;
        if (++at >= settings.hosts()) break;
        std::vector<std::pair<std::string, std::string>> narrowed;
        if (!settings.host.empty()) narrowed.emplace_back("host", JoinFrom(settings.host, at));
        if (!settings.hostaddr.empty()) narrowed.emplace_back("hostaddr", JoinFrom(settings.hostaddr, at));
        if (settings.port.size() > 1) narrowed.emplace_back("port", JoinFrom(settings.port, at));
        c = Begin(keywords, values, narrowed);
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

}  // namespace ado
