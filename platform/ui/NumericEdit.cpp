/*
 * Restricts typing with a pattern and converts between the text and a double through the runtime's
 * Val and CStr.
 */
#include "platform/ui/NumericEdit.h"

#include <QRegularExpressionValidator>

#include "platform/runtime/Conversions.h"

namespace ui {

NumericEdit::NumericEdit(QWidget* parent, const char* name) : QLineEdit(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every part is optional, so "-" or "." alone passes too and reaches Value.
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"(-?[0-9]*\.?[0-9]*)"), this));
}

double NumericEdit::Value() const { return rt::Val(text().toStdString()); }

void NumericEdit::SetValue(double value) { setText(QString::fromStdString(rt::CStr(rt::Variant(value)))); }

}  // namespace ui
