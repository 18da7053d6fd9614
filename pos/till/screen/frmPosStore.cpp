// Saving, reopening and moving the bill on the sale screen: the header, the
// table booking and the lines in the database. The database side of each
// command is one transaction (modNota, modMoveRoom); here the screen hands
// it the bill and shows what came back.
#include <QApplication>
#include <QColor>
#include <optional>
#include <utility>

#include "core/framework/SharedConnection.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "platform/win/NobodyThere.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/TillEnd.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/screen/BillHeaderBoxes.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/BillBooking.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/InvoiceEx.h"
#include "pos/till/store/InvoiceLineitemsEX.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/TillQueries.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"
#include "pos/till/store/c_Nota.h"
#include "pos/till/store/modMoveRoom.h"
#include "pos/till/store/modNota.h"

namespace {

using ui::Q;
using ui::S;

// A field of the open recordset's current row; Null as the fallback.
rt::Variant FieldOr(ado::Recordset& rs, const char* name, const rt::Variant& fallback) {
    return modNumeric::NullToDefault(rs.Fields(name).Value(), fallback);
}

// Why a stored line is no line of a bill, as the cashier reads it.
std::string UnreadableLine(const std::exception& e) {
    switch (tol::ErrNumberOf(e)) {
    case rt::errOverflow: return "angkanya di luar batas yang bisa dihitung nota";
    case rt::errTypeMismatch: return "isinya bukan angka";
    default: return "isinya tidak dikenal";
    }
}

}  // namespace

// ---- saving -----------------------------------------------------------------------

void frmPos::Simpan() {
    try {
        SaveNota();
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Nota belum tersimpan.", "Simpan");
    }
}

bool frmPos::SaveNota() {
    if (mNota.State() == StateVoided || mNota.NoBillTold()) return false;
    try {
        if (S(txtRoomCode->text()).empty()) {
            // Lines typed before a table was given: F2 would save them first
            // too, so the table is typed here.
            win::MsgBox(mBill.Count() > 0 ? "Meja nota ini belum diisi: ketik nomor meja di kotak Meja."
                                          : "Tekan tombol buat nota - F2.",
                        win::vbExclamation);
            return false;
        }
        if (mNota.ViewingPaidBill()) {
            win::MsgBox(modNota::kPaidBillMessage, win::vbExclamation);
            return false;
        }
        // The header's texts, and the numbers as the open cell and the rate
        // boxes hold them now, however they were left; one refused there
        // stops the save (the cashier was told why).
        if (!HeaderTaken() || !TakeTyped()) return false;
        SyncNotaFields(false);

        // A save of this bill in doubt is settled first: a bill that stood
        // is never stored a second time.
        try {
            if (mNota.BillStoredEarlier(nullptr)) return false;
        } catch (const std::exception& e) {
            modError::ReportFailure(e, "Nota belum tersimpan.", "SaveNota");
            return false;
        }

        modNota::SaveArgs a;
        // The rates and amounts as the model worked them out, to the last digit.
        const till::BillTotals t = mBill.Totals();
        a.header = {mNota.State(),      mNota.Number(), mTgl,          mCustomer,
                    mSalesman,          mComments,      mDept,         t.total,
                    mBill.discountRate, t.discount,     mBill.taxRate, t.tax,
                    mBill.serviceRate,  t.service,      mRetur,        mReturNo};
        a.booking = {S(txtRoomCode->text()), S(txtTotalPerson->text()), mWaiter, mNota.IsNew()};
        a.lines.assign(mBill.Lines().begin(), mBill.Lines().begin() + mBill.Count());
        a.taxSetting = modSetting::ChargedRate(gSetPB);
        a.warehouse = gCurrentGudang;
        a.revenueAcct = 0;  // the revenue account of the company's preferences
        a.settings = &mBillSettings;
        a.merge = gGabungQtyItemSama;
        a.numbering = c_Nota::BillNumbering();
        a.loaded = mNota.Loaded();
        if (proposeWithSave_) a.proposeNext = [] { return c_Nota().NextNumber(); };

        modNota::SaveResult saved;
        try {
            saved = modNota::SaveNota(gAdoConnection, a);
        } catch (const BillStamp::BillChanged&) {
            BillChangedElsewhere();
            return false;
        } catch (const modNota::SaveFailed& f) {
            // Nothing was stored: the bill stays on the screen as it was, to be saved again.
            if (!mNota.DropBillStoredEarlier(f)) TellNotStored(f, "Nota belum tersimpan.", true);
            DropBillClosedElsewhere();
            return false;
        }
        // The save stood: from here on the screen shows the bill as it was
        // stored, from what the save wrote and read with its commit, and
        // reads nothing from the server (it may be gone since the commit,
        // which changes nothing of what was done).
        ShowStored(saved);
        return true;
    } catch (const std::exception& e) {
        if (!mNota.DropBillStoredEarlier(e)) modError::ReportFailure(e, "Nota belum tersimpan.", "SaveNota");
        return false;
    }
}

