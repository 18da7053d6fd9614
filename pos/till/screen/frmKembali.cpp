/*
 * Shows the change to give, as figures and as words, until the cashier closes the window. Display
 * fills both labels from the same amount and then blocks in exec; the two text functions are
 * static, so the texts can be had without a window.
 */
#include "pos/till/screen/frmKembali.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"

frmKembali::frmKembali(QWidget* parent)
    : TillDialog("frmKembali", "Kembalian.", "K e m b a l i a n", gSkinBack2, parent) {
    const int w = width();
    ui::Label(picMainSkin, "Jumlah Kembalian Rp.", QRect(20, 50, 180, 24));
    lblAmount = ui::Label(picMainSkin, "", QRect(200, 50, w - 220, 28), "lblAmount");
    lblAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblAmount->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblAmount->setFont(bold);
    ui::Label(picMainSkin, "Terbilang:", QRect(20, 90, 180, 24));
    lblTerbilang = ui::Label(picMainSkin, "", QRect(20, 115, w - 40, 60), "lblTerbilang");
    lblTerbilang->setAlignment(Qt::AlignCenter);
    cmdClose = ui::Button(picMainSkin, "cmdClose", "&Close", QRect(w / 2 - 60, 190, 120, 30), [this] { Close(); });
    // The default button: Enter closes the window too.
    keys_ = ui::KeyMap{{Qt::Key_Return, [this] { Close(); }},
                       {Qt::Key_Enter, [this] { Close(); }},
                       {Qt::Key_Escape, [this] { Close(); }}};
}

// The format groups thousands and drops decimals: 12500 gives 12,500 with a comma as the
// separator. Its last 0 makes an amount of zero show as 0 and not as an empty text.
QString frmKembali::AmountText(rt::Currency nAmount) {
    return QString::fromStdString(rt::Format(rt::Variant(nAmount), "#,##0"));
}

// Only the words lose the sign: for -5000 they would read as for 5000, while AmountText keeps the
// minus.
QString frmKembali::WordsText(rt::Currency nAmount) {
    // A negative change never reaches here (the tendered amount covers the bill).
    const rt::Currency shown = nAmount.raw < 0 ? -nAmount : nAmount;
    return QString::fromStdString(modEtc::AmountInWords(shown) + " Rupiah");
}

void frmKembali::Display(rt::Currency nAmount) {
    lblAmount->setText(AmountText(nAmount));
    lblTerbilang->setText(WordsText(nAmount));
    exec();
}
