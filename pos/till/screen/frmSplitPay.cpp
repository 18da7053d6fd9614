/*
 * Gathers ways of paying one bill total until they add up to it exactly. Start empties the state,
 * then the way buttons lead to AddWay, directly for a giro and through AskAmountFor for the
 * others. AddWay is the one place where a row joins both mWays and the grid, and RecalcSisa then
 * works out what remains. Saving copies mWays to result_ once CheckSisa finds nothing left over,
 * and leaving clears result_. Display returns result_ after the modal loop ends, so Start must run
 * before each showing.
 */
#include "pos/till/screen/frmSplitPay.h"

#include <QHeaderView>
#include <functional>

#include "core/receivables/Payments.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmCreditCard.h"
#include "pos/till/screen/frmGiro.h"
#include "pos/till/screen/frmOnAccount.h"

namespace {
// Text for the labels and the grid only; sums are made on the Currency values and never read back
// from it.
std::string Shown(rt::Currency c) { return rt::Format(rt::Variant(c), "#,##0.##"); }
}  // namespace

// Both amount labels are created empty and get their text from ShowTotals, which first runs in
// Start.
frmSplitPay::frmSplitPay(QWidget* parent)
    : TillDialog("frmSplitPay", "SplitPay", "Pembayaran dengan banyak cara (SplitPay)", gSkinBack4, parent) {
    const int w = width();
    ui::Label(picMainSkin,
              "Isi jenis pembayaran yang ingin disertakan dalam nota ini, dengan cara menekan tombol yang tersedia "
              "dibawah ini:",
              QRect(20, 36, w - 40, 36));
    lblJumlahNota = ui::Label(picMainSkin, "", QRect(20, 74, w - 40, 22), "lblJumlahNota");
    struct WayButton {
        const char* name;
        const char* caption;
        std::function<void()> add;
    };
    // The text given to AskAmountFor, such as "DEBITCARD", becomes the way's name in mWays and in
    // the grid. The loop below runs to a fixed 10, so a row added or removed here needs that bound
    // changed too.
    const WayButton buttons[] = {
        {"cmdCash", "Cash", [this] { AddCash(); }},
        {"cmdCC", "CreditCard", [this] { AddCard(); }},
        {"cmdDebit", "DebitCard", [this] { AskAmountFor("DEBITCARD"); }},
        {"cmdOnAccount", "OnAccount", [this] { AddOnAccount(); }},
        {"cmbVoucher", "Voucher", [this] { AddVoucher(); }},
        {"cmdGiro", "Giro", [this] { AddGiro(); }},
        {"cmdCompliment", "Compliment", [this] { AskAmountFor("COMPLIMENT"); }},
        {"cmdDisc", "Discount", [this] { AskAmountFor("DISCOUNT"); }},
        {"cmdBulat", "Pembulatan", [this] { AskAmountFor("PEMBULATAN"); }},
        {"cmdEtc", "Etc", [this] { AskAmountFor("OTHERS"); }},
    };
    // Five buttons and four gaps of 8 share the width inside margins of 20. A width of 600 gives
    // (600 - 40 - 32) / 5 = 105, the fraction dropped.
    const int bw = (w - 40 - 4 * 8) / 5;
    for (int i = 0; i < 10; ++i) {
        auto* b = ui::Button(picMainSkin, buttons[i].name, buttons[i].caption,
                             QRect(20 + (i % 5) * (bw + 8), 100 + (i / 5) * 36, bw, 30), buttons[i].add);
        b->setToolTip("Input pembayaran dengan cash atau tunai");
    }
    dgItems = new QTableWidget(0, 7, picMainSkin);
    dgItems->setObjectName("dgItems");
    dgItems->setHorizontalHeaderLabels({"No", "JenisBayar", "Jumlah", "Detail 1", "Detail 2", "Detail 3", "Detail 4"});
    // The grid is only a picture of mWays. A cell edited in place would not reach the list that is
    // saved.
    dgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgItems->verticalHeader()->hide();
    dgItems->setGeometry(20, 176, w - 40, 190);
    for (int c = 0; c < 7; ++c) dgItems->setColumnWidth(c, c == 0 ? 36 : c < 3 ? 96 : 120);
    lblTotal = ui::Label(picMainSkin, "", QRect(20, 372, w - 40, 24), "lblTotal");
    ui::Button(picMainSkin, "cmdSimpan", "&S i m p a n - F12", QRect(w / 2 - 170, 410, 160, 32),
               [this] { cmdSimpan_Click(); });
    ui::Button(picMainSkin, "cmdKeluar", "&K e l u a r  - F3", QRect(w / 2 + 10, 410, 160, 32),
               [this] { cmdKeluar_Click(); });
    auto* x = ui::Button(picMainSkin, "cmdClose", "X", QRect(w - 34, 6, 26, 24), [this] { cmdKeluar_Click(); });
    x->setStyleSheet("QPushButton { color: red; font-weight: bold; }");
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdSimpan_Click(); }},
                       {Qt::Key_F3, [this] { cmdKeluar_Click(); }},
                       {Qt::Key_Escape, [this] { cmdKeluar_Click(); }}};
}

// Clearing result_ first means that a dialog closed without saving returns nothing, not the ways
// of the bill before. The list and the grid are emptied together because AddWay numbers its rows
// by the grid's row count. With no ways yet, the remainder comes out as the whole total.
void frmSplitPay::Start(rt::Currency nJumlah, const std::string& customer) {
    result_.reset();
    mJumlah = nJumlah;
    customer_ = customer;
    mWays.clear();
    dgItems->setRowCount(0);
    RecalcSisa();
}

// An empty optional means not saved. A bill total of 0 can be saved with no way added, and then
// the optional holds an empty list, so callers must test the optional and not the list's size.
std::optional<PayWays> frmSplitPay::Display(rt::Currency nJumlah, const std::string& customer) {
    Start(nJumlah, customer);
    exec();
    return result_;
}

