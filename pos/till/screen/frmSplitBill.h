#pragma once
// "Split Bill": the cashier composes new bills, each with a part of the
// items of the bill on the sale screen (frmSplitBillAed), and processes
// them when every item's quantities add up.
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/till/store/BillSplit.h"

class frmSplitBill : public ui::SkinnedDialog {
    Q_OBJECT
public:
    // source: the bill on the sale screen; rows: its item grid (code, quantity).
    frmSplitBill(BillSplit::Source source, std::vector<BillSplit::BillRow> rows, QWidget* parent = nullptr);

    void RefreshList();
    void cmdTambah_Click();
    void cmdUbah_Click();
    void cmdHapus_Click();
    // True when the new bills were written and the bill split cancelled.
    bool ProsesSplit();
    bool Processed() const { return processed_; }

    std::vector<BillSplit::NewBill>& Bills() { return bills_; }
    const BillSplit::Source& Source() const { return source_; }

    QListWidget* lstNota = nullptr;
    std::array<QPushButton*, 6> cmdButtons{};

private:
    BillSplit::Source source_;
    std::vector<BillSplit::BillRow> rows_;
    std::vector<BillSplit::NewBill> bills_;  // in the order they were added
    bool processed_ = false;
    BillSplit::NewBill* Selected();
};
