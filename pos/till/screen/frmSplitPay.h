#pragma once
// A payment in several ways: the cashier adds one way after another (cash,
// card, debit card, on account, voucher, giro, compliment, discount,
// rounding, others) with its amount until nothing remains, and saves. The
// amounts add up in fixed-point currency, so 0.1 and 0.2 pay 0.3 exactly.
// The ways come back in memory; a card way holds its number masked.
#include <QLabel>
#include <QTableWidget>
#include <optional>
#include <string>

#include "pos/till/bill/PayWays.h"
#include "pos/till/screen/TillDialog.h"

class frmSplitPay : public TillDialog {
    Q_OBJECT
public:
    explicit frmSplitPay(QWidget* parent = nullptr);
    // Starts the dialog for a bill total (and the bill's customer, offered by
    // the on-account way) and shows it modally; the ways when saved.
    std::optional<PayWays> Display(rt::Currency nJumlah, const std::string& customer = "");
    // Display's first half: the dialog emptied for a new bill total.
    void Start(rt::Currency nJumlah, const std::string& customer = "");

    // One way added with its amount and details (what each way button does
    // after its own dialog).
    void AddWay(const std::string& way, rt::Currency amount, const std::string& d1 = "", const std::string& d2 = "",
                const std::string& d3 = "", const std::string& d4 = "");
    // The way buttons.
    void AddCash() { AskAmountFor("CASH"); }
    void AddCard();
    void AddOnAccount();
    void AddVoucher();
    void AddGiro();

    void RecalcSisa();
    bool CheckSisa();
    void cmdSimpan_Click();
    void cmdKeluar_Click();

    rt::Currency Sisa() const { return mSisa; }
    const PayWays& Ways() const { return mWays; }
    const std::optional<PayWays>& Result() const { return result_; }

private:
    void AskAmountFor(const std::string& way, const std::string& d1 = "", const std::string& d2 = "",
                      const std::string& d3 = "", const std::string& d4 = "");
    void ShowTotals();
    QLabel* lblJumlahNota = nullptr;
    QLabel* lblTotal = nullptr;
    QTableWidget* dgItems = nullptr;
    rt::Currency mJumlah;
    rt::Currency mSisa;
    PayWays mWays;
    std::string customer_;
    std::optional<PayWays> result_;
};
