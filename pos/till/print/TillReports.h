#pragma once
// The analyses that the sale screen's report menu prints through the generic
// tabular report: the ten best and worst sellers of a period, the profit per
// item of the bills paid in a period, the stock movement per item of a
// period, and the two stock lists. Each analysis is one SELECT over the
// period, worked out when its report reads it: nothing is kept in a table
// that another till running the same analysis would write too.
#include <string>

#include "platform/runtime/DateTime.h"

class c_rpt_Simple;

namespace TillReports {

// The period from frmDateFromTo; false when it was cancelled.
bool AskPeriod(rt::DateTime& from, rt::DateTime& to);

enum class Sellers { Best, Worst };
// The ten best or worst sellers of the period, in their ranking.
std::string SellersSql(Sellers which, const rt::DateTime& from, const rt::DateTime& to);
void PreviewSellers(Sellers which, const rt::DateTime& from, const rt::DateTime& to);

// Per item, the quantity and amount of every bill with a payment dated
// within the period, its cost at today's price and the profit.
std::string ProfitSql(const rt::DateTime& from, const rt::DateTime& to);
void PreviewProfit(const rt::DateTime& from, const rt::DateTime& to);

// Per item, the stock at the start and end of the period and what was sold,
// received and issued within it.
std::string StockTransSql(const rt::DateTime& from, const rt::DateTime& to);
void PreviewStockTrans(const rt::DateTime& from, const rt::DateTime& to);

enum class StockOrder { ByCode, ByDescription };
void PreviewStock(StockOrder order);

// The menu commands: period (where asked), then the preview.
void RunSellers(Sellers which);
void RunProfit();
void RunStockTrans();

}  // namespace TillReports
