#pragma once
// Takes a paid bill's sold quantities out of [Inventory].[Quantity in Stock]:
// an ordinary item by the line's quantity, a package (assembly) by the line's
// quantity times each component's quantity, on its components and not on
// itself. A return note's negative quantities put stock back. Every change
// is relative ("[Quantity in Stock]=[Quantity in Stock]-(n)"), so tills that
// sell the same item at once lose nothing; the items lowered by the same
// quantity share one statement; inside the caller's transaction on a server
// they go with its next statement or its commit, in that round trip. Errors
// go to the caller (the payment rolls back), at the latest from its commit.
#include <string>

namespace ado {
class Connection;
class Recordset;
}  // namespace ado

void DeductStock(ado::Connection& conn, const std::string& billNo);

// The statement that reads a bill's sold lines, each with its item's package
// flag, for a caller that sends it together with reads of its own; and the
// deduction of the lines it read.
std::string SoldLinesSql(const std::string& billNo);
void DeductStock(ado::Connection& conn, ado::Recordset& soldLines);