void frmPos::ShowStored(const modNota::SaveResult& saved) {
    mNota.Stored(saved.stamp, saved.returns);
    nextBySave_ = saved.next;
    try {
        txtNo->setText(Q(saved.number));
        txtTotalPerson->setText(Q(saved.totalPerson));
        if (saved.merged) {
            // The merged lines have new numbers: the grid takes the lines
            // as the save's commit left them.
            if (!saved.mergedLines) throw rt::Error(0, "Baris nota yang digabung tidak terbaca.");
            if (!ShowStoredLines(*saved.mergedLines)) {
                // Told there.
                mNota.NotShownAsStored();
                return;
            }
            CalcLineAmounts();
            grdItems->setCell(1, colKode);
        } else {
            for (size_t i = 0; i < saved.lineNumbers.size(); ++i) {
                mBill.SetLineNumber(static_cast<int>(i), saved.lineNumbers[i]);
                ShowLine(static_cast<int>(i) + 1);
            }
        }
        mRetur = false;
        mReturNo.clear();
        // A stored bill is booked on its table: it moves only by the
        // transaction menu's "Perpindahan Meja", which moves the booking too.
        txtRoomCode->setEnabled(false);
        mBill.MarkStored();
    } catch (const std::exception& e) {
        // Stored, but not shown as stored: the lines on the screen are never
        // stored over it (its next command loads it again first).
        mNota.NotShownAsStored();
        mRetur = false;
        mReturNo.clear();
        modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "SaveNota", "TOLVANE");
        win::MsgBox("Nota " + saved.number +
                        " sudah tersimpan, tetapi layar tidak bisa menampilkannya.\n"
                        "Nota dibuka ulang pada perintah berikutnya.",
                    win::vbExclamation);
    }
}

void frmPos::KeepBillAtEnd() {
    const win::NobodyThere nobody(
        [](const std::string& box) { modError::LogDetail(0, box, "KeepBillAtEnd", "TOLVANE"); });
    bool kept = false;
    try {
        // Nothing the cashier did not confirm is taken: a customer code
        // typed and not checked, or asked about and not answered, is not.
        if (const std::string left = mCustomerBox->DropNotTaken(); !left.empty())
            modError::LogDetail(0,
                                "Nota " + mNota.Number() + ": pelanggan \"" + left +
                                    "\" belum diperiksa saat program diakhiri, tidak diambil.",
                                "KeepBillAtEnd", "TOLVANE");
        kept = mNota.SaveBeforeLeaving();
    } catch (const std::exception& e) {
        modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "KeepBillAtEnd", "TOLVANE");
    } catch (...) {
        // Not stored: named below.
    }
    if (!kept)
        modError::LogDetail(
            0, "Nota " + mNota.Number() + " tidak tersimpan saat program diakhiri: yang diketik terakhir hilang.",
            "KeepBillAtEnd", "TOLVANE");
}

bool frmPos::HeaderTaken() {
    return BillHeaderBoxes::TextsTaken({txtRoomCode, txtCustomer, txtWaiter}) &&
           BillHeaderBoxes::GuestsTaken(txtTotalPerson);
}

void frmPos::TellNotStored(const modNota::SaveFailed& f, const std::string& notDone, bool first) {
    // The database's text (the engine's own, or the library's for a lost
    // server) is told as a database failure, in one box.
    if (f.Engine || ado::CausedElsewhere(f.Kind)) {
        const std::string text = modError::DatabaseText(f.Number, f.Description, f.Kind, f.Procedure);
        if (f.Kind == ado::ErrorKind::CommitInDoubt)
            win::MsgBox(text, win::vbExclamation);  // not known to be undone: never told as not stored
        else
            win::MsgBox(first ? notDone + "\n" + text : text + "\n" + notDone, win::vbExclamation);
    } else if (!f.Shown) {
        if (f.Number != 0) modError::LogError(f.Number, f.Description, f.Procedure, "TOLVANE");
        win::MsgBox(f.Description + "\n" + notDone, win::vbExclamation);
    }
}

