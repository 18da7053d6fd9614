// Opening a bill on the sale screen: the new-bill command, the defaults of a
// new bill, the discard command and the customer box.
#include <QLabel>
#include <QTextLayout>
#include <algorithm>

#include "platform/runtime/Characters.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Settings.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/bill/LinePricing.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/bill/modTill.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmTambahNota.h"
#include "pos/till/store/TillDb.h"
#include "pos/till/store/TillQueries.h"
#include "pos/till/store/TillSql.h"
#include "pos/till/store/c_Nota.h"

namespace {
const char* const kCardReader = "Orvel Card Reader";

// The customer's name over the lines of the label that leave the last one to
// the balance: a name too long for them ends with "...", so that the balance
// is never pushed out of sight.
QString NameAndBalance(QLabel* label, const QString& name, const QString& balance) {
    label->ensurePolished();  // the style sheet's bold font
    const QFontMetrics fm = label->fontMetrics();
    const int width = label->contentsRect().width();
    const int nameLines = std::max(1, label->contentsRect().height() / fm.lineSpacing() - 1);
    QTextLayout layout(name, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == nameLines - 1) {
            lines << fm.elidedText(name.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty()) lines << QString();
    lines << balance;
    return lines.join('\n');
}
}  // namespace

void frmPos::mnNew_Click() {
    // The bill on the screen is kept before the dialog: when it cannot be
    // saved it stays, and the cashier was told why.
    if (!SaveBeforeLeaving()) return;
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
    txtCustomer_Validate();
}

bool frmPos::TambahNota(bool numberNeeded) {
    try {
        gCurrentNota = GetNotaNo();
        if (!SaveBeforeLeaving()) return false;
        // Read before anything of the screen changes.
        const std::string number =
            ProposedNumber(numberNeeded ? "Nota baru tidak dibuka: nomor nota tidak bisa diambil."
                                        : "Nomor nota baru tidak bisa diambil; nota mendapat "
                                          "nomornya saat disimpan.");
        if (number.empty() && numberNeeded) return false;
        gNewNota = true;
        mState = StateNew;
        mLoaded = {};
        ResetNotaVars();
        ReadAmountFormat();
        ClearGrid();
        ClearControl();
        VarsDefault();
        mNo = number;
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
        mNo.clear();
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
        mState = StateVoided;  // the bill on the screen is not saved first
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

bool frmPos::TakeCustomer() {
    return !txtCustomer->isEnabled() || txtCustomer->text().toStdString() == custChecked_ || txtCustomer_Validate();
}

bool frmPos::txtCustomer_Validate() {
    // The customer the bill has: a No to a question below leaves it on the bill.
    const std::string had = custChecked_;
    try {
        const std::string text = txtCustomer->text().toStdString();
        custChecked_ = text;
        // A customer entered, or taken off, changes the stored bill's header
        // and, with it, the discount charged: a print or a payment saves it first.
        mBill.MarkChanged();
        // A return note charges the rates of the bill it returns, whoever it is made out to.
        const bool ratesKept = ReturnNoteOnScreen();
        // A text the bill cannot store (a control character) is no customer's
        // number and is not looked up: the command that stores the header
        // refuses it, naming the box, in one box of its own.
        if (text.empty() || rt::FirstControlCharacter(text)) {
            lblCust->clear();
            // A customer taken off takes its discount along: the bill charges
            // what a new bill without a customer charges.
            if (text.empty() && !had.empty() && !ratesKept) {
                SetRate(txtDiscPrc, modSetting::ChargedRate(modSetting::DiscountRate("")));
                ShowTotals();
            }
            return true;
        }
        std::string code = text;
        if (text.find(';') != std::string::npos) {
            // The raw text of a card swipe: ;12345? or a longer track.
            const std::vector<std::string> parts = rt::Split(text, ";");
            if (parts.size() == 2)
                code = text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
            else
                code = parts[2].empty() ? "" : parts[2].substr(0, parts[2].size() - 1);
            txtCustomer->setText(QString::fromStdString(code));
            custChecked_ = code;
        }
        // No to a question: the code is not taken. The box shows the
        // customer the bill had, whose name and discount stay, and keeps the
        // cursor; the command that asked goes no further.
        const auto refused = [&] {
            txtCustomer->setText(QString::fromStdString(had));
            custChecked_ = had;
            txtCustomer->setFocus();
            txtCustomer->selectAll();
            return false;
        };
        const TillQueries::Customer customer = TillQueries::CustomerOf(code);
        if (customer.number.empty() && win::MsgBox("Nomor pelanggan tidak ada atau belum terdaftar.\nMau diteruskan ?",
                                                   win::vbYesNo | win::vbExclamation) == win::vbNo)
            return refused();
        const double balance = TillQueries::CreditBalance(code);
        // Yes to the warning keeps the customer on the bill.
        if (!(balance > modSetting::GetBatasSaldoCustomer().toDouble()) &&
            win::MsgBox("Saldo Kredit diperkirakan tidak mencukupi.\n[Credit Balance] sekarang Rp." +
                            rt::CStr(rt::Variant(balance)) + "\nMau diteruskan.",
                        win::vbYesNo | win::vbExclamation) == win::vbNo)
            return refused();
        ShowCustomer(customer.company, balance);
        // The customer's stored discount (above 1 a percent) as the bill's
        // fraction (a stored 0 is none). One refused, a customer not
        // registered or one stored without a discount (an empty column)
        // leaves the bill the rate it has without a customer's discount,
        // never the customer's before.
        rt::Exact charged = modSetting::ChargedRate(modSetting::DiscountRate(""));
        std::string refusal;
        if (!customer.number.empty() && !customer.discountPercent.isNull()) {
            const till::Typed<rt::Exact> rate = till::StoredPercent(customer.discountPercent, "Discount");
            if (rate.Taken())
                charged = rate.value;
            else
                refusal = rate.refusal;
        }
        if (!ratesKept) {
            SetRate(txtDiscPrc, charged);
            ShowTotals();
            if (!refusal.empty()) RefuseNumber(refusal);
        }
        grdItems->setFocus();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "txtCustomer_Validate", "TOLVANE");
    }
    return true;
}

void frmPos::ShowCustomer(const std::string& company, double balance) {
    lblCust->setText(NameAndBalance(lblCust, QString::fromStdString(company),
                                    QString::fromStdString("Cr.Balance " + rt::CStr(rt::Variant(balance)))));
}

void frmPos::TakeReturnedCustomer(const std::string& code) {
    txtCustomer->setText(QString::fromStdString(code));
    custChecked_ = code;
    try {
        const TillQueries::Customer customer = TillQueries::CustomerOf(code);
        if (!customer.number.empty()) ShowCustomer(customer.company, TillQueries::CreditBalance(code));
    } catch (const rt::Error& e) {
        // The name is only shown: the note is made out to the customer all the same.
        modError::LogError(e.Number, e.Description, "TakeReturnedCustomer", "TOLVANE");
    }
}

bool frmPos::ReturnNoteOnScreen() {
    if (mRetur) return true;
    // A stored note has left return mode: it names the bill it returns itself.
    return mSaved && !mNo.empty() && TillSql::ReturnedBill(Db(), mNo).has_value();
}
