#pragma once
// Commands of the sale screen that act on a whole bill or on all data at
// once: void, renumber, return note, reset of the numbering and the two
// deletes. Each *_Click routine takes the bill's values it needs, asks its
// questions and the administrator password, does its statements on the
// shared connection in one transaction (store/BillAdmin; whole or not at
// all: a failure is said and nothing is changed), logs what it changed and answers what the
// sale screen must do next. A command on the bill of the sale screen first
// checks that the stored bill is still what the screen loaded; when another
// till changed it, nothing is written and BillStamp::BillChanged reaches
// the sale screen, which says so and reloads the bill.
#include <optional>
#include <string>
#include <utility>

#include "pos/till/store/BillAdmin.h"
#include "pos/till/store/BillFigures.h"

namespace BillCommands {

// The statements alone: store/BillAdmin.
using BillAdmin::DeleteAllStock;
using BillAdmin::DeleteAllTransactions;
using BillAdmin::RenumberBill;
using BillAdmin::RenumberResult;
using BillAdmin::ResetNumbering;
using BillAdmin::SoldTo;
using BillAdmin::VoidBill;
using BillAdmin::VoidResult;

// The return note's bill: its number, the rates it charged, which the note
// charges too, and the customer it was sold to, whom the note starts with.
struct ReturnNote {
    std::string number;
    BillFigures::Rates rates;
    std::string customer;
    // The customer as the note shows it, read with the rest before the bill
    // on the screen is saved: nothing is read after that save's commit.
    // None when the code names no customer, or could not be read.
    std::optional<std::pair<std::string, double>> shown;  // the name and the credit balance
};

// F8: the bill of that number voided. True when the sale screen opens a new
// bill, offered *nextNumber when given (read with the void; "" when it could
// not be).
bool mnBatalNota_Click(const std::string& mNo, const BillStamp::Stamp& loaded, std::string* nextNumber = nullptr);
// The new number (the number box takes it), or none when nothing changed;
// stamp as for RenumberBill. A number the bill cannot be stored under is
// refused, naming the box, before anything is written.
std::optional<std::string> mnChangeBillNo_Click(const std::string& numberBox, BillStamp::Stamp& stamp);
// The bill to return against, or none when there is no such bill.
std::optional<ReturnNote> mnNotaRetur_Click();
// True when the numbering was reset (the number box is cleared).
bool mnResetNota_Click();
bool mnDelTrans_Click();
bool mnDelStock_Click();

}  // namespace BillCommands
