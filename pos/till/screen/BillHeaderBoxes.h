#pragma once
// The text boxes of a bill's header, on the sale screen and in the new-bill
// dialog: each takes no more characters than the columns the bill stores its
// text in hold, so that a text pasted from elsewhere never stops the save.
class QLineEdit;

namespace BillHeaderBoxes {

// The table, the customer and the waiter, as the bill's header row and its
// booking store them.
void FitToColumns(QLineEdit* table, QLineEdit* customer, QLineEdit* waiter);
// The bill's number, as the header row stores it.
void FitNumberToColumn(QLineEdit* number);

}  // namespace BillHeaderBoxes
