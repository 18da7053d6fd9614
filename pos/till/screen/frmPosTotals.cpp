// The bill totals under the item grid, and the rate boxes beside them.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/shell/common/modString.h"
#include "pos/till/screen/frmPos.h"

void frmPos::RecalcNota() {
    try {
        rt::Currency subTotal, qty;
        for (int r = 1; r < GridRows; ++r) {
            if (grdItems->TextMatrix(r, colKode).isEmpty()) break;
            subTotal += modNumeric::TextToCurrency(rt::Trim(grdItems->TextMatrix(r, colJumlah).toStdString()));
            qty += modNumeric::TextToCurrency(grdItems->TextMatrix(r, colQty).toStdString());
        }
        SetAmount(txtSubTotal, subTotal.toDouble());
        const till::NotaTotals t =
            till::CalcTotals(rt::Currency::fromDouble(Amount(txtSubTotal)),
                             modNumeric::TextToCurrency(txtDiscPrc->text().toStdString()),
                             rt::Val(txtSrvPrc->text().toStdString()), rt::Val(txtPpnPrc->text().toStdString()));
        SetAmount(txtDiscAmount, t.discount.toDouble());
        SetAmount(txtSrvAmount, t.service.toDouble());
        SetAmount(txtPpnAmount, t.tax.toDouble());
        SetAmount(txtTotal, t.total.toDouble());
        txtDisplay->setText(QString::fromStdString(modString::PadLeft(rt::Variant(t.total), 15)));
        SetAmount(txtTtlQty, qty.toDouble());
        mSrvAmount = Amount(txtSrvAmount);
        mPpnAmount = Amount(txtPpnAmount);
    } catch (const std::exception&) {
    }
}

void frmPos::RateBox_Enter(QLineEdit* box, bool rewritePlain) {
    const double v = rt::Val(box->text().toStdString());
    if (v >= 1) box->setText(QString::fromStdString(rt::CStr(rt::Variant(v / 100))));
    else if (rewritePlain) box->setText(QString::fromStdString(rt::CStr(rt::Variant(v))));
    RecalcNota();
}
