// The bill totals under the item grid: the rates typed into the rate boxes
// beside them go to the bill model, and the totals are shown again.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/till/screen/frmPos.h"

namespace {

// A rate box as typed: its number, "," between groups allowed; the number it
// starts with otherwise.
rt::Exact TypedRate(const QLineEdit* box) {
    const std::string text = box->text().toStdString();
    rt::Exact rate;
    return rt::Exact::parse(text, rate) ? rate : rt::Exact::val(text);
}

}  // namespace

void frmPos::RecalcNota() {
    try {
        mBill.discountRate = TypedRate(txtDiscPrc);
        mBill.serviceRate = TypedRate(txtSrvPrc);
        mBill.taxRate = TypedRate(txtPpnPrc);
        ShowTotals();
    } catch (const std::exception&) {
    }
}

void frmPos::RateBox_Enter(QLineEdit* box, bool rewritePlain) {
    const rt::Exact v = rt::Exact::val(box->text().toStdString());
    if (v >= rt::Exact::fromInt(1)) box->setText(QString::fromStdString((v / rt::Exact::fromInt(100)).text()));
    else if (rewritePlain) box->setText(QString::fromStdString(v.text()));
    RecalcNota();
}
