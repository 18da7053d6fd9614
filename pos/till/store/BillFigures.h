#pragma once
// What a stored bill's header holds of the money it charges: its rates, the
// bill discount, the service charge, the tax and the total. Every command
// that makes or closes a bill (save, split, join, payment) stores them as the
// bill model works them out from the bill's lines, so that the reports add
// up what each bill charged.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Variant.h"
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

// A stored bill's rates as every command that works the bill out reads
// them (the reopen, the tax change, the join, the return note; the split and
// the payment take them from the reopened bill): each column ([Discount],
// [Sales Tax Percent 2], [Sales Tax Percent]) as a stored rate is read
// (till::StoredPercent: 1 or less a fraction, above 1 a percent, a Single by
// its seven digits). A bill stored without a service rate (by an older
// version or another program) charges the till's service setting, as a new
// bill does; one without a discount or tax rate charges none. A rate that
// cannot be charged (below 0, past 100 %, no number) counts as 0 and is
// told in refusal, which names the bill by its number.
struct HeaderRates {
    Rates rates;
    std::string refusal;  // the first rate that cannot be charged, in the cashier's words; empty when none
};
HeaderRates RatesOf(const std::string& number, const rt::Variant& discount, const rt::Variant& service,
                    const rt::Variant& tax);

// The rates of a stored bill's header, read as RatesOf reads them; none when
// there is no such bill.
std::optional<HeaderRates> StoredRates(ado::Connection& conn, const std::string& number);

// The same for a command that stores the bill's figures anew: a rate that
// cannot be charged goes to refuse, which raises the command's refusal,
// before anything is written. No such bill has no rates.
Rates ChargedRates(ado::Connection& conn, const std::string& number,
                   const std::function<void(const std::string&)>& refuse);

// The header columns of the figures as an UPDATE's assignments:
// [Inv Amount], Disc_Amount_1, [Tax], [Tax 2] and the three rates.
std::string Assignments(const Figures& f);

// Writes the figures into the stored bill's header.
void Store(ado::Connection& conn, const std::string& number, const Figures& f);

}  // namespace BillFigures