void frmPos::FixTaxRate() {
    if (mNota.NoBillTold()) return;
    const win::InputBoxResult answer = win::InputBoxEx("Enter PPN Percent", "", "10");
    if (answer.cancelled || rt::Trim(answer.text).empty()) return;  // no answer: nothing changes
    // Taken as every rate box takes it.
    const till::Typed<rt::Exact> rate = till::TypedPercent(answer.text, "PPN");
    if (!rate.Taken()) {
        RefuseNumber(rate.refusal);
        return;
    }
    if (mNota.State() == StateVoided) return;
    // A tax the bill cannot store is refused before anything is written.
    till::Bill taxed = mBill;
    taxed.taxRate = rate.value;
    if (!StorableBill(taxed)) {
        RefuseNumber(till::kBillTooLarge);
        return;
    }
    // A new bill has no stored row yet: the rate is the bill's, which its
    // save stores, as if typed into the tax box.
    if (mNota.IsNew()) {
        SetRate(txtPpnPrc, rate.value);
        ShowTotals();
        return;
    }
    const std::string number = mNota.Number();
    // The tax is set on the stored bill, which is then shown as stored:
    // what was typed on it is stored first.
    if (!mNota.StoredBillKept()) return;
    // The stored rate, tax and total change together.
    try {
        mNota.Rewritten(modNota::SetTaxRate(Db(), number, rate.value, mNota.Loaded()));
    } catch (const BillStamp::BillChanged&) {
        BillChangedElsewhere();
        return;
    } catch (const modNota::SaveFailed& f) {
        TellNotStored(f, "PPN tidak diubah.", false);
        DropBillClosedElsewhere();
        return;
    }
    // The tax stood: the screen shows the bill as it is stored now, its
    // figures worked out by the bill model from the lines it stored, as the
    // command worked them out. Nothing is read back: the server may be gone
    // since the commit, which changes nothing of what was done.
    SetRate(txtPpnPrc, rate.value);
    ShowTotals();
}

// ---- reopening ----------------------------------------------------------------------

void frmPos::BillChangedElsewhere() {
    if (!mNota.Loaded().Stored()) {
        // A new bill: its proposed number is another till's bill now; the
        // bill stays on the screen and takes a free number when it is saved.
        win::MsgBox(BillStamp::kNumberTakenMessage, win::vbExclamation);
        return;
    }
    win::MsgBox(BillStamp::kChangedMessage, win::vbExclamation);
    // A bill the other till closed (paid, voided, split) leaves the screen
    // without a second box; one still open is shown as it is now.
    if (DropBillClosedElsewhere()) return;
    EditNota(mNota.Loaded().number);
}

bool frmPos::DropBillClosedElsewhere() {
    // A paid bill opened for viewing stays on view.
    if (!mNota.Loaded().Stored() || mNota.ViewingPaidBill()) return false;
    try {
        if (TillSql::StateNow(*gAdoConnection, mNota.Loaded().number) == TillSql::BillState::Open) return false;
    } catch (const std::exception& e) {
        // Unread, the bill stays as it is; its next command checks it again.
        // The look follows a command that has told its own failure (most
        // often the same one: the server down): the log keeps this one.
        modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "DropBillClosedElsewhere", "TOLVANE");
        return false;
    }
    ClearBill();
    return true;
}

void frmPos::ClearBill() {
    // The bill leaves first: while the header and the grid empty, the cursor
    // passes cells that still hold the bill's codes, and a screen with no
    // bill reads nothing for them (the command that cleared it has told its
    // outcome; the database may be gone since).
    mNota.Clear();
    ClearControl();
    ClearGrid();
}

void frmPos::OpenTypedNumber() {
    // Typed over the bill's number: the bill on the screen is saved under its own first.
    const std::string typed = rt::UCase(rt::Trim(S(txtNo->text())));
    if (!mNota.SaveBeforeLeaving()) return;
    EditNota(typed);
}

