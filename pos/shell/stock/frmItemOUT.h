#pragma once
// The stock issue document.
#include "pos/shell/stock/StockDocForm.h"

class frmItemOUT : public StockDocForm {
public:
    explicit frmItemOUT(QWidget* parent = nullptr) : StockDocForm(false, parent) {}
};
