#pragma once
// Stock receipt and issue documents outside sales: the lines in [Inventory
// Products] under one document number and the stock moves in [Inventory],
// written in one transaction.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/DateTime.h"

namespace StockDocument {

struct Line {
    std::string code;
    std::string quantity;  // as typed; its numeric value counts (0 for empty text)
};

// "ETC-I-" (receipt) or "ETC-O-" (issue) and today as YYMMDD.
std::string DayNumber(bool receipt);

// Whether [Inventory Products] holds lines under the number.
bool NumberTaken(ado::Connection& conn, const std::string& number);

// Stores the document in one transaction and answers the number it was
// stored under: the number as given, or, when that is taken, the number and
// the time as HHNN, and when that is taken too, a further "-2", "-3"...
// Each line is stored with the item's stock before it and its cost (when the
// code names an item), and moves the item's [Quantity in Stock] by the
// quantity (down on an issue) in one statement; [Gudang 1] follows the new
// stock, and a receipt sets [qty_awal] to it as well. On an error nothing is
// written and the error is passed on.
std::string Save(ado::Connection& conn, bool receipt, const std::string& number, const rt::DateTime& date,
                 const std::vector<Line>& lines);

}  // namespace StockDocument
