// The bill totals under the item grid: the rates typed into the rate boxes
// beside them go to the bill model, and the totals are shown again. A rate
// the bill cannot hold is refused: the cashier is told, and the box shows
// the rate the bill keeps.
#include "platform/runtime/Error.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/screen/frmPos.h"

void frmPos::RefuseNumber(const std::string& why) { win::MsgBox(why, win::vbExclamation); }

bool frmPos::TakeRate(QLineEdit* box, rt::Exact& rate, bool discount, bool enter) {
    till::Typed<rt::Exact> typed = till::TypedRate(ui::S(box->text()));
    if (typed.Taken()) {
        // Above 1 a percent, as the boxes' "(%)" reads; Enter takes 1 as 1 % too.
        const rt::Exact one = rt::Exact::fromInt(1);
        const rt::Exact fraction =
            enter && typed.value >= one ? typed.value / rt::Exact::fromInt(100) : till::RateFraction(typed.value);
        if (discount && fraction > one) {
            typed.refusal = "Discount paling besar 100 %.";
        } else {
            const rt::Exact before = rate;
            rate = fraction;
            try {
                (void)mBill.Totals();
            } catch (const rt::Error& e) {
                rate = before;
                if (e.Number != rt::errOverflow) throw;
                typed.refusal = till::kBillTooLarge;
            }
        }
    }
    // The box shows what the bill computes with before the cashier is told.
    const QString shown = ui::Q(rate.text());
    if (box->text() != shown) box->setText(shown);
    if (!typed.Taken()) RefuseNumber(typed.refusal);
    return typed.Taken();
}

void frmPos::RecalcNota() {
    try {
        TakeRate(txtDiscPrc, mBill.discountRate, true);
        TakeRate(txtSrvPrc, mBill.serviceRate, false);
        TakeRate(txtPpnPrc, mBill.taxRate, false);
        ShowTotals();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "RecalcNota", "TOLVANE");
    }
}

bool frmPos::RateBox_Enter(QLineEdit* box) {
    rt::Exact& rate = box == txtDiscPrc ? mBill.discountRate : box == txtSrvPrc ? mBill.serviceRate : mBill.taxRate;
    const bool taken = TakeRate(box, rate, box == txtDiscPrc, true);
    try {
        ShowTotals();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "RecalcNota", "TOLVANE");
    }
    return taken;
}
