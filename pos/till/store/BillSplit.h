#pragma once
// Splitting the bill on the sale screen into several new bills, each with a
// part of its items, so that the guests of one table can pay separately.
// The check makes sure every item of the bill goes to the new bills whole
// (nothing gained or lost); the processing writes every new bill (header,
// table booking and lines) and only then cancels the bill that was split,
// all in one transaction.
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace BillSplit {

// One line of a new bill as the split dialog composes it.
struct Line {
    std::string item;
    std::string description;
    float quantity = 0;
    std::string unit;
    double price = 0;
    float discount = 0;  // a fraction: 0.1 is ten per cent
    bool taxable = false;
};

struct NewBill {
    std::string number;
    std::vector<Line> lines;
};

// One row of the sale screen's item grid: the code and the quantity.
struct BillRow {
    std::string item;
    float quantity = 0;
};

// The header values of the bill being split, as the sale screen shows them.
struct Source {
    std::string number;
    std::string customer;
    rt::DateTime date;
    float ppnPrc = 0;
    float srvPrc = 0;
    float discPrc = 0;
    std::string waiter;
    std::string roomCode;
    long totalPerson = 0;
};

// Why a split may not be processed; the empty text when it may. The bill's
// rows count up to the first without a code; new bills without lines take
// no part.
std::string Check(const std::vector<BillRow>& bill, const std::vector<NewBill>& bills);

// The check, then every new bill written and the bill split cancelled, in one
// transaction on the shared connection (which the library writes on). Raises
// with the check's text or the failing step; nothing is written then.
void Process(const Source& source, const std::vector<BillRow>& bill, const std::vector<NewBill>& bills);

}  // namespace BillSplit
