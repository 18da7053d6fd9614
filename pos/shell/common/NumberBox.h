#pragma once
// The numbers and texts typed into the back office's boxes and read from its
// spreadsheets: numbers read by the till's one reader of typed numbers (a
// rate by till::TypedPercent, an amount that an amount column holds exactly
// by till::TypedStoredAmount); texts no longer than their column and without
// control characters (a text box, the back office's or the till's, takes no
// more than its column holds). A box whose text is refused says why, takes the focus
// and keeps the text. A box that shows a stored rate gives that rate back
// while its text is unchanged: what was stored is never read again as if it
// had been typed.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/TypedNumber.h"

class QLineEdit;
namespace rt {
class Variant;
}
namespace tol {
struct TableDef;
}

namespace NumberBox {

// The refusal of a box left empty where 0 must be typed.
std::string EmptyRefusal(const std::string& what);

// Why a text cannot be stored in a text column of `width` characters (0: no
// limit), `what` naming the box or the cell; "" when it can. A control
// character (rt::IsControlCharacter: C0, DEL or C1, a NUL byte, a tab or a
// CSI pasted from elsewhere) would cut the text where other programs read
// it (a spreadsheet, a C routine), make two texts that look the same, or
// reach a printer as a command.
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

// The characters the class's text column holds; 0 when the class lacks the
// column or the column has no limit.
int ColumnWidth(const tol::TableDef& def, const char* column);
// A text box of a form and the column of its class it is stored in, with
// the name the form gives it ("Keterangan").
struct TextColumn {
    QLineEdit* box;
    const char* what;
    const char* column;
};
// Each box takes no more characters than its column holds (the width the
// class declares; a box whose column the class lacks stays as it is),
// counted as the column counts them and cut only between characters
// (ui::LimitCharacters). A box stored in columns of several classes, fitted
// to each, takes no more than the narrowest holds.
void FitToColumns(const tol::TableDef& def, const std::vector<TextColumn>& texts);
// True when every box's text can be stored; otherwise the first one that
// cannot (a control character, a text longer than its column) says why,
// naming the box, and takes the focus (TakeText).
bool TextsTaken(const tol::TableDef& def, const std::vector<TextColumn>& texts);

// A stored rate (1 or less a fraction, above 1 a percent, as rows and
// settings files keep it) as a rate box shows it and a sheet's DISC% holds
// it: the percent from 1 % up ("10" for a stored 0.1 or 10, "100" for a
// stored 1), the fraction below 1 % ("0.005"), so that the typed reading of
// the text is the same rate again. A value below 0 or past 100 % is written
// as it is stored: read again, it is refused.
std::string RateText(const rt::Variant& stored);
// The same for a rate held as an exact number (a bill's rate, a fraction,
// is shown so as well).
std::string ExactRateText(rt::Exact stored);

// Shows a stored rate in its box (as RateText) and keeps it with the box;
// ForgetRate drops it (the box holds no stored rate any more).
void ShowRate(QLineEdit* box, const rt::Variant& stored);
void ForgetRate(QLineEdit* box);

// The rate of a box as it is to be stored, or nothing after Refuse: the
// stored value ShowRate put there, as it was, while the box still shows its
// text (refused below 0 or past 100 %, as the till refuses it); else the
// text read by till::TypedPercent, the fraction.
std::optional<rt::Exact> TakeRate(QLineEdit* box, const std::string& what, const std::string& emptyRefusal = {});

}  // namespace NumberBox
