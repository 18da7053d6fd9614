#pragma once
// The stock receipt document.
#include "pos/shell/stock/StockDocForm.h"

class frmItemIN : public StockDocForm {
public:
    explicit frmItemIN(QWidget* parent = nullptr) : StockDocForm(true, parent) {}
};
