#pragma once
// Reads the first sheet of a spreadsheet file (.xlsx) in place of opening it
// in the spreadsheet program: cells by row and column, numbered from 1.
// Text cells (shared or inline strings, and formula results that are text)
// come back as String, numbers as Double (a date is the number the
// spreadsheet keeps for it: days since 30 Dec 1899), TRUE/FALSE as Boolean,
// error values as their text ("#N/A"); a cell that is not there is Empty.
// A file that is not a workbook, or one too large to be a sheet of items,
// fails with the reason in LastError().
#include <map>
#include <string>
#include <utility>

#include "platform/runtime/Variant.h"

namespace office {

class XlsxReader {
public:
    bool Open(const std::string& path);

    const rt::Variant& Cell(long row, long col) const;
    // The highest row and column that hold a cell (0 when the sheet is empty).
    long LastRow() const { return lastRow_; }
    long LastColumn() const { return lastCol_; }
    const std::string& SheetName() const { return sheetName_; }
    const std::string& LastError() const { return error_; }

private:
    std::map<std::pair<long, long>, rt::Variant> cells_;
    long lastRow_ = 0;
    long lastCol_ = 0;
    std::string sheetName_;
    std::string error_;
};

}  // namespace office
