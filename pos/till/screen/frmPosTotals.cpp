// The bill totals under the item grid, and the rate boxes beside them.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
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
        const till::BillTotals t = mBill.Totals();
        SetAmount(txtSubTotal, t.subTotal);
        SetAmount(txtDiscAmount, t.discount);
        SetAmount(txtSrvAmount, t.service);
        SetAmount(txtPpnAmount, t.tax);
        SetAmount(txtTotal, t.total);
        const QString display = QString::fromStdString(modString::PadLeft(rt::Variant(t.total), 15));
        if (txtDisplay->text() != display) txtDisplay->setText(display);
        SetAmount(txtTtlQty, t.qty.toCurrency());
        mSrvAmount = t.service.toDouble();
        mPpnAmount = t.tax.toDouble();
    } catch (const std::exception&) {
    }
}

void frmPos::RateBox_Enter(QLineEdit* box, bool rewritePlain) {
    const rt::Exact v = rt::Exact::val(box->text().toStdString());
    if (v >= rt::Exact::fromInt(1)) box->setText(QString::fromStdString((v / rt::Exact::fromInt(100)).text()));
    else if (rewritePlain) box->setText(QString::fromStdString(v.text()));
    RecalcNota();
}
