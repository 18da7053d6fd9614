#pragma once
#include <exception>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/runtime/Error.h"

namespace ado {

// What a failure means to a command that may run again. Set by the provider
// that raised the error, the same on every engine:
//   Duplicate       a unique key is taken (another till drew the same number);
//                   drawing again may succeed, writing the same value will not
//   Conflict        another connection works on the same rows: a deadlock,
//                   a serialization failure, a lock not granted, a SQLite
//                   snapshot another connection's write made stale; the
//                   whole command, run again from its start, may succeed
//   Busy            another connection holds the database file (SQLite's
//                   busy or locked database, its wait run out); the whole
//                   command, run again a moment later, may succeed
//   ConnectionLost  the server cannot be reached or the connection broke;
//                   nothing of an open transaction stands, and the next
//                   command opens the connection again
//   CommitInDoubt   the connection broke while the server committed, and
//                   the server could not yet be asked whether the commit
//                   stood; the next command opens the connection again and
//                   asks first
//   EarlierStood    that question, asked before this command, found the
//                   earlier command stored after all: this command did not
//                   run, so that work already done is not done twice
//   Other           anything else (a refused value, a statement that cannot run)
enum class ErrorKind { Other, Duplicate, Conflict, Busy, ConnectionLost, CommitInDoubt, EarlierStood };

// An error raised by the database layer. Its number and description also go
// into the connection's Errors collection.
class Error : public rt::Error {
public:
    using rt::Error::Error;
    std::string SQLState;  // the server's SQLSTATE ("40P01"); "HY000" or "42000" on SQLite
    long NativeError = 0;  // SQLite's extended result code
    ErrorKind Kind = ErrorKind::Other;
    // A server that refused a connection: its own words (its message, and
    // its detail when it gives one), as the person who set the till up reads
    // them; "" for any other failure.
    std::string ServerWords;
    // An action that waited for a later statement (runLater, insertRowLater
    // on the server), or a query read ahead of it (readLater), and failed in
    // that statement's exchange: the table it writes, or the one the query
    // reads ("" for a failure of the statement itself). That statement did
    // not run either.
    std::string WrittenLater;
    // A commit whose answer was lost (CommitInDoubt), or that a later
    // command found stored after all (EarlierStood): the server's id of that
    // transaction, for Connection::CommitStood ("" for any other error).
    std::string Transaction;
};

// The kind of any error: Other for one that is no ado::Error.
TOL_API ErrorKind KindOf(const std::exception& e);
// Whether e is the failure of an action that waited (Error::WrittenLater)
// and writes the table named (in any case).
TOL_API bool WrittenLaterTo(const std::exception& e, const std::string& table);
// Any kind but Other: caused by another till or the network rather than by
// what the command wrote.
inline bool CausedElsewhere(ErrorKind k) { return k != ErrorKind::Other; }
// Whether e is a change the database refused for want of the right to make
// it: a database file this program may only read (SQLite), or a server user
// without the privilege (PostgreSQL). Running it again will not help.
TOL_API bool Unwritable(const std::exception& e);

struct ErrorItem {
    long Number = 0;
    std::string Description;
    std::string Source;
    std::string SQLState;
    long NativeError = 0;
    ErrorKind Kind = ErrorKind::Other;
};

class Errors {
public:
    long Count() const { return static_cast<long>(items_.size()); }
    const ErrorItem& Item(long index) const { return items_.at(static_cast<size_t>(index)); }  // 0-based, as ADO
    void Clear() { items_.clear(); }
    void Add(ErrorItem e) { items_.push_back(std::move(e)); }

private:
    std::vector<ErrorItem> items_;
};

}  // namespace ado
