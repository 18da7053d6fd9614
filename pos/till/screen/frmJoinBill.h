#pragma once
// "Join Bill": the cashier lists unpaid bills (the first is the master) and
// joins them into one new bill, which the sale screen then opens.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/BillStamp.h"

class frmJoinBill : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmJoinBill(QWidget* parent = nullptr);

    void LoadBills();
    void cmdAdd_Click();
    bool Valid();
    void ProsesJoin();
    // The number of the bill the join made ("" before a join).
    std::string Joined() const { return joinedBill_ ? joinedBill_->number : std::string(); }
    // The bill the join made as its transaction read it (none before a
    // join): the sale screen shows it when the window closes.
    const std::optional<BillJoin::Joined>& JoinedBill() const { return joinedBill_; }
    std::vector<std::string> Bills() const;
    // The listed bills as they were stored when they were added to the list.
    std::vector<BillStamp::Stamp> Listed() const;

    QLineEdit* txtNoBill = nullptr;
    QComboBox* cbDaftarBill = nullptr;
    QListWidget* lstBill = nullptr;
    std::array<QPushButton*, 3> cmdButtons{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each listed bill keeps its stamp with it (taken when it was added).
    void Stamp(QListWidgetItem* item);
    std::optional<BillJoin::Joined> joinedBill_;
    ui::KeyMap keys_;
};
