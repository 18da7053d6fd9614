#include "pos/till/screen/BillOnScreen.h"

#include <optional>
#include <utility>

#include "core/framework/SharedConnection.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Error.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/modNota.h"

namespace {

// The error that told an earlier command stood, for the log: its number and text.
using Told = std::optional<std::pair<long, std::string>>;

// Whether e says that the commit of transaction stood after all.
bool SaysStood(const std::exception& e, const std::string& transaction) {
    const auto* engine = dynamic_cast<const ado::Error*>(&e);
    return engine && engine->Kind == ado::ErrorKind::EarlierStood && engine->Transaction == transaction;
}

// Whether the commit of transaction, whose answer was lost, stood: met, the
// error a command met that said an earlier commit stood, may name it;
// otherwise the server is asked, and that look, when it is the first
// command since, may meet the answer itself. told keeps such an error.
bool DoubtStood(const std::string& transaction, const std::exception* met, Told& told) {
    if (met) told.emplace(tol::ErrNumberOf(*met), tol::ErrDescriptionOf(*met));
    if (met && SaysStood(*met, transaction)) return true;
    try {
        return Db().CommitStood(transaction);
    } catch (const std::exception& e) {
        if (TillRetry::KindOf(e) != ado::ErrorKind::EarlierStood) throw;
        told.emplace(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e));
        return SaysStood(e, transaction) || Db().CommitStood(transaction);
    }
}

const char* const kNoBill =
    "Tidak ada nota di layar.\nTekan F2 untuk membuat nota baru, atau F7 untuk membuka nota yang belum dibayar.";

}  // namespace

BillOnScreen::BillOnScreen(Screen screen) : screen_(std::move(screen)) { Seen(); }

std::string BillOnScreen::NumberSeen() const {
    std::lock_guard lock(seenMutex_);
    return seen_;
}

void BillOnScreen::Seen() {
    const bool kept = state_ != StateNone && state_ != StateVoided && !ViewingPaidBill();
    std::lock_guard lock(seenMutex_);
    seen_ = !kept ? "" : number_.empty() ? "baru" : number_;
}

void BillOnScreen::Became(const BillStamp::Stamp& stamp, NotaState state, bool saved, bool paidView) {
    number_ = stamp.number;
    state_ = state;
    saved_ = saved;
    paidView_ = paidView;
    loaded_ = stamp;
    returns_.reset();
    Seen();
}

void BillOnScreen::OpenedNew(const std::string& number) {
    Became({}, StateNew, false, false);
    number_ = number;
    Seen();
}

void BillOnScreen::Reopened(const BillStamp::Stamp& stamp) { Became(stamp, StateOpen, false, false); }

void BillOnScreen::Viewed(const BillStamp::Stamp& stamp) { Became(stamp, StateViewed, false, true); }

// Shown as stored: a stored bill, not a paid one on view.
void BillOnScreen::Stored(const BillStamp::Stamp& stamp, const std::optional<std::string>& returns) {
    Became(stamp, StateViewed, true, false);
    returns_ = returns;
}

void BillOnScreen::NotShownAsStored() {
    // No stored bill has this digest (a stamp's is the hex of its hash): the
    // bill counts as stored, and as changed since the screen loaded it.
    if (loaded_.Stored()) loaded_.digest = "not shown";
}

void BillOnScreen::Rewritten(const BillStamp::Stamp& stamp) { loaded_ = stamp; }

void BillOnScreen::Renumbered(const BillStamp::Stamp& stamp) {
    number_ = stamp.number;
    loaded_ = stamp;
    Seen();
}

void BillOnScreen::Voided() {
    state_ = StateVoided;
    Seen();
}

void BillOnScreen::Clear() { Became({}, StateNone, false, false); }

void BillOnScreen::PaymentInDoubt(const std::string& bill, const std::string& transaction) {
    payInDoubt_ = {bill, bill, transaction};
}

bool BillOnScreen::SaveBeforeLeaving() {
    // Nothing to keep: no bill, one voided or discarded, a paid bill on
    // view, a new bill without a line.
    if (state_ == StateNone || state_ == StateVoided || ViewingPaidBill()) return true;
    if (!loaded_.Stored() && screen_.lines() == 0) return true;
    // What is still being typed belongs to the bill; one refused stops the
    // command (the cashier was told why).
    if (!screen_.takeTyped()) return false;
    // A stored bill nothing was typed on since (saved here or reopened)
    // stays as it is stored.
    if (loaded_.Stored() && !screen_.changed()) return true;
    if (screen_.save()) return true;
    // Refused because another till closed the bill, or because an earlier
    // save of it stood: the bill has left the screen, and the command goes on.
    return state_ == StateNone;
}

