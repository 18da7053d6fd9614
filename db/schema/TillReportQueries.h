#pragma once
// The till's sales and stock analyses as statements of their own: each
// SELECT works out its figures for a period whose first and last moment are
// SQL expressions (a saved query's parameters, or date literals), so that
// tills running an analysis at once never share rows.
#include <string>

#include "platform/Export.h"

namespace db {

// The items sold within the period ranked, as [Item Number], [Description],
// Qty and Amount: the best sellers by quantity sold, then amount, then item
// number; the worst sellers the other way round, every item of the master
// included, the unsold ones at 0. top: the first rows only (0: all of them).
TOL_API std::string SellersRankingSql(bool best, int top, const std::string& from, const std::string& to);

// Per item of the master, by item number: the stock at the start and end of
// the period and what was sold, received and issued within it, as qty_awal,
// qty_akhir, qty_jual, qty_terima and qty_keluar.
TOL_API std::string StockMovementSql(const std::string& from, const std::string& to);

}  // namespace db
