#pragma once
// The change to give, in figures and in Indonesian words.
#include <QLabel>
#include <QPushButton>

#include "platform/runtime/Currency.h"
#include "pos/till/screen/TillDialog.h"

class frmKembali : public TillDialog {
    Q_OBJECT
public:
    explicit frmKembali(QWidget* parent = nullptr);
    // Fills the window with the change and shows it modally.
    void Display(rt::Currency nAmount);
    // The texts Display shows: "#,##0" and the words followed by " Rupiah".
    static QString AmountText(rt::Currency nAmount);
    static QString WordsText(rt::Currency nAmount);

private:
    QLabel* lblAmount = nullptr;
    QLabel* lblTerbilang = nullptr;
    QPushButton* cmdClose = nullptr;
};