bool BillOnScreen::StoredBillKept() { return !NoBillTold() && SaveBeforeLeaving() && state_ != StateNone; }

bool BillOnScreen::NoBillTold() const {
    if (state_ != StateNone) return false;
    win::MsgBox(kNoBill, win::vbExclamation);
    return true;
}

bool BillOnScreen::NoBillTold(bool tableTyped) const {
    const bool untouched = state_ == StateNew && !saved_ && !tableTyped && screen_.lines() == 0;
    if (!untouched) return NoBillTold();
    win::MsgBox(kNoBill, win::vbExclamation);
    return true;
}

bool BillOnScreen::DropBillStoredEarlier(const std::exception& e) {
    const ado::ErrorKind kind = TillRetry::KindOf(e);
    if (kind == ado::ErrorKind::CommitInDoubt) {
        const auto* f = dynamic_cast<const modNota::SaveFailed*>(&e);
        if (IsNew() && f && !f->Bill.empty() && !f->Transaction.empty()) {
            // A bill that had no number yet is the one its save drew, stored or not: its
            // next save asks about this one first, and draws a free number if it did not stand.
            if (number_.empty()) number_ = f->Bill;
            Seen();
            saveInDoubt_ = {number_, f->Bill, f->Transaction};
        }
        return false;
    }
    // Another command's earlier work stood, not this bill's save nor its payment: the bill stays.
    if (kind != ado::ErrorKind::EarlierStood) return false;
    try {
        return BillStoredEarlier(&e) || BillPaidEarlier(&e);
    } catch (const std::exception& again) {
        // Not told apart now: the next save of the bill asks again first.
        modError::LogDetail(tol::ErrNumberOf(again), tol::ErrDescriptionOf(again), "DropBillStoredEarlier", "TOLVANE");
        return false;
    }
}

bool BillOnScreen::EarlierStood(InDoubt& doubt, const std::exception* met, const char* procedure,
                                const std::function<std::string(const std::string&)>& told) {
    // Only the bill the command in doubt was for, while the screen still shows it.
    if (!doubt.Pending() || doubt.bill.empty() || doubt.bill != number_) return false;
    Told error;
    const bool stood = DoubtStood(doubt.transaction, met, error);
    const InDoubt settled = std::exchange(doubt, {});
    // Not stood: the command did nothing, and the bill is as the screen shows it.
    if (!stood) return false;
    std::string text = told(settled.stored);
    if (error) text += "\n" + modError::CashierText(error->first, error->second, true, procedure);
    win::MsgBox(text, win::vbExclamation);
    screen_.clear();
    return true;
}

bool BillOnScreen::BillStoredEarlier(const std::exception* met) {
    // Only a bill this screen has not seen stored: a new bill, or one
    // discarded before it was (voided now, its number still on the screen
    // until the next bill's is read); once stored, its save is no longer in
    // doubt. One that did not stand keeps the screen, and its save draws a
    // free number (the one it showed may be another till's bill by now).
    if (loaded_.Stored()) return false;
    // The earlier save of this new bill did stand: the bill is stored under
    // that number and leaves the screen, so that it is not entered again as
    // a second bill; the cashier opens the stored one.
    return EarlierStood(saveInDoubt_, met, "SaveNota", [](const std::string& stored) {
        return "Nota " + stored +
               " ternyata sudah tersimpan: penyimpanan sebelumnya, yang hasilnya belum diketahui, berhasil "
               "di server. Layar dikosongkan supaya nota ini tidak tersimpan dua kali.\nTekan F7 (Nota Open) "
               "dan pilih nota " +
               stored + " untuk melanjutkannya.";
    });
}

bool BillOnScreen::BillPaidEarlier(const std::exception* met) {
    // Not stood: the bill is not paid, and is paid as any other.
    return EarlierStood(payInDoubt_, met, "TakePayment", [this](const std::string&) {
        return "Nota " + number_ +
               " sudah dibayar oleh pembayaran sebelumnya: pembayaran itu, yang hasilnya belum diketahui, "
               "ternyata sudah tersimpan di server.";
    });
}
