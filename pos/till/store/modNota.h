#pragma once
// The database side of saving a bill of the sale screen: its header through
// the library's Invoice, its number, its table booking and the table's
// status, its lines and the merge of equal items, written in one transaction
// so that a bill is stored whole or not at all. The screen hands in the
// bill's values; nothing here touches a window or asks the cashier anything.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/Bill.h"
#include "pos/till/store/BillSettings.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/TillRetry.h"

namespace modNota {

// A new bill whose number another till stored meanwhile draws the next one;
// after this many draws the save (or a join) gives up.
constexpr int kNumberDraws = 10;

// The header of the bill on the screen (the sale screen's bill variables).
struct Header {
    int16_t state = 1;     // the screen's state of the bill: 1 new bill, 2 reopened open bill, 3 saved bill
    std::string number;    // a stored bill's number; a new bill's provisional one ("" when none: the save draws it)
    rt::DateTime date;     // mTgl
    std::string customer;  // mCustomer
    std::string salesman;  // mSalesman
    std::string comments;  // mComments
    std::string dept;      // mDept
    // The bill's rates (fractions) and amounts as its model worked them
    // out; the rates go to their single-precision columns only as written.
    rt::Currency total;
    rt::Exact discPrc;  // the bill's discount rate
    rt::Currency discAmount;
    rt::Exact ppnPrc;  // tax rate
    rt::Currency ppnAmount;
    rt::Exact srvPrc;  // service charge rate
    rt::Currency srvAmount;
    bool retur = false;   // mRetur
    std::string returNo;  // mReturNo
};

// The table booking as the screen shows it.
struct Booking {
    std::string roomCode;     // the table box
    std::string totalPerson;  // the persons box as typed ("" counts as 1)
    std::string waiter;       // mWaiter ("" is stored as "NIL")
    bool firstSave = false;   // a new bill's first save sets the start time
};

// A number drawn, and the step that moves the numbering past it (empty:
// the numbering's Advance).
struct Draw {
    std::string number;
    std::function<void()> advance;
};

// Where a new bill's number comes from: the next free number of the bill
// numbering, and the step that moves the numbering on after a bill took it.
struct Numbering {
    std::function<std::string()> NextNumber;
    std::function<void()> Advance;
    // The number the pattern gives now, not looked up (when set): the first
    // draw takes it, a taken one fails its insert and the next draw looks
    // through NextNumber. A save looks nothing up before its insert. Read
    // with the numbering held for the caller's transaction, it brings the
    // advance that goes with it, which needs no second read.
    std::function<Draw()> Candidate;
};

// Draws a new bill's number inside the caller's transaction and stores the
// bill's header under it with insert, which raises when the row is refused.
// Each draw's insert runs under a savepoint of its own: a number that
// another till stored meanwhile is drawn again (at most kNumberDraws times),
// any other refusal is passed on. The numbering moves on after the bill took
// its number, which comes back.
std::string DrawNumber(ado::Connection& conn, const Numbering& numbering,
                       const std::function<void(const std::string&)>& insert);

struct SaveArgs {
    Header header;
    Booking booking;
    std::vector<till::BillLine> lines;       // the bill's lines, in order (lines without an item code end them)
    rt::Exact taxSetting;                    // the till's tax setting (a fraction), each taxable line's rate
    std::string warehouse;                   // the till's warehouse
    int32_t revenueAcct = 0;                 // the revenue account of every line (0: the preferences' one)
    till::BillSettings* settings = nullptr;  // what the bill keeps of the settings (null: read for this save)
    bool merge = false;                      // merge equal items after the lines are written
    Numbering numbering;                     // for a new bill
    BillStamp::Stamp loaded;                 // a stored bill: what the screen loaded of it
    // When set: the number the next bill is offered, read in the save's own
    // transaction for a command that opens a new bill after the save
    // (SaveResult::next), so that nothing is read after the commit.
    std::function<std::string()> proposeNext;
};

struct SaveResult {
    std::string number;                // the number the bill is stored under
    std::string totalPerson;           // the persons box as stored ("1" for an empty one)
    std::vector<int32_t> lineNumbers;  // each written line's [Line Number] (meaningless after a merge)
    bool merged = false;               // the lines were merged: the screen shows mergedLines
    ado::RecordsetPtr mergedLines;     // after a merge: the bill's lines as the commit left them
    BillStamp::Stamp stamp;            // the bill as this save stored it
    // A return note: the bill it returns ("" when it names none); none for
    // another bill. Known from what the save wrote or read, as the stamp is.
    std::optional<std::string> returns;
    // Asked by proposeNext: the number the next bill is offered ("" when it
    // could not be read: that bill draws one at its save).
    std::optional<std::string> next;
};

// Why a save did not happen. The header writer of the library has shown its
// own box when shown is true; otherwise the caller reports the failure,
// under the routine label procedure. The kind is the database error's
// behind it (another till's work in the way runs the save again).
struct SaveFailed : TillRetry::KindedError {
    SaveFailed(long number, const std::string& description, std::string procedure, bool shown = false,
               bool engine = false, ado::ErrorKind kind = ado::ErrorKind::Other)
        : TillRetry::KindedError(number, description, kind),
          Procedure(std::move(procedure)),
          Shown(shown),
          Engine(engine) {}
    std::string Procedure;
    bool Shown;
    bool Engine;  // the description is the database layer's own text (not for the cashier)
    // A save whose commit is in doubt (kind CommitInDoubt): the number the
    // bill is stored under if it stood, and the save's own transaction, whose
    // outcome the server tells (ado::Connection::CommitStood) whatever
    // another till stored under that number since.
    std::string Bill;
    std::string Transaction;
};

// Saves the bill in one transaction on conn, which must be the connection
// the library writes on. Raises SaveFailed after rolling everything back;
// the database then holds the bill exactly as before the call. A stored
// bill that another till changed since the screen loaded it raises
// BillStamp::BillChanged instead, with nothing written either.
SaveResult SaveNota(const ado::ConnectionPtr& conn, const SaveArgs& args);

// Merges the equal items of a bill: the merged lines are added after the
// bill's lines, then the lines they replace are deleted, each in a statement
// of its own (no table shared with another till's merge). Runs inside the
// caller's transaction (the save's: a merge is never a command of its own);
// raises when a step fails.
void GabungItemSama(ado::Connection& conn, const std::string& number);

// Deletes the stored line lineNumber of the bill in one transaction, after
// the checks of a save: the bill must be stored, open and still what the
// screen loaded. The header's figures (BillFigures) are written in the same
// transaction, worked out from the lines left at the bill's stored rates,
// so that the header never stands above its lines. Returns the bill as it
// is then stored; raises SaveFailed or BillStamp::BillChanged with nothing
// deleted.
BillStamp::Stamp DeleteLine(ado::Connection& conn, const std::string& number, int32_t lineNumber,
                            const BillStamp::Stamp& loaded);

// Sets the tax rate (a fraction) of the stored bill, and its tax and total
// with it as the bill model works them out from its stored lines, in one
// transaction after the checks of DeleteLine. Returns the bill as it is then
// stored; raises SaveFailed or BillStamp::BillChanged with nothing written.
BillStamp::Stamp SetTaxRate(ado::Connection& conn, const std::string& number, rt::Exact rate,
                            const BillStamp::Stamp& loaded);

// The number the next bill is offered, as propose reads it inside the
// caller's transaction on conn ("" when it cannot: the transaction goes on,
// and that bill draws its number at its save).
std::string ProposeNext(ado::Connection& conn, const std::function<std::string()>& propose);

// The messages of a refused save of a paid bill and of a cancelled one.
extern const char* const kPaidBillMessage;
extern const char* const kCancelledBillMessage;

}  // namespace modNota
