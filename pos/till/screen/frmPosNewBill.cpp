// Opening a bill on the sale screen: the new-bill command, the defaults of a
// new bill, the discard command and the card reader of the customer box
// (the customer check is BillCustomerBox's).
#include <memory>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Settings.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmTambahNota.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/c_Nota.h"

namespace {
const char* const kCardReader = "Orvel Card Reader";
}  // namespace

void frmPos::mnNew_Click() {
    // The bill on the screen is kept before the dialog: when it cannot be
    // saved it stays, and the cashier was told why.
    if (!mNota.SaveBeforeLeaving()) return;
    mRetur = false;
    mReturNo.clear();
    frmTambahNota dialog(this);
    dialog.exec();
    if (!dialog.Accepted()) return;
    // When the bill on the screen could not be saved, or the new bill's
    // number cannot be read, the screen stays as it was, to try again.
    if (!TambahNota(true)) return;
    txtRoomCode->setText(QString::fromStdString(dialog.TableCode()));
    txtCustomer->setText(QString::fromStdString(dialog.CustomerCode()));
    txtWaiter->setText(QString::fromStdString(dialog.Waiter()));
    txtTotalPerson->setText(QString::fromStdString(dialog.TotalPerson()));
    // The customer chosen in the dialog is checked as one typed in the
    // customer box: its stored discount is charged, and what the check
    // tells is told once.
    mCustomerBox->txtCustomer_Validate();
}

bool frmPos::TambahNota(bool numberNeeded, const std::optional<std::string>& proposed) {
    try {
        // A save of the bill on the screen reads the new bill's number with
        // its commit: nothing is read after it.
        nextBySave_.reset();
        {
            const std::unique_ptr<bool, void (*)(bool*)> asking(&proposeWithSave_, [](bool* b) { *b = false; });
            proposeWithSave_ = !proposed.has_value();
            if (!mNota.SaveBeforeLeaving()) return false;
        }
        // Read before anything of the screen changes, unless read already
        // (one that could not be read then is drawn at the bill's save; a
        // bill that needs its number now asks again).
        std::optional<std::string> given = proposed ? proposed : nextBySave_;
        if (given && given->empty() && numberNeeded) given.reset();
        const std::string number =
            given ? *given
                  : ProposedNumber(numberNeeded ? "Nota baru tidak dibuka: nomor nota tidak bisa diambil."
                                                : "Nomor nota baru tidak bisa diambil; nota mendapat "
                                                  "nomornya saat disimpan.");
        if (number.empty() && numberNeeded) return false;
        mNota.OpenedNew(number);
        ResetNotaVars();
        ReadAmountFormat();
        ClearGrid();
        ClearControl();
        VarsDefault();
        SyncNotaFields(true);
        txtStartTime->hide();
        txtEndTime->hide();
        txtTtlHour->hide();
        // A reopened bill's header was read-only; a new bill's is typed in.
        for (QLineEdit* box : {txtRoomCode, txtWaiter, txtCustomer}) box->setEnabled(true);
        grdItems->setCellBackColor(1, colKode, QColor(255, 255, 0));
        return true;
    } catch (const rt::Error&) {
        modError::ShowError();
        return false;
    }
}

std::string frmPos::ProposedNumber(const std::string& failed) {
    try {
        // Only proposed here: the bill takes its number for good when it is saved.
        return c_Nota().NextNumber();
    } catch (const std::exception& e) {
        modError::ReportFailure(e, failed, "TambahNota");
        return "";
    }
}

void frmPos::VarsDefault() {
    try {
        mCustomer.clear();
        mTgl = rt::Now();
        mSalesman.clear();
        // The settings' rates as stored (above 1 a percent); one out of
        // range was told at the start and is charged as 0.
        mBill.taxRate = modSetting::ChargedRate(modSetting::GetPBRate(""));
        mBill.serviceRate = modSetting::ChargedRate(modSetting::ServiceChargeRate(""));
        mBill.discountRate = modSetting::ChargedRate(modSetting::DiscountRate(""));
        mComments.clear();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "VarsDefault", rt::Variant());
    }
}

void frmPos::mnTdkSimpan_Click() {
    try {
        mNota.Voided();  // the bill on the screen is not saved first
        TambahNota();
        mReturNo.clear();
        mRetur = false;
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "BatalNota", "TOLVANE");
    }
}

void frmPos::ReadCardReader() {
    const std::string statusText = win::GetSetting(kCardReader, "Main", "Status", "2");
    double status = 0;
    // A status that is no whole number counts as nothing to take.
    if (rt::ParseNumber(rt::Trim(statusText), status) && status == static_cast<long>(status)) {
        switch (static_cast<long>(status)) {
        case 1:
            txtCustomer->setText(QString::fromStdString(win::GetSetting(kCardReader, "Main", "Customer Code", "")));
            break;
        case 2: win::MsgBox("Saldo tidak cukup."); break;
        case 0:
        case 3: break;
        default: txtCustomer->clear(); break;
        }
    }
    win::SaveSetting(kCardReader, "Main", "Status", "0");
}

bool frmPos::ReturnNoteOnScreen() {
    if (mRetur) return true;
    // A stored note has left return mode: it names the bill it returns itself.
    return mNota.Saved() && mNota.Returns().has_value();
}
