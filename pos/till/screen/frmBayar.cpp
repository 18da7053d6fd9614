#include "pos/till/screen/frmBayar.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modGlobal.h"

frmBayar::frmBayar(QWidget* parent) : TillDialog("frmBayar", "Pembayaran", "Pembayaran Tunai", gSkinBack2, parent) {
    MaskEdBox1 = Row("Pembayaran Tunai:", "MaskEdBox1", 90, 200);
    MakeAmountBox(MaskEdBox1);
    connect(MaskEdBox1, &QLineEdit::returnPressed, this, &frmBayar::MaskEdBox1_Enter);
    keys_ = ui::KeyMap{{Qt::Key_Escape, [this] { Cancel(); }}};
}

void frmBayar::MaskEdBox1_Enter() {
    const std::string text = rt::Trim(MaskEdBox1->text().toStdString());
    if (text.empty()) return;
    // Every digit typed; an amount that is no amount or that the payment
    // cannot store is refused and the box stays.
    const std::optional<rt::Currency> tendered = TakeStoredAmount(text);
    if (!tendered) {
        MaskEdBox1->selectAll();
        return;
    }
    result_ = rt::CStr(rt::Variant(*tendered));
    Close();
}

void frmBayar::Cancel() {
    result_.clear();
    Close();
}

std::string frmBayar::Ask() {
    frmBayar f;
    f.exec();
    return f.Result();
}