void frmPos::EditNota(const std::string& vNotaNo) {
    try {
        std::string number = vNotaNo;
        if (number.empty()) {
            number = win::InputBox("Nomor Nota untuk diedit ?:", "Edit Nota");
            if (number.empty()) return;
        }
        // Taken before the bill is read: a change made meanwhile at another
        // till then shows as a change, never the other way round.
        const BillStamp::Stamp stamp = BillStamp::Of(*gAdoConnection, number);
        OpenStored(
            stamp, [&] { return LoadInvoice(stamp); }, [&] { return LoadItems(); }, [&] { LoadRooms(); });
    } catch (const std::exception&) {
        modError::ShowError();
    }
}

void frmPos::ShowJoined(const BillJoin::Joined& joined) {
    // From what the join read in its transaction: nothing is read after its
    // commit (the server may be gone since, which changes nothing of it).
    const BillStamp::Committed& bill = joined.bill;
    OpenStored(
        bill.stamp, [&] { return ShowHeader(bill.stamp, *bill.header); }, [&] { return ShowStoredLines(*bill.lines); },
        [&] { ShowBooking(joined.booking); });
}

void frmPos::OpenStored(const BillStamp::Stamp& stamp, const std::function<bool()>& header,
                        const std::function<bool()>& lines, const std::function<void()>& booking) {
    try {
        // Another bill: what this one kept of the settings goes with it.
        if (stamp.number != mNota.Number()) mBillSettings.Clear();
        ReadAmountFormat();
        ClearControl();
        if (!header()) {
            // Not to be shown: nothing of the bill that was on the screen stays either.
            ClearBill();
            return;
        }
        txtNo->setText(Q(mNota.Number()));
        if (!lines()) {
            // A bill is shown whole or not at all: never some of its lines, to be paid for those.
            ClearBill();
            return;
        }
        CalcLineAmounts();
        grdItems->setCell(1, colKode);
    } catch (const std::exception&) {
        modError::ShowError();
        return;
    }
    // From here on a step that fails is passed over: the bill is shown, the
    // table's booking reports its own failure (LoadRooms), and a focus or a
    // box that cannot be set loses nothing of the bill.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // See above: nothing of the bill is lost.
        }
    };
    step([&] { grdItems->setFocus(); });
    step([&] { booking(); });
    txtRoomCode->setEnabled(false);
    txtWaiter->setEnabled(false);
    txtCustomer->setEnabled(false);
    step([&] { grdItems->setCell(1, colKode); });
}

bool frmPos::LoadInvoice(const BillStamp::Stamp& stamp) {
    try {
        if (!mInvoiceEx) mInvoiceEx = std::make_shared<InvoiceEx>();
        const long rc = mInvoiceEx->Load(stamp.number);
        if (rc != 0) throw rt::Error(rc, "Nota tidak bisa dibaca.");
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Nota tidak bisa dibaca.", "LoadInvoice");
        return false;
    }
    return ShowHeader(stamp, *mInvoiceEx->m_RST);
}

bool frmPos::ShowHeader(const BillStamp::Stamp& stamp, ado::Recordset& rs) {
    const std::string& number = stamp.number;
    try {
        if (rs.EOF_()) {
            QApplication::beep();
            win::MsgBox(
                "Nota tidak ada. \nNomor: " + number + "\nApabila anda kasir massage mungkin anda lupa tekan F2",
                win::vbExclamation);
            return false;
        }
        const rt::Variant paid = rs.Fields("Paid").Value();
        if (paid.isNull() || !rt::CBool(paid)) {
            mNota.Reopened(stamp);
        } else {
            QApplication::beep();
            if (!modSetting::GetAllowViewNota()) {
                win::MsgBox("Nota sudah ditutup.\n", win::vbExclamation);
                return false;
            }
            if (win::MsgBox("Nota sudah di tutup / dibayar.\nMau Lihat juga.", win::vbYesNo | win::vbExclamation) !=
                win::vbYes)
                return false;
            mNota.Viewed(stamp);
        }
        txtTgl->setDateTime(ui::ToQt(rt::CDate(rs.Fields("Invoice Date").Value())));
        mAccountID = rt::CLng(FieldOr(rs, "Account ID", rt::Variant(int32_t(0))));
        txtCustomer->setText(Q(rt::CStr(FieldOr(rs, "Sold to Customer", rt::Variant("TUNAI")))));
        mSalesman = rt::CStr(FieldOr(rs, "Salesman", rt::Variant("OFFICE")));
        // The stored rates are those the bill was saved with, and printed
        // with: a reopened bill charges them, not the settings of today, read
        // as every command on a stored bill reads them.
        const BillFigures::HeaderRates stored =
            BillFigures::RatesOf(number, rs.Fields("Discount").Value(), rs.Fields("Sales Tax Percent 2").Value(),
                                 rs.Fields("Sales Tax Percent").Value());
        SetRate(txtDiscPrc, stored.rates.discount);
        SetRate(txtSrvPrc, stored.rates.service);
        SetRate(txtPpnPrc, stored.rates.tax);
        if (!stored.refusal.empty())
            win::MsgBox(stored.refusal + "\nTarif itu dihitung 0; ketik tarif nota ini.", win::vbExclamation);
        return true;
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Nota tidak bisa dibaca.", "LoadInvoice");
        return false;
    }
}

