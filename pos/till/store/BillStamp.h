#pragma once
// What a till's screen loaded of a stored bill, and the check that every
// command on a stored bill makes inside its transaction before it writes:
// another till may have saved, paid, split, moved or renumbered the bill
// since this screen read it. The stamp is a digest of the stored header,
// the lines and the table booking (the columns a reopening writes left
// out), so that nothing new has to be stored with a bill.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Error.h"
#include "pos/till/store/TillSql.h"

namespace BillStamp {

struct Stamp {
    std::string number;  // the bill the screen loaded ("" for a bill never stored)
    std::string digest;  // "" when no bill of that number was stored
    bool Stored() const { return !digest.empty(); }
    bool operator==(const Stamp&) const = default;
};

// The bill of that number as it is stored now (an empty digest when there is none).
Stamp Of(ado::Connection& conn, const std::string& number);
// The same as the transaction's work leaves it, read with its commit (on
// the server in the same round trip): tx is committed, or raises.
Stamp OfCommitting(ado::Transaction& tx, const std::string& number);
// The same, with the bill's header and lines as the commit left them, to be
// shown (every column, the lines in the order of their numbers): after its
// commit a command reads nothing more from the server.
struct Committed {
    Stamp stamp;
    ado::RecordsetPtr header;
    ado::RecordsetPtr lines;
};
Committed OfCommittingWithLines(ado::Transaction& tx, const std::string& number);

// Raised by Check; the caller's transaction rolls back, so nothing is written.
struct BillChanged : rt::Error {
    explicit BillChanged(std::string number);
    std::string Number;  // the bill the command was to act on
};

// Raises BillChanged unless what is stored under number is still what the
// screen loaded: the same bill with the same header, lines and table, or,
// for a screen whose bill was never stored, no bill at all. Called inside
// the command's transaction; it locks the bill's row for the rest of it.
void Check(ado::Connection& conn, const std::string& number, const Stamp& loaded);

// The same check without the lock, outside a transaction: a window's look
// before it starts its command (the command checks again inside).
void CheckNow(ado::Connection& conn, const std::string& number, const Stamp& loaded);

// TillSql::StateOf and Check in one: the bill's row locked, its state read
// from the same read of the header as the stamp. A bill that is missing,
// paid or cancelled comes back as such (the caller says which, as for
// StateOf); an open one is checked as Check does and comes back Open.
TillSql::BillState CheckOpen(ado::Connection& conn, const std::string& number, const Stamp& loaded);
// The same, with reads of the command itself (also: queries only) sent in
// the same exchange with the server, after the bill's: their recordsets come
// back in after, in order, whatever the check finds.
TillSql::BillState CheckOpen(ado::Connection& conn, const std::string& number, const Stamp& loaded,
                             const std::vector<std::string>& also, std::vector<ado::RecordsetPtr>& after);

// What the cashier reads when a command was refused this way: the bill on
// the screen was changed elsewhere (and is loaded again), or, for a bill the
// screen has not stored yet, its number was taken by another till's bill.
extern const char* const kChangedMessage;
extern const char* const kNumberTakenMessage;

}  // namespace BillStamp
