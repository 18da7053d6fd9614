#pragma once
// "Add/Edit Split Bill": one new bill of a split, its number and its lines
// picked from the saved lines of the bill being split. Changes reach the
// split only when saved; "Batal" leaves the bill as it was. A number cell
// reads what was typed as it is left, by the sale grid's rules.
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>

#include "platform/runtime/Array2D.h"
#include "platform/ui/ArrayGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/till/store/BillSplit.h"

class frmSplitBillAed : public ui::SkinnedDialog {
    Q_OBJECT
public:
    // billNumber: the bill being split (its saved lines fill the drop-down).
    // bill: the new bill edited; proposed: the number offered to a new one.
    frmSplitBillAed(const std::string& billNumber, BillSplit::NewBill bill, QWidget* parent = nullptr);

    void BindItems();
    // Writes the grid into the bill; false (a message said why) when refused.
    bool Simpan();
    bool Saved() const { return saved_; }
    const BillSplit::NewBill& Bill() const { return bill_; }

    QLineEdit* txtBill = nullptr;
    ui::ArrayGrid* dgItems = nullptr;
    std::array<QPushButton*, 5> cmdButtons{};
    std::shared_ptr<rt::Array2D> items;

private:
    std::string billNumber_;
    BillSplit::NewBill bill_;
    std::vector<QStringList> dropRows_;
    bool saved_ = false;
    bool telling_ = false;  // a number cell's refusal is being told
    bool refused_ = false;  // a number cell was refused
};
