/*
 * Asks which customer a bill is charged to and checks the credit left before accepting. Start sets
 * the code and the amount, ShowInfo shows the customer's figures whenever the code is entered,
 * left or picked from the list, and cmdOk_Click makes the decision. The answer is in result_,
 * which stays empty unless cmdOk_Click accepts a code.
 */
#include "pos/till/screen/frmOnAccount.h"

#include <QFocusEvent>

#include "core/customers/Customers.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/TillQueries.h"

frmOnAccount::frmOnAccount(QWidget* parent)
    : TillDialog("frmOnAccount", "On Account", "On Acc Payment", gSkinBack2, parent) {
    const int w = width();
    txtKode = Row("Kode Pelanggan:", "txtKode", 45, 170);
    auto* cmdLov = ui::Button(picMainSkin, "cmdLov", "...", QRect(330, 45, 30, 24), [this] { cmdLov_Click(); });
    cmdLov->setToolTip("Pilih customer");
    lblInfo = ui::Label(picMainSkin, "Beginning:", QRect(20, 80, w - 40, 90), "lblInfo");
    lblInfo->setFont(QFont("Courier New"));
    ui::Button(picMainSkin, "cmdOk", "&Proses\nF12", QRect(w / 2 - 130, 185, 120, 44), [this] { cmdOk_Click(); });
    ui::Button(picMainSkin, "cmdCancel", "&Batal\nF3", QRect(w / 2 + 10, 185, 120, 44), [this] { cmdCancel_Click(); });
    auto* x = ui::Label(picMainSkin, "X", QRect(w - 30, 6, 20, 24));
    x->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    ui::HighlightOnFocus({txtKode});
    // F3 and F12 act only while the window itself has the focus.
    keysFirst_ = false;
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdOk_Click(); }}, {Qt::Key_F3, [this] { cmdCancel_Click(); }}};
    // Enter only looks the customer up; the choice is made by the Proses button or F12.
    connect(txtKode, &QLineEdit::returnPressed, this, [this] { ShowInfo(); });
}

// Leaving the code box refreshes the figures, so they match the code without Enter being pressed.
// The event is still passed on to the base class.
bool frmOnAccount::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtKode && event->type() == QEvent::FocusOut) ShowInfo();
    return TillDialog::eventFilter(watched, event);
}

// Clearing result_ first keeps a code chosen in an earlier showing from being returned when this
// one is cancelled.
void frmOnAccount::Start(const std::string& sKode, rt::Currency amount) {
    result_.clear();
    checkAmount_ = amount;
    txtKode->setText(QString::fromStdString(sKode));
    ShowInfo();
}

std::string frmOnAccount::Display(const std::string& sKode, rt::Currency amount) {
    Start(sKode, amount);
    exec();
    return result_;
}

void frmOnAccount::ShowInfo() {
    lblInfo->clear();
    const std::string code = txtKode->text().toStdString();
    if (code.empty()) return;
    try {
        tol::Customers c;
        if (!c.Load(rt::Variant(code))) {
            win::MsgBox("Kode Customer tidak ada !", win::vbExclamation);
            txtKode->clear();
            txtKode->setFocus();
        }
        const auto money = [](rt::Currency v) { return rt::CStr(rt::Variant(v)); };
        lblInfo->setText(QString::fromStdString("Nama   : " + c.Company() + "\nCrLimit: Rp. " + money(c.CreditLimit()) +
                                                "\nCrSaldo: Rp. " + money(c.CreditBalance()) + "\nPiutang: Rp. " +
                                                money(c.CurrentBalance())));
    } catch (const std::exception& e) {
        modError::ShowError();
    }
}

void frmOnAccount::cmdLov_Click() {
    c_Lov lov;
    lov.ConnectionString = gAdoConnection ? gAdoConnection->ConnectionString() : std::string();
    lov.RecordSource = TillQueries::Lists::kCustomerAccounts;
    // The list calls this with the box it was opened for, and another box is ignored. Setting the
    // text from code does not raise returnPressed, so ShowInfo is called here directly.
    lov.AfterListClose = [this](QWidget* buddy, const LovResults& results) {
        if (!buddy || buddy->objectName() != "txtKode") return;
        txtKode->setText(QString::fromStdString(rt::CStr(results.Item("kode"))));
        ShowInfo();
    };
    lov.OpenList(txtKode, -1, -1);
}

void frmOnAccount::cmdOk_Click() {
    const std::string code = txtKode->text().toStdString();
    if (code.empty()) return;
    // The customer is read again and not taken from what ShowInfo displayed, so the check uses the
    // code now in the box and the balance as stored now.
    tol::Customers c;
    if (!c.Load(rt::Variant(code))) {
        win::MsgBox("Kode Customer tidak ada !", win::vbExclamation);
        return;
    }
    // The question comes only when the amount is above the credit left: with 100000 left, 100000
    // passes without asking and 150000 asks. A No keeps the dialog open, with result_ still unset.
    if (checkAmount_ > c.CreditBalance() &&
        win::MsgBox("Sisa kredit untuk customer ini tidak mencukupi. \nMau diteruskan juga ?",
                    win::vbYesNo | win::vbInformation) == win::vbNo)
        return;
    result_ = code;
    Close();
}

void frmOnAccount::cmdCancel_Click() {
    result_.clear();
    Close();
}
