#pragma once
// What a stored bill's header holds of the money it charges: its rates, the
// bill discount, the service charge, the tax and the total. Every command
// that makes or closes a bill (save, split, join, payment) stores them as the
// bill model works them out from the bill's lines, so that the reports add
// up what each bill charged.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/Bill.h"

namespace BillFigures {

struct Rates {
    rt::Exact discount;  // fractions
    rt::Exact service;
    rt::Exact tax;
};

struct Figures {
    Rates rates;
    rt::Currency discount;
    rt::Currency service;
    rt::Currency tax;
    rt::Currency total;
};

// The figures of lines (their stored amounts) at the rates, worked out by
// the bill model.
Figures Of(const std::vector<till::BillLine>& lines, const Rates& rates);

// The stored lines of the bills listed (a quoted list: 'B1','B2'), in the
// order of their bills and line numbers, as a reopening reads them.
std::vector<till::BillLine> StoredLines(ado::Connection& conn, const std::string& quotedBills);

// The rates a stored bill's header holds.
Rates StoredRates(ado::Connection& conn, const std::string& number);

// The header columns of the figures as an UPDATE's assignments:
// [Inv Amount], Disc_Amount_1, [Tax], [Tax 2] and the three rates.
std::string Assignments(const Figures& f);

// Writes the figures into the stored bill's header.
void Store(ado::Connection& conn, const std::string& number, const Figures& f);

}  // namespace BillFigures
