#pragma once
// Commands of the sale screen that act on a whole bill or on all data at
// once: void, renumber, return note, reset of the numbering and the two
// deletes. Each *_Click routine takes the bill's values it needs, asks its
// questions and the administrator password, does its statements on the
// shared connection in one transaction (whole or not at all; a failure is
// said and nothing is changed), logs what it changed and answers what the
// sale screen must do next.
#include <optional>
#include <string>

namespace BillCommands {

// The statements alone, each one transaction on the shared connection;
// they raise on failure after the rollback.
enum class VoidResult { Voided, Paid };
// A paid bill is left as it is; otherwise it becomes 'CANCELED' and paid and
// its table is freed.
VoidResult VoidBill(const std::string& number);
enum class RenumberResult { Renumbered, Exists };
// Moves the bill with its lines, booking, table and payment rows to the new
// number; refused when a bill has that number already.
RenumberResult RenumberBill(const std::string& oldNumber, const std::string& newNumber);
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
bool mnBatalNota_Click(const std::string& mNo);
// The new number (the number box takes it), or none when nothing changed.
std::optional<std::string> mnChangeBillNo_Click(const std::string& numberBox);
// The bill to return against, or none when there is no such bill.
std::optional<ReturnNote> mnNotaRetur_Click();
// True when the numbering was reset (the number box is cleared).
bool mnResetNota_Click();
bool mnDelTrans_Click();
bool mnDelStock_Click();

}  // namespace BillCommands
