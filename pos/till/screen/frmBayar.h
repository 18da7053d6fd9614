#pragma once
// The amount the customer hands over for a cash payment. Enter with an
// amount closes it with that amount; Esc closes it with none.
#include <string>

#include "pos/till/screen/TillDialog.h"

class frmBayar : public TillDialog {
    Q_OBJECT
public:
    explicit frmBayar(QWidget* parent = nullptr);
    // The amount as currency text; empty when cancelled.
    const std::string& Result() const { return result_; }
    static std::string Ask();

private:
    QLineEdit* MaskEdBox1 = nullptr;
    void MaskEdBox1_Enter();
    void Cancel();
    std::string result_;
};
