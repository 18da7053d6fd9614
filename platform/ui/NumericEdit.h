#pragma once
// The numeric edit box: takes a number only (digits, one decimal point, a
// leading minus), right-aligned. An empty box is 0.
#include <QLineEdit>

namespace ui {

class NumericEdit : public QLineEdit {
public:
    NumericEdit(QWidget* parent, const char* name);

    double Value() const;
    // Shows the value as plain number text (2.5, 10, 1250000).
    void SetValue(double value);
};

}  // namespace ui
