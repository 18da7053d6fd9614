#pragma once
// The bill on the sale screen: which bill it is (its own number), what state
// it is in, what the screen loaded or last stored of it, and a save or a
// payment of it whose outcome the server has not told yet. Every command of
// the screen asks it which bill to act on; the screen's boxes only show it,
// so that a number typed into the number box never takes the bill's place.
// Its facts change together, only through its own named changes (OpenedNew,
// Reopened, Stored, Voided, Clear...): no command sets one of them alone.
//
// The lines, rates and totals are the bill model's (till::Bill); what the
// screen still holds of the bill (an open cell, the header's boxes) and its
// save reach this class through the screen's hooks (Screen).
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "pos/till/store/BillStamp.h"

class BillOnScreen {
public:
    // The bill's modes.
    enum NotaState : int16_t {
        StateNone = 0,    // no bill: the screen was cleared; F2 or F7 opens one
        StateNew = 1,     // a new bill
        StateOpen = 2,    // a stored open bill reopened for editing
        StateViewed = 3,  // a saved bill, or a paid bill opened for viewing
        StateVoided = 4,  // voided or discarded: not saved before the next bill opens
    };

    // A command on the bill whose commit is in doubt (its answer lost): the
    // bill's number when it ran, the number it stored the bill under should
    // it have stood, and its own transaction, whose outcome the server tells
    // whatever another till stored since.
    struct InDoubt {
        std::string bill;
        std::string stored;
        std::string transaction;
        bool Pending() const { return !transaction.empty(); }
    };

    // What the screen does for the bill.
    struct Screen {
        std::function<int()> lines;       // the lines on the screen
        std::function<bool()> changed;    // a line, a rate or the header changed since stored or reopened
        std::function<bool()> takeTyped;  // what is still being typed into the bill; false: refused (told)
        std::function<bool()> save;       // the bill stored as F3 stores it; false: not (told)
        std::function<void()> clear;      // the screen emptied of the bill
    };

    explicit BillOnScreen(Screen screen);

    // ---- what the bill is ----
    // The bill's own number: a stored bill's, or the number a new bill is
    // to get ("" while it has none: its save draws one).
    const std::string& Number() const { return number_; }
    // The number of the bill as the log names it, for a thread other than
    // the screen's (the end's watchdog): "baru" for a new bill without one
    // yet, "" while there is no bill to keep (none, voided, paid on view).
    std::string NumberSeen() const;
    NotaState State() const { return state_; }
    // A new bill not stored yet: its first save draws its number and books its table.
    bool IsNew() const { return state_ == StateNew; }
    // The bill was stored by this screen since it opened.
    bool Saved() const { return saved_; }
    // The stored bill as this screen loaded or last wrote it (no bill for a
    // new one); every command on the stored bill checks it first.
    const BillStamp::Stamp& Loaded() const { return loaded_; }
    // A paid bill opened for viewing: it is not saved, and its lines are not edited.
    bool ViewingPaidBill() const { return state_ == StateViewed && paidView_; }
    // A return note stored by this screen: the bill it returns ("" when it
    // names none); none for another bill. Known from the note's save.
    const std::optional<std::string>& Returns() const { return returns_; }

    // ---- what happens to it: every change of the bill is one of these ----
    // A new bill opened under the number it is to get ("" for none yet):
    // nothing of it is stored.
    void OpenedNew(const std::string& number);
    // A stored open bill reopened for editing, as stamp read it.
    void Reopened(const BillStamp::Stamp& stamp);
    // A paid bill opened for viewing, as stamp read it.
    void Viewed(const BillStamp::Stamp& stamp);
    // This screen's save stored the bill, as stamp read it with the commit:
    // it is a stored bill now, under the number it was stored under (a
    // return note of the bill returns).
    void Stored(const BillStamp::Stamp& stamp, const std::optional<std::string>& returns = std::nullopt);
    // A command's commit stood, but the screen could not be made to show the
    // bill as the command stored it: from now on the lines on the screen are
    // never stored over it. Every command on the stored bill finds it changed
    // since it was loaded, as a bill changed at another till, and the bill is
    // loaded again.
    void NotShownAsStored();
    // Another command of this screen wrote the stored bill (a line deleted,
    // its tax set, its table moved): the bill as it left it.
    void Rewritten(const BillStamp::Stamp& stamp);
    // The stored bill took another number: the bill as the renumbering left it.
    void Renumbered(const BillStamp::Stamp& stamp);
    // Voided, or discarded: it is not saved before the next bill opens.
    void Voided();
    // No bill (the screen was emptied): lines are refused until F2 or F7
    // opens one. A command in doubt is kept: it names its own bill.
    void Clear();
    // A payment of the bill numbered bill whose commit is in doubt: its own
    // transaction, whose outcome the server tells (BillPaidEarlier).
    void PaymentInDoubt(const std::string& bill, const std::string& transaction);

