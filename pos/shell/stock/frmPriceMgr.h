#pragma once
// The price manager: recomputes the sales price of the items of a category
// (or of all items) by a method, a base price and a rounding rule, lists old
// and new prices with a tick per row, and writes the ticked prices.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <optional>
#include <string>

#include "pos/shell/stock/PriceRules.h"

class frmPriceMgr : public QDialog {
    Q_OBJECT
public:
    explicit frmPriceMgr(QWidget* parent = nullptr);

    void cmdPreview_Click();
    void cmdProses_Click();

private:
    // The value typed: a percent for the percent methods (10 for 10 %), an
    // amount for Nominal, a minus lowering the prices; an empty box is 0.
    // Nothing after the person is told why it is refused.
    std::optional<rt::Exact> Setting();
    void ChooseMethod(int method);
    std::string SelectedCode() const;

    QLabel* Image1 = nullptr;
    QComboBox* cboKategori = nullptr;
    QRadioButton* optMethod[4] = {};
    QLineEdit* txtSetting = nullptr;
    QGroupBox* fraDasar = nullptr;
    QRadioButton* optBeli = nullptr;
    QRadioButton* optJual = nullptr;
    QComboBox* cboBulat = nullptr;
    QComboBox* cboTingkat = nullptr;
    QTreeWidget* ListView1 = nullptr;
    int method_ = 0;
    // The rule and the category of the list on show: what Proses writes.
    struct Listed {
        PriceRules::Rule rule;
        std::string category;
    };
    std::optional<Listed> listed_;
};
