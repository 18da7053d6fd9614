#pragma once
// "Join Bill": the cashier lists unpaid bills (the first is the master) and
// joins them into one new bill, which the sale screen then opens.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmJoinBill : public ui::SkinnedDialog {
    Q_OBJECT
public:
    // openBill: how the sale screen opens the joined bill (EditNota).
    explicit frmJoinBill(std::function<void(const std::string&)> openBill, QWidget* parent = nullptr);

    void LoadBills();
    void cmdAdd_Click();
    bool Valid();
    void ProsesJoin();
    std::vector<std::string> Bills() const;

    QLineEdit* txtNoBill = nullptr;
    QComboBox* cbDaftarBill = nullptr;
    QListWidget* lstBill = nullptr;
    std::array<QPushButton*, 3> cmdButtons{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(const std::string&)> openBill_;
    ui::KeyMap keys_;
};