    // Before a command takes the bill off the screen or loads it again from
    // the database (F2, F7, a number typed, Ctrl+P, the move, the split, the
    // join, the renumbering, the return note, leaving the screen): an unpaid
    // bill holding what the cashier typed and has not stored (a new bill's
    // lines, a stored bill changed since it was saved or reopened) is saved
    // first, as F4 and F5 save it. False when it was not (the cashier was
    // told why, or the bill was loaded again as another till left it): the
    // command does not go on, and the bill stays. A bill that left the
    // screen in its save (closed at another till, or stored by an earlier
    // save) lets the command go on. The discard and the void drop what was
    // typed instead.
    bool SaveBeforeLeaving();
    // Before a command on the stored bill itself (Ctrl+P, the move, the
    // split, the renumbering): there is a bill on the screen (otherwise the
    // cashier is told, NoBillTold), what was typed on it is stored first,
    // and it is still there. False: the command does not go on.
    bool StoredBillKept();
    // No bill on the screen: the cashier is told, in one box, that F2 or F7
    // opens one, and True comes back.
    bool NoBillTold() const;
    // The same for a command that needs a bill to act on: also the new bill
    // that nothing was typed on yet (no line; no table when tableTyped is
    // false), as the login, a discard or a void leaves the screen.
    bool NoBillTold(bool tableTyped) const;

    // A command failed with e. A save of a new bill whose commit is in doubt
    // is remembered, as a payment is (PaymentInDoubt). When whatever command ran next on the connection found that
    // one of them stood after all, the screen tells it: a new bill leaves
    // the screen and the cashier is told which bill to open (F7) instead
    // (BillStoredEarlier), a paid one leaves it as paid (BillPaidEarlier).
    // True then, the failure told.
    bool DropBillStoredEarlier(const std::exception& e);
    // Before a new bill whose save was in doubt is saved again: when that
    // save stood, the bill leaves the screen as above (met: the error that
    // said so, if a command met it) and true comes back; when it did not, it
    // is forgotten. Raises when the database cannot tell yet.
    bool BillStoredEarlier(const std::exception* met);
    // The same for the bill whose payment was in doubt, before it is paid
    // again: when that payment stood, the cashier is told that it paid the
    // bill, which leaves the screen.
    bool BillPaidEarlier(const std::exception* met);

private:
    std::string number_;
    NotaState state_ = StateNew;
    bool saved_ = false;
    // The bill was opened as a paid bill, for viewing.
    bool paidView_ = false;
    BillStamp::Stamp loaded_;
    std::optional<std::string> returns_;
    InDoubt saveInDoubt_;
    InDoubt payInDoubt_;
    Screen screen_;
    // What NumberSeen tells, as the last change left it.
    mutable std::mutex seenMutex_;
    std::string seen_;

    // The facts of a bill that stamp read (none: no stored bill) set together.
    void Became(const BillStamp::Stamp& stamp, NotaState state, bool saved, bool paidView);
    // After every change: what NumberSeen tells from now.
    void Seen();

    // Whether the command in doubt stood, once it is settled and forgotten:
    // when it did, the cashier reads what told(stored number) says, where
    // the log keeps the error that said so, and the bill leaves the screen.
    bool EarlierStood(InDoubt& doubt, const std::exception* met, const char* procedure,
                      const std::function<std::string(const std::string&)>& told);
};
