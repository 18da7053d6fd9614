#pragma once
// Commands of the sale screen that act on a whole bill or on all data at
// once: void, renumber, return note, reset of the numbering and the two
// deletes. Each *_Click routine takes the bill's values it needs, asks its
// questions and the administrator password, does its statements on the
// shared connection in one transaction (whole or not at all; a failure is
// said and nothing is changed), logs what it changed and answers what the
// sale screen must do next. A command on the bill of the sale screen first
// checks that the stored bill is still what the screen loaded; when another
// till changed it, nothing is written and BillStamp::BillChanged reaches
// the sale screen, which says so and reloads the bill.
#include <optional>
#include <string>

#include "pos/till/store/BillStamp.h"

namespace BillCommands {

// The statements alone, each one transaction on the shared connection;
// they raise on failure after the rollback.
enum class VoidResult { Voided, Paid, Cancelled };
// A paid or cancelled bill is left as it is; otherwise it becomes 'CANCELED'
// and paid and its table is freed. A bill the screen never stored (loaded
// holds no bill) has nothing to void: no row is written, whatever another
// till stored under its number meanwhile.
VoidResult VoidBill(const std::string& number, const BillStamp::Stamp& loaded);
enum class RenumberResult { Renumbered, Exists };
// Moves the bill with its lines, booking, table and payment rows to the new
// number; refused when a bill has that number already. stamp: what the
// screen loaded of the bill; after the renumbering, the bill as it is stored
// under the new number.
RenumberResult RenumberBill(const std::string& oldNumber, const std::string& newNumber, BillStamp::Stamp& stamp);
// False (nothing changed) while [Invoice] holds a bill.
bool ResetNumbering();
void DeleteAllTransactions();
void DeleteAllStock();

// The return note's bill: its number and [Discount] as text.
struct ReturnNote {
    std::string number;
    std::string discount;
};

// F8: the bill mNo voided. True when the sale screen opens a new bill.
bool mnBatalNota_Click(const std::string& mNo, const BillStamp::Stamp& loaded);
// The new number (the number box takes it), or none when nothing changed;
// stamp as for RenumberBill.
std::optional<std::string> mnChangeBillNo_Click(const std::string& numberBox, BillStamp::Stamp& stamp);
// The bill to return against, or none when there is no such bill.
std::optional<ReturnNote> mnNotaRetur_Click();
// True when the numbering was reset (the number box is cleared).
bool mnResetNota_Click();
bool mnDelTrans_Click();
bool mnDelStock_Click();

}  // namespace BillCommands