bool frmPos::LoadItems() {
    ado::RecordsetPtr rs;
    try {
        if (!mLineitemsEX) mLineitemsEX = std::make_shared<InvoiceLineitemsEX>();
        const long rc = mLineitemsEX->LoadAll(mNota.Number(), rs);
        if (rc != 0 || !rs) return false;  // shown by LoadAll
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Nota tidak bisa dibaca.", "LoadItems");
        return false;
    }
    return ShowStoredLines(*rs);
}

bool frmPos::ShowStoredLines(ado::Recordset& stored) {
    try {
        grdItems->setRows(1);
        grdItems->setRows(GridRows);
        mBill.Clear();
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop, right = Qt::AlignRight | Qt::AlignTop;
        for (int col : {colKode, colNama, colSatuan}) grdItems->setColAlignment(col, left);
        for (int col : {colQty, colHarga, colDisc, colDiscPrc, colJumlah}) grdItems->setColAlignment(col, right);
        int row = 0;
        std::string told;  // the stored promotion rates not charged, told in one box
        for (; !stored.EOF_(); stored.MoveNext()) {
            ++row;
            // The line as it was saved: the quantity and rate as the decimals
            // they were typed as, the amounts exact.
            till::BillLine l;
            l.lineNumber = rt::CLng(stored.Fields("Line Number").Value());
            l.item = rt::CStr(FieldOr(stored, "Item Number", rt::Variant("")));
            l.description = rt::CStr(FieldOr(stored, "Description", rt::Variant("")));
            l.qty = rt::ExactOf(FieldOr(stored, "Quantity", rt::Variant(0.0f)));
            l.unit = rt::CStr(FieldOr(stored, "Unit", rt::Variant("PCS")));
            l.price = rt::CCur(FieldOr(stored, "Price", rt::Variant(0.0)));
            l.discount = rt::CCur(FieldOr(stored, "Discount Amount", rt::Variant(int32_t(0))));
            const rt::Variant rate = FieldOr(stored, "Discount", rt::Variant(0.0f));
            l.rate = rt::ExactOf(rate);
            l.amount = rt::CCur(FieldOr(stored, "Amount", rt::Variant(0.0)));
            l.promo = rt::CStr(FieldOr(stored, "Comments", rt::Variant("")));
            // A rate the line or its promotion stores out of range is told
            // and not charged, as at the item's entry; a paid bill on view is
            // shown as it was charged.
            if (!mNota.ViewingPaidBill()) {
                const till::ChargedLine charged = till::ChargedStoredLine(l.item, rate, l.promo);
                l.rate = charged.rate;
                l.promo = charged.promo;
                if (!charged.refusal.empty()) told += (told.empty() ? "" : "\n") + charged.refusal;
            }
            // A line with a promotion shows its item code in red.
            l.promotion = l.promo.find(';') != std::string::npos;
            mBill.AddStored(l);
            ShowLine(row);
        }
        if (row > 0) grdItems->setRow(row);
        if (!told.empty()) RefuseNumber(told);
        return true;
    } catch (const std::exception& e) {
        if (dynamic_cast<const ado::Error*>(&e)) {
            modError::ReportFailure(e, "Nota tidak bisa dibaca.", "LoadItems");
        } else {
            // A stored line no bill line holds (a quantity or an amount out of range).
            modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "LoadItems", "TOLVANE");
            win::MsgBox("Nota tidak bisa dibaca.\nNota " + mNota.Number() +
                            " menyimpan baris yang tidak bisa dibaca (" + UnreadableLine(e) + ").",
                        win::vbExclamation);
        }
        return false;
    }
}

