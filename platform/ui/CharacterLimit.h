#pragma once
// A text box that takes no more characters than a text column holds,
// counted as the database counts them: one for each code point, an emoji
// one as a plain letter (QLineEdit's own maxLength counts UTF-16 units, two
// for an emoji). A text typed, pasted or set that would pass the limit loses
// the tail of what came in; what stood in the box stays. The cut falls only
// between characters as a person sees them (never between a letter and its
// accent) and never inside a surrogate pair, so that the box never holds
// half a character; as many characters as fit are kept.
//
//     ui::LimitCharacters(txtCustomer, 50);   // 49 letters + an emoji fit
#include <QString>

class QLineEdit;

namespace ui {

// The characters of a text as a text column counts them (code points).
int Characters(const QString& text);

// The box takes no more than `limit` characters; 0 takes away the limit.
// The limit is the box's validator (a text box has no other).
void LimitCharacters(QLineEdit* box, int limit);
// The box's limit; 0 when it has none.
int CharacterLimit(const QLineEdit* box);

// The text a box that held `had` got, with what came in (up to `end`, the
// cursor after it) cut back, at a boundary between characters, until the
// whole holds no more than `limit` characters; `end` moves with the cut.
// Where even what stood in the box passes the limit, the text is cut at
// its own end.
QString CutToCharacters(const QString& had, const QString& text, int limit, int& end);

}  // namespace ui
