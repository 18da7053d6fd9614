#pragma once
// The numbers and texts typed into the back office's boxes and read from its
// spreadsheets: numbers read by the till's one reader of typed numbers (a
// rate by till::TypedPercent, an amount that an amount column holds exactly
// by till::TypedStoredAmount); texts no longer than their column and without
// control characters. A box whose text is refused says why, takes the focus
// and keeps the text.
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/TypedNumber.h"

class QLineEdit;

namespace NumberBox {

// The refusal of a box left empty where 0 must be typed.
std::string EmptyRefusal(const std::string& what);

// Why a text cannot be stored in a text column of `width` characters (0: no
// limit), `what` naming the box or the cell; "" when it can. A control
// character (C0 or DEL: a NUL byte or a tab pasted from elsewhere) would cut
// the text where other programs read it (a spreadsheet, a C routine) or
// make two texts that look the same.
std::string TextRefusal(const std::string& text, const std::string& what, long width = 0);

// Tells the person why the box's text is not taken; the box takes the focus
// with its text selected.
void Refuse(QLineEdit* box, const std::string& why);

// The value typed in the box, or nothing after Refuse: when the reader
// refused it, or when the box is empty and `emptyRefusal` is given (an empty
// box is 0 otherwise).
template <class T>
std::optional<T> Take(QLineEdit* box, const till::Typed<T>& typed, const std::string& emptyRefusal = {}) {
    std::string why = typed.refusal;
    if (why.empty() && typed.empty) why = emptyRefusal;
    if (why.empty()) return typed.value;
    Refuse(box, why);
    return std::nullopt;
}

// The box's text, or nothing after Refuse when TextRefusal refuses it.
std::optional<std::string> TakeText(QLineEdit* box, const std::string& what, long width = 0);

}  // namespace NumberBox
