#pragma once
// Splitting the bill on the sale screen into several new bills, each with a
// part of its items, so that the guests of one table can pay separately.
// The check makes sure every item of the bill goes to the new bills whole
// (nothing gained or lost); the processing writes every new bill (header,
// table booking and lines) and only then cancels the bill that was split,
// all in one transaction.
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exact.h"
#include "pos/till/store/BillStamp.h"

namespace BillSplit {

// One line of a new bill as the split dialog composes it: the quantity and
// the rate as the decimals shown, the price exact, as the bill's own lines.
struct Line {
    std::string item;
    std::string description;
    rt::Exact quantity;
    std::string unit;
    rt::Currency price;
    rt::Exact discount;  // a fraction: 0.1 is ten per cent
    bool taxable = false;
};

struct NewBill {
    std::string number;
    std::vector<Line> lines;
};

// One row of the sale screen's item grid: the code and the quantity.
struct BillRow {
    std::string item;
    rt::Exact quantity;
};

// The header values of the bill being split, as the sale screen shows them;
// the rates as the bill model holds them (fractions).
struct Source {
    std::string number;
    std::string customer;
    rt::DateTime date;
    rt::Exact ppnPrc;
    rt::Exact srvPrc;
    rt::Exact discPrc;
    std::string waiter;  // the table booking's waiter (the bills keep the stored bill's cashier)
    std::string roomCode;
    long totalPerson = 0;
    BillStamp::Stamp loaded;  // the bill as the sale screen loaded it
};

// Why a split may not be processed; the empty text when it may. The bill's
// rows count up to the first without a code; new bills without lines take
// no part.
std::string Check(const std::vector<BillRow>& bill, const std::vector<NewBill>& bills);

// The number a new bill is offered: "<bill>-k" for the smallest k from 1
// that no new bill with lines holds (numbers compared as Check compares
// them), so that an entry taken out of the list frees its number.
std::string FreeNumber(const std::string& bill, const std::vector<NewBill>& bills);

// The check, then every new bill written, the bill split cancelled and the
// activity log's entry, in one transaction on the shared connection (which the library writes on). Raises
// with the check's text or the failing step, or BillStamp::BillChanged when
// another till changed the bill since the screen loaded it; nothing is
// written then.
void Process(const Source& source, const std::vector<BillRow>& bill, const std::vector<NewBill>& bills);

}  // namespace BillSplit
