#pragma once
// Cell references of a spreadsheet: columns as letters (1 is A, 26 Z, 27 AA,
// 16384 XFD), rows and columns numbered from 1 as the spreadsheet program
// numbers them.
#include <string>

namespace office {

// "A" for 1, "AA" for 27; the empty text outside 1 to 16384.
std::string ColumnLetters(long col);
// Reads a reference such as "AB12" (letters in any case); false when it is
// not one or lies outside the sheet.
bool ParseCellRef(const std::string& ref, long& row, long& col);

constexpr long MaxRows = 1048576;
constexpr long MaxColumns = 16384;

}  // namespace office
