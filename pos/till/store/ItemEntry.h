#pragma once
// What the sale screen needs of an item when its code is entered: the
// columns its bill line shows and its active promotion, read together in one
// statement (the engine keeps it prepared and binds its literals).
#include <optional>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/LinePricing.h"

namespace till {

struct ItemForEntry {
    std::string description;
    std::string unit;
    rt::Currency retail;
    rt::Exact discountPercent;           // the item's own discount, a percent
    bool taxable = false;                // [Taxable]: the line's tax when the bill is saved
    std::optional<Promotion> promotion;  // active at the moment asked for (the first found)
};

// The statement: the item by its code with its promotions active at `now`.
std::string ItemForEntrySql(const std::string& itemNumber, const rt::DateTime& now);
// The item with that code; none when there is no such item.
std::optional<ItemForEntry> FindItemForEntry(ado::Connection& conn, const std::string& itemNumber,
                                             const rt::DateTime& now);

}  // namespace till
