#pragma once
// A text box that takes no more characters than a text column holds,
// counted as the database counts them: one for each code point, an emoji
// one as a plain letter (QLineEdit's own maxLength counts UTF-16 units, two
// for an emoji). A text typed, pasted or set that would pass the limit loses
// the tail of what came in, cut only between characters as a person sees
// them (never inside a surrogate pair, never between a letter and its
// accent), so that the box never holds half a character.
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

// The text with what stood before `end` (the end of a text that came in)
// cut back, at a boundary between characters, until the whole holds no
// more than `limit` characters; `end` moves with the cut. Where even the
// text from `end` on passes the limit, the text is cut at its own end.
QString CutToCharacters(const QString& text, int limit, int& end);

}  // namespace ui
