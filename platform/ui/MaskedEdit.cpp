#include "platform/ui/MaskedEdit.h"

namespace ui {

QString MaskedEdit::QtMask(const QString& mask) {
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '#': out += '0'; break;  // the box accepts a partly typed text; its user checks it
        case '9': out += '0'; break;
        case '?': out += 'a'; break;
        case 'A': out += 'n'; break;
        case '&':
        case 'C': out += 'x'; break;
        case '\\':
            if (i + 1 < mask.size()) out += QString("\\") + mask[++i];
            break;
        default:
            // Characters that Qt reads as mask letters stay literals.
            if (QString("09aAnNxXdDhHbB#><!{}[]").contains(c)) out += '\\';
            out += c;
        }
    }
    return out.isEmpty() ? out : out + ";_";
}

MaskedEdit::MaskedEdit(QWidget* parent, const char* name, const QString& mask) : QLineEdit(parent) {
    setObjectName(name);
    SetMask(mask);
}

void MaskedEdit::SetMask(const QString& mask) {
    mask_ = mask;
    setInputMask(QtMask(mask));
}

QString MaskedEdit::Text() const {
    if (mask_.isEmpty()) return text();
    return ClipText().isEmpty() ? QString() : text();
}

QString MaskedEdit::ClipText() const {
    if (mask_.isEmpty()) return text();
    const QString shown = displayText();
    QString out;
    int pos = 0;
    for (int i = 0; i < mask_.size() && pos < shown.size(); ++i, ++pos) {
        const QChar m = mask_[i];
        if (m == '\\') {
            ++i;
            continue;  // a literal
        }
        // A place not typed yet shows the prompt (or a blank while the box has no focus).
        if (QString("#9?A&C").contains(m) && shown[pos] != '_' && shown[pos] != ' ') out += shown[pos];
    }
    return out;
}

}  // namespace ui
