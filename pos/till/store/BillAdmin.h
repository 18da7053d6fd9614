#pragma once
// The statements behind the sale screen's commands on a whole bill or on all
// data at once: void, renumber, reset of the numbering and the two deletes.
// Each is one transaction on the shared connection (whole or not at all),
// its entry in the activity log included, and raises on failure after the
// rollback. The commands on a bill the screen
// loaded first check that the stored bill is still what the screen loaded
// (BillStamp::BillChanged when another till changed it) and are run again by
// TillRetry when they lose a race with another till.
#include <string>

#include "pos/till/store/BillStamp.h"

namespace BillAdmin {

enum class VoidResult { Voided, Paid, Cancelled };
// A paid or cancelled bill is left as it is; otherwise it becomes 'CANCELED'
// and paid and its table is freed. A bill the screen never stored (loaded
// holds no bill) has nothing to void: no row is written, whatever another
// till stored under its number meanwhile.
// nextNumber (when given) takes the number the next bill is offered, read in
// the same transaction (modNota::ProposeNext).
VoidResult VoidBill(const std::string& number, const BillStamp::Stamp& loaded, std::string* nextNumber = nullptr);
enum class RenumberResult { Renumbered, Exists };
// Moves the bill with its lines, booking, table and payment rows to the new
// number; refused when a bill has that number already. stamp: what the
// screen loaded of the bill; after the renumbering, the bill as it is stored
// under the new number.
RenumberResult RenumberBill(const std::string& oldNumber, const std::string& newNumber, BillStamp::Stamp& stamp);
// The customer a stored bill was sold to; "" when it names none.
std::string SoldTo(const std::string& number);
// False (nothing changed) while [Invoice] holds a bill.
bool ResetNumbering();
void DeleteAllTransactions();
void DeleteAllStock();

}  // namespace BillAdmin