// Adds up the ways itself but shows mSisa as it stands, so mSisa must be current before the call;
// RecalcSisa sees to that.
void frmSplitPay::ShowTotals() {
    lblJumlahNota->setText(QString::fromStdString("Jumlah Nota Rp. : " + Shown(mJumlah)));
    rt::Currency sum;
    for (const PayWay& w : mWays) sum += w.amount;
    lblTotal->setText(QString::fromStdString("Sisa Rp. " + Shown(mSisa) + " Jumlah Rp. : " + Shown(sum)));
}

// Works from the whole list each time instead of subtracting the newest way. A bill of 100,000
// with ways of 60,000 and 50,000 leaves -10,000, which is shown here and refused only by
// CheckSisa.
void frmSplitPay::RecalcSisa() {
    rt::Currency sum;
    for (const PayWay& w : mWays) sum += w.amount;
    mSisa = mJumlah - sum;
    ShowTotals();
}

bool frmSplitPay::CheckSisa() {
    // raw is the fixed-point number behind the amount, so the comparison with zero is exact and
    // even the smallest remainder blocks saving.
    if (mSisa.raw > 0) {
        win::MsgBox("Masih ada sisa !", win::vbExclamation);
        return false;
    }
    if (mSisa.raw < 0) {
        win::MsgBox("Jumlah sisa bernilai minus, tidak bisa diteruskan.", win::vbExclamation);
        return false;
    }
    return true;
}

void frmSplitPay::AddWay(const std::string& way, rt::Currency amount, const std::string& d1, const std::string& d2,
                         const std::string& d3, const std::string& d4) {
    // The ways' sum and what is left of the bill must stay amounts.
    try {
        // The sum is tried out before anything changes, so a refused amount leaves the list, the
        // grid and the totals as they were.
        rt::Currency sum = amount;
        for (const PayWay& w : mWays) sum += w.amount;
        (void)(mJumlah - sum);
    } catch (const rt::Error& e) {
        // Only an overflow is answered with a message; another error goes on to the caller.
        if (e.Number != rt::errOverflow) throw;
        win::MsgBox("Angka terlalu besar: jumlah pembayaran melebihi batas.", win::vbExclamation);
        return;
    }
    mWays.push_back(PayWay{way, amount, {d1, d2, d3, d4}});
    // Read before the insert, the count is the index of the new row: with two rows present r is 2
    // and the row is numbered 3.
    const int r = dgItems->rowCount();
    dgItems->insertRow(r);
    const std::string cells[] = {std::to_string(r + 1), way, Shown(amount), d1, d2, d3, d4};
    // The table widget takes ownership of the items, so they are not deleted here.
    for (int c = 0; c < 7; ++c) dgItems->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[c])));
    RecalcSisa();
}

// The details pass through untouched. Nothing is added when the prompt is cancelled, when
// TakeStoredAmount gives no amount, or when PaysSomething turns the amount down.
void frmSplitPay::AskAmountFor(const std::string& way, const std::string& d1, const std::string& d2,
                               const std::string& d3, const std::string& d4) {
    const win::InputBoxResult answer = win::InputBoxEx("Jumlah Rp.", "", "0");
    if (answer.cancelled) return;
    const std::optional<rt::Currency> amount = TakeStoredAmount(answer.text);
    if (amount && PaysSomething(*amount)) AddWay(way, *amount, d1, d2, d3, d4);
}

// The masked copy must be made before card is cleared, and card is cleared before the amount
// prompt, which can stay open for long. Only the masked number reaches the list and the grid.
void frmSplitPay::AddCard() {
    CardDetails card = frmCreditCard::Ask();
    if (card.empty()) return;
    const std::string masked = MaskCardNumber(card.number);
    const CardDetails kept{card.type, card.name, masked, card.expiry};
    card.Clear();
    AskAmountFor("CREDITCARD", kept.type, kept.name, kept.number, kept.expiry);
}

// The dialog is given the bill's customer and what remains now, but the amount is still asked for
// afterwards. The chosen code becomes detail 1.
void frmSplitPay::AddOnAccount() {
    frmOnAccount dialog;
    const std::string code = dialog.Display(customer_, mSisa);
    if (code.empty()) return;
    AskAmountFor("ONACCOUNT", code);
}

void frmSplitPay::AddVoucher() {
    std::string number = win::InputBox("Masukkan nomor voucher: ");
    // An empty answer does not end the command: it goes on as voucher "999" to the same check and
    // the amount prompt.
    if (number.empty()) number = "999";
    // The number goes into the payment row and onto the receipt.
    const std::string why = NumberBox::TextRefusal(number, "Nomor voucher",
                                                   NumberBox::ColumnWidth(tol::Payments::Def(), "Credit Card Number"));
    if (!why.empty()) {
        NumberBox::Refuse(nullptr, why);
        return;
    }
    AskAmountFor("VOUCHER", number);
}

// The giro dialog brings its own amount, so AskAmountFor is passed by; the overflow test in AddWay
// still applies. Detail 4 stays empty.
void frmSplitPay::AddGiro() {
    const std::optional<GiroDetails> giro = frmGiro::Ask();
    if (!giro) return;
    AddWay("GIRO", giro->amount, giro->number, giro->bank, giro->dueDate);
}

// A refused save leaves the dialog open with its ways, so the cashier can go on adding to them.
void frmSplitPay::cmdSimpan_Click() {
    if (!CheckSisa()) return;
    result_ = mWays;
    Close();
}

// Only the result is dropped; mWays keeps its rows until the next Start.
void frmSplitPay::cmdKeluar_Click() {
    result_.reset();
    Close();
}
