// The bill totals under the item grid: the rates typed into the rate boxes
// beside them go to the bill model, and the totals are shown again. A rate
// the bill cannot hold is refused: the cashier is told, and the box shows
// the rate the bill keeps.
#include "platform/runtime/Error.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/screen/frmPos.h"

void frmPos::RefuseNumber(const std::string& why) { win::MsgBox(why, win::vbExclamation); }

bool frmPos::TakeRate(QLineEdit* box) {
    rt::Exact& rate = RateOf(box);
    // The box shows the bill's rate as it is typed (ShowRate), so its text
    // is always read as typed: left as shown, it reads to the rate the bill
    // holds, and the bill is unchanged.
    const char* what = box == txtDiscPrc ? "Discount" : box == txtSrvPrc ? "Service Charge" : "PPN";
    till::Typed<rt::Exact> typed = till::TypedPercent(ui::S(box->text()), what);
    // A new rate makes the stored bill out of date: a print or a payment saves it first.
    if (typed.Taken() && typed.value != rate && !TryChangeBill([&] {
            rate = typed.value;
            mBill.MarkChanged();
        }))
        typed.refusal = till::kBillTooLarge;
    // The box shows what the bill computes with before the cashier is told.
    ShowRate(box, rate);
    if (!typed.Taken()) RefuseNumber(typed.refusal);
    return typed.Taken();
}

void frmPos::ShowRate(QLineEdit* box, rt::Exact rate) {
    // As the back office shows a rate: "10" for 10 %, "0.005" below 1 %.
    const QString shown = ui::Q(NumberBox::ExactRateText(rate));
    if (box->text() != shown) box->setText(shown);
}

rt::Exact& frmPos::RateOf(QLineEdit* box) {
    return box == txtDiscPrc ? mBill.discountRate : box == txtSrvPrc ? mBill.serviceRate : mBill.taxRate;
}

void frmPos::SetRate(QLineEdit* box, rt::Exact rate) {
    RateOf(box) = rate;
    ShowRate(box, rate);
}

bool frmPos::RecalcNota() {
    bool taken = true;
    try {
        for (QLineEdit* box : {txtDiscPrc, txtSrvPrc, txtPpnPrc}) taken = TakeRate(box) && taken;
        ShowTotals();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "RecalcNota", "TOLVANE");
    }
    return taken;
}

bool frmPos::RateBox_Enter(QLineEdit* box) {
    const bool taken = TakeRate(box);
    try {
        ShowTotals();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "RecalcNota", "TOLVANE");
    }
    return taken;
}
