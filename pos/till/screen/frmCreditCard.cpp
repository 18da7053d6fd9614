/*
 * Asks for the details of a card payment in a modal dialog and hands them to the caller in memory.
 * Ask runs the window, cmdOk_Click fills result_ once the boxes pass their checks, and TakeResult
 * takes the details out after the window has closed. Cancelling or closing in another way leaves
 * result_ blank, so the caller tells a cancelled dialog by its missing number.
 */
#include "pos/till/screen/frmCreditCard.h"

#include "core/receivables/Payments.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modGlobal.h"

frmCreditCard::frmCreditCard(QWidget* parent)
    : TillDialog("frmCreditCard", "Credit Card Info", "Pembayaran dengan kartu kredit", gSkinBack4, parent) {
    const int w = width();
    ui::Label(picMainSkin,
              "Pilih salah satu jenis kartu kredit dibawah ini: \n\n[F3] - Tidak jadi bayar dengan kartu kredit\n"
              "[F12] - Proses pembayaran dengan kartu kredit\n\n[* ] - Optional field boleh diisi atau tidak.",
              QRect(20, 40, w - 40, 110), "lblInfo");
    cbCCType = new QComboBox(picMainSkin);
    cbCCType->setObjectName("cbCCType");
    // Qt gives a combo box a line edit only while it is editable, and TextColumns hands that line
    // edit on, so this must come before FitToColumns. It also lets the cashier type a card type
    // that is not in kCardTypes.
    cbCCType->setEditable(true);
    for (const char* t : kCardTypes) cbCCType->addItem(t);
    cbCCType->setCurrentIndex(0);
    Place("CC.Type", cbCCType, 160, 200);
    txtCCName = Row("CC.Name", "txtCCName", 195, 260);
    txtCCNumber = Row("CC.Number *", "txtCCNumber", 230, 260);
    txtCCExpire = DateRow("CC.Expire Date.", "txtCCExpire", 265, "dd-MMM-yy");
    NumberBox::FitToColumns(tol::Payments::Def(), TextColumns());
    ui::Button(picMainSkin, "cmdOk", "&P r o s e s - F12", QRect(w / 2 - 170, 320, 160, 32), [this] { cmdOk_Click(); });
    ui::Button(picMainSkin, "cmdCancel", "&B a t a l - F3", QRect(w / 2 + 10, 320, 160, 32),
               [this] { cmdCancel_Click(); });
    ui::HighlightOnFocus({txtCCName, txtCCNumber});
    // Enter moves on to the next field, as Tab does.
    const auto next = [this] { focusNextChild(); };
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdOk_Click(); }},
                       {Qt::Key_F3, [this] { cmdCancel_Click(); }},
                       {Qt::Key_Return, next},
                       {Qt::Key_Enter, next}};
}

// Ask already holds its copy when this runs. The boxes can still be reached here, because Qt
// deletes child widgets later, in the base class destructor.
frmCreditCard::~frmCreditCard() {
    result_.Clear();
    txtCCNumber->clear();
}

void frmCreditCard::cmdOk_Click() {
    const std::string type = cbCCType->currentText().toStdString();
    const std::string number = txtCCNumber->text().toStdString();
    if (type.empty() || number.empty()) {
        win::MsgBox("Isi Nomor kartu.", win::vbExclamation);
        txtCCNumber->setFocus();
        return;
    }
    // A refused text returns before result_ is written, so the dialog stays open with what was
    // typed.
    if (!NumberBox::TextsTaken(tol::Payments::Def(), TextColumns())) return;
    const QDate d = txtCCExpire->date();
    result_ = CardDetails{
        type, txtCCName->text().toStdString(), number,
        rt::FormatDateTime(rt::Variant(rt::DateTime::fromParts(d.year(), d.month(), d.day())), 2 /* short date */)};
    txtCCNumber->clear();
    Close();
}

// The constructor fits the boxes to these columns and cmdOk_Click checks the texts against the
// same list, so a box added here gets both.
std::vector<NumberBox::TextColumn> frmCreditCard::TextColumns() const {
    return {{cbCCType->lineEdit(), "CC.Type", "credit_card_type"},
            {txtCCName, "CC.Name", "Authorization"},
            {txtCCNumber, "CC.Number", "Credit Card Number"}};
}

void frmCreditCard::cmdCancel_Click() {
    result_.Clear();
    Close();
}

// Hands the details over once: a second call gives a blank CardDetails.
CardDetails frmCreditCard::TakeResult() {
    CardDetails out = result_;
    result_.Clear();
    return out;
}

CardDetails frmCreditCard::Ask() {
    frmCreditCard f;
    f.exec();
    return f.TakeResult();
}