void frmPos::LoadRooms() {
    try {
        // A paid bill opened for viewing writes nothing.
        ShowBooking(BillBooking::Current(*gAdoConnection, mNota.Number(), mNota.ViewingPaidBill()));
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Meja nota tidak bisa dibaca.", "LoadRooms");
    }
}

void frmPos::ShowBooking(const std::optional<BillBooking::Booking>& booking) {
    if (!booking) return;
    txtRoomCode->setText(Q(rt::CStr(modNumeric::NullToDefault(booking->room, rt::Variant("")))));
    txtTotalPerson->setText(Q(rt::CStr(modNumeric::NullToDefault(booking->totalPerson, rt::Variant(int32_t(0))))));
    txtWaiter->setText(Q(rt::CStr(modNumeric::NullToDefault(booking->waiter, rt::Variant("")))));
    const rt::Variant& start = booking->startTime;
    if (!start.isNull()) txtStartTime->setDateTime(ui::ToQt(rt::CDate(start)));
    txtEndTime->setDateTime(ui::ToQt(rt::Now()));
    txtTtlHour->setText(Q(rt::CStr(modNumeric::NullToDefault(booking->totalHours, rt::Variant(int32_t(0))))));
}

// ---- the pick lists: open bills and tables ----------------------------------------

void frmPos::OpenLov(QWidget* buddy, const std::string& source) {
    LOV = std::make_unique<c_Lov>();
    LOV->ConnectionString = gAdoConnection ? gAdoConnection->ConnectionString() : std::string();
    LOV->RecordSource = source;
    LOV->AfterListClose = [this](QWidget* b, const rt::Collection<rt::Variant>& results) {
        LOV_AfterListClose(b, results);
    };
    LOV->OpenList(buddy, -1, -1);
}

void frmPos::DaftarNotaGantung() {
    // The bill on the screen is kept before another takes its place.
    if (!mNota.SaveBeforeLeaving()) return;
    try {
        OpenLov(txtNo, TillQueries::Lists::kOpenBills);
    } catch (const std::exception& e) {
        modError::LogError(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "DaftarNotaGantung", "TOLVANE");
    }
}

void frmPos::mnMoveRoom_Click() {
    // The bill moved is the stored one: what was typed on it is stored first.
    if (!mNota.StoredBillKept()) return;
    try {
        OpenLov(txtRoomCode, TillQueries::Lists::kTables);
    } catch (const std::exception& e) {
        modError::LogError(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "AfterListClos@LOV", "POS");
    }
}

void frmPos::LOV_AfterListClose(QWidget* buddy, const rt::Collection<rt::Variant>& results) {
    try {
        auto field = [&](const char* name) {
            const rt::Variant v = results.Item(name);
            return v.isNull() ? std::string() : rt::CStr(v);
        };
        if (buddy == txtRoomCode) {
            MoveToTable(field("Meja"));
        } else if (buddy == txtNo) {
            EditNota(field("Nota"));
        }
        TillEnd::LetEventsRun();
        grdItems->viewport()->update();
    } catch (const std::exception& e) {
        modError::LogError(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e), "AfterListClos@LOV", "POS");
    }
}

void frmPos::MoveToTable(const std::string& table) {
    modMoveRoom::MoveResult moved;
    try {
        moved = modMoveRoom::MoveRoom(
            gAdoConnection, mNota.Number(), S(txtRoomCode->text()), table,
            [] {
                return win::MsgBox("Meja yang dipilih masih ditempati, mau diteruskan ?",
                                   win::vbYesNo | win::vbQuestion) == win::vbYes;
            },
            mNota.Loaded());
    } catch (const BillStamp::BillChanged&) {
        BillChangedElsewhere();
        return;
    }
    if (moved.moved) {
        txtRoomCode->setText(Q(moved.room));
        mNota.Rewritten(moved.stamp);
    }
    if (!moved.message.empty()) win::MsgBox(moved.message, win::vbInformation);
}
