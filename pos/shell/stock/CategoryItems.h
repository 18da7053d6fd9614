#pragma once
// The items of a category, as the price manager and the promotions editor
// choose them. An item names its category by the category's code or by its
// name (the item form stores the name, the category list holds the code):
// either matches.
#include <string>

#include "platform/ado/Connection.h"

namespace CategoryItems {

// The WHERE clause over the parameter [pKategori] (the category's code), or
// nothing for an empty code: every item.
std::string Where(const std::string& code);
// The columns (a SELECT list) of the category's items, the code bound.
ado::RecordsetPtr Open(ado::Connection& conn, const std::string& columns, const std::string& code);

}  // namespace CategoryItems
