#pragma once
// The text boxes of a bill's header, on the sale screen and in the new-bill
// dialog: each takes no more characters than the columns the bill stores its
// text in hold, so that a text pasted from elsewhere never stops the save,
// and a text the bill cannot store (a control character: a tab, an escape
// that a receipt printer would take as a command) is refused, naming its box,
// before anything is stored.
class QLineEdit;

namespace BillHeaderBoxes {

// The boxes of a header; the sale screen's has the bill's number too.
struct Boxes {
    QLineEdit* table;
    QLineEdit* customer;
    QLineEdit* waiter;
    QLineEdit* number = nullptr;
};

// The table, the customer and the waiter, as the bill's header row and its
// booking store them; the bill's number, as the header row stores it.
void FitToColumns(const Boxes& boxes);
// True when each box open to typing (only the box `only`, when given)
// holds a text the bill can store; otherwise the first that does not says
// why, naming its box, takes the focus and keeps its text.
bool TextsTaken(const Boxes& boxes, const QLineEdit* only = nullptr);

// The guests of the bill's booking, as a whole number of 0 or more that its
// column holds ("1,000" is a thousand; the box then shows it plainly); an
// empty box books one guest. Anything else is refused in one box, which takes
// the focus and keeps its text. A box closed to typing is taken as it shows.
bool GuestsTaken(QLineEdit* box);

}  // namespace BillHeaderBoxes
