#pragma once
// The masked edit box: an edit box whose text follows a mask written as the
// original control writes it: "#" a digit, "9" a digit or blank, "?" a
// letter, "A" a letter or digit, "&" and "C" any character, "\" makes the
// next character a literal; every other character is a literal shown as it
// is ("##/##/####" for a date). Places not yet typed show the prompt "_".
// Without a mask it is a plain edit box. Text() is the text with the
// literals (places not typed as blanks, the empty text when nothing was
// typed); ClipText() is what was typed, without literals and blanks.
#include <QLineEdit>

namespace ui {

class MaskedEdit : public QLineEdit {
public:
    MaskedEdit(QWidget* parent, const char* name, const QString& mask = {});

    void SetMask(const QString& mask);
    const QString& Mask() const { return mask_; }
    QString Text() const;
    QString ClipText() const;

    // The Qt input mask for a mask of the original control.
    static QString QtMask(const QString& mask);

private:
    QString mask_;
};

}  // namespace ui
