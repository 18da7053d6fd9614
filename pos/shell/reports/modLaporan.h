#pragma once
// The stock movement lists of a period, each a generic tabular report over
// the saved query qry_BarangInOut: all movements by date, by document number
// and by item, and the goods out by document number. Each routine asks for
// the administrator password and the period first.
#include <string>

#include "platform/runtime/DateTime.h"

namespace modLaporan {

void ReceiptsByDate();
void ReceiptsByDocument();
void ReceiptsByItem();
void IssuesByDocument();

enum class StockList { ByDate, ByDocument, ByItem, IssuesByDocument };

// The list's statement over the period, both ends included.
std::string StockListSql(StockList list, const rt::DateTime& from, const rt::DateTime& to);
// Prints one list over a period (what each routine does once it has the period).
void PrintStockList(StockList list, const rt::DateTime& from, const rt::DateTime& to);

}  // namespace modLaporan
