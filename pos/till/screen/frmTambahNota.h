#pragma once
// The new-bill dialog: table, customer, waiter and number of guests, each of
// the first three with its pick list (F2, F3, F4). F5 accepts, Esc cancels.
// The answer stays in memory for the sale screen to read after the dialog
// has closed.
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "platform/runtime/Variant.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class c_Lov;

class frmTambahNota : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmTambahNota(QWidget* parent = nullptr);
    ~frmTambahNota() override;

    bool Accepted() const { return accepted_; }
    std::string TableCode() const;
    std::string CustomerCode() const;
    std::string Waiter() const;
    std::string TotalPerson() const;

    // Checks the fields in order; a missing one, or a text the bill cannot
    // store, is said and gets the focus.
    bool CheckInput();
    void cmdSave_Click();
    void cmdExit_Click();
    // Opens the pick list of table (0), customer (1) or waiter (2).
    void cmdLov_Click(int index);
    // A row chosen from a pick list, by column name, for its box.
    void TakeChoice(QLineEdit* box, const std::string& meja, const rt::Variant& status, const std::string& kode,
                    const std::string& nama);

    // The statements of the three pick lists.
    static const char* const LovSql[3];

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* txtTableCode = nullptr;
    QLineEdit* txtCustomer = nullptr;
    QLineEdit* txtWaiter = nullptr;
    QLineEdit* txtTotalPerson = nullptr;
    QPushButton* cmdLov[3] = {};
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSave = nullptr;
    std::unique_ptr<c_Lov> LOV;
    ui::KeyMap keys_;
    bool accepted_ = false;
};
