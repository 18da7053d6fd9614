#pragma once
// What the sale screen needs of an item when its code is entered: the
// columns its bill line and its stock note show, its quantity on the bills of
// occupied tables and its active promotion, read together in one
// statement, prepared once per connection and run with the code and the
// moment bound.
#include <optional>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exact.h"
#include "pos/till/bill/LinePricing.h"

namespace till {

struct ItemForEntry {
    std::string description;
    std::string unit;
    rt::Currency retail;
    rt::Variant discountPercent;         // the item's own discount as stored (above 1 a percent)
    bool taxable = false;                // [Taxable]: the line's tax when the bill is saved
    float stock = 0;                     // [Quantity in Stock], for the stock note
    double ordered = 0;                  // on the bills of occupied tables, for the stock note
    std::optional<Promotion> promotion;  // active at the moment asked for (the first found)
};

// The statement: the item by its code with its promotions active at `now`.
std::string ItemForEntrySql(const std::string& itemNumber, const rt::DateTime& now);

// The statement prepared on one connection, which it keeps open while it lives.
class ItemEntryLookup {
public:
    explicit ItemEntryLookup(ado::ConnectionPtr conn);
    // The item with that code; none when there is no such item.
    std::optional<ItemForEntry> Find(const std::string& itemNumber, const rt::DateTime& now);
    // Whether it was prepared on this connection.
    bool On(const ado::ConnectionPtr& conn) const { return conn_ == conn; }

private:
    ado::ConnectionPtr conn_;  // before the statement: it goes last
    ado::PreparedCommand statement_;
};

}  // namespace till
