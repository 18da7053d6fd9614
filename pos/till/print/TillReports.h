#pragma once
// The analyses that the sale screen's report menu prints through the generic
// tabular report: the ten best and worst sellers of a period, the profit per
// item of the bills paid in a period, the stock movement per item of a
// period, and the two stock lists. Each Fill routine leaves its rows in the
// report's scratch table; each Preview routine prints what the table holds.
#include <string>

#include "platform/runtime/DateTime.h"

class c_rpt_Simple;

namespace TillReports {

// The period from frmDateFromTo; false when it was cancelled.
bool AskPeriod(rt::DateTime& from, rt::DateTime& to);

enum class Sellers { Best, Worst };
// TMP_ITEM_PALING_LAKU emptied and ranked again through the saved query.
void FillSellers(Sellers which, const rt::DateTime& from, const rt::DateTime& to);
std::string SellersSql();
void PreviewSellers(Sellers which);

// TMP_RL_JUAL: per item, the quantity and amount of every bill with a
// payment dated within the period, its cost at today's price and the profit.
void FillProfit(const rt::DateTime& from, const rt::DateTime& to);
void PreviewProfit();

// tmp_stock_trans made again by sp_stock_trans; failing statements are
// passed over, so a failure leaves whatever the table holds.
void FillStockTrans(const rt::DateTime& from, const rt::DateTime& to);
void PreviewStockTrans();

enum class StockOrder { ByCode, ByDescription };
void PreviewStock(StockOrder order);

// The menu commands: period (where asked), fill, preview.
void RunSellers(Sellers which);
void RunProfit();
void RunStockTrans();

}  // namespace TillReports
