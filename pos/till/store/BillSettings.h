#pragma once
// What saving a bill's lines reads besides the bill: the revenue account of
// the company's preferences and each item's taxable flag. The sale screen
// keeps them for the bill on it, so that each is read once per bill and not
// once per line (every read is a round trip to a database server). They are
// dropped when a new bill starts (Clear) and read again after a setting was
// changed through the settings windows or the company record.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/Strings.h"

namespace till {

class BillSettings {
public:
    // [Inventory Sales] of [Preferences]; 0 when there is no row or no account.
    int32_t RevenueAccount(ado::Connection& conn);
    // An item's taxable flag as the item entry read it with the item.
    void NoteTaxable(const std::string& item, bool taxable);
    // Reads the flags of the items not known yet, all in one statement.
    void ReadTaxable(ado::Connection& conn, const std::vector<std::string>& items);
    // [Taxable] of the item's [Inventory] row as read; False without one.
    bool Taxable(const std::string& item) const;
    void Clear();

private:
    // Drops what was read before a setting changed.
    void Current();

    unsigned generation_ = 0;
    std::optional<int32_t> revenueAcct_;
    std::unordered_map<std::string, bool, rt::NoCaseHash, rt::NoCaseEqual> taxable_;
};

}  // namespace till
