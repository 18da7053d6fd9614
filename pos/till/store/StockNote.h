#pragma once
// The stock note beside the sale screen's item grid, for the item in the
// current code cell: its quantity in stock, the quantity of it on the bills
// that stand on occupied tables, what is left of it, and the kind of its
// active promotion, all of which come with the item entry's statement
// (ItemEntryLookup). A code that is no item's may still stand on open bills:
// its quantity there is read by a statement of its own, prepared once per
// connection.
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/runtime/Variant.h"

namespace till {

struct ItemForEntry;

struct StockNote {
    float stock = 0;                // 0 when there is no such item
    double ordered = 0;             // on the bills of occupied tables
    rt::Variant promotionCategory;  // of the active promotion; Empty when none
    // The item's stock, open-bill quantity and promotion.
    static StockNote Of(const ItemForEntry& item);
    // The label's lines.
    std::string Text() const;
};

// The SQL of the quantity of a code (an expression: a column, a parameter)
// on the bills that stand on occupied tables, a subquery that may stand as a
// column of another statement.
std::string OpenBillQuantitySql(const std::string& itemNumber);

// The quantity of a code on the bills that stand on occupied tables.
class OpenBillQuantity {
public:
    explicit OpenBillQuantity(ado::ConnectionPtr conn);
    double Of(const std::string& itemNumber);
    // Whether it was prepared on this connection.
    bool On(const ado::ConnectionPtr& conn) const { return conn_ == conn; }

private:
    ado::ConnectionPtr conn_;  // before the statement: it goes last
    ado::PreparedCommand statement_;
};

}  // namespace till
