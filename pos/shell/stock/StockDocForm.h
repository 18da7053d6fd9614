#pragma once
// The twin stock documents: a receipt (frmItemIN) or an issue (frmItemOUT)
// of items outside sales. A document is a number, a date and lines of item
// code, name and quantity; saving stores the lines and moves the stock in one
// transaction. A stored document opens again read-only.
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <string>

#include "platform/ui/SkinnedDialog.h"

class StockDocForm : public ui::SkinnedDialog {
    Q_OBJECT
public:
    // Starts a new document and shows it modally.
    void Tambah();
    // Shows a stored document read-only, modally.
    void Display(const std::string& number);

    // What Tambah and Display do before the window is shown.
    void NewDocument();
    void LoadDocument(const std::string& number);
    // Stores the document and closes the window; a failure is shown and the
    // window stays open with what was typed. Answers whether it was stored.
    bool Save();

protected:
    StockDocForm(bool receipt, QWidget* parent);

private:
    void dg_CellChanged(int row, int column);
    void ShowInfo();

    const bool receipt_;
    QLineEdit* txtNo = nullptr;
    QDateTimeEdit* txtTanggal = nullptr;
    QTableWidget* dg = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdSave = nullptr;
    bool filling_ = false;
    std::map<int, std::string> dataOf_;  // the accepted code of each row
};
