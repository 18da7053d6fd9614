#pragma once
// Reads the first sheet of a spreadsheet file (.xlsx) in place of opening it
// in the spreadsheet program, one row at a time: the sheet is unpacked and
// read in small pieces as its rows are asked for, so that a large sheet never
// sits in memory whole. Rows and columns are numbered from 1.
// Text cells (shared or inline strings, and formula results that are text)
// come back as String, numbers as Double (a date is the number the
// spreadsheet keeps for it: days since 30 Dec 1899), TRUE/FALSE as Boolean,
// error values as their text ("#N/A"); a cell that is not there is Empty.
// A file that is not a workbook, or one past the limits below, fails with
// the reason in LastError(); the sizes are taken from the package's
// directory, before anything is unpacked.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Variant.h"

namespace office {

// The largest workbook the reader takes, well above any list of items: the
// sheet's XML at most MaxSheetMegabytes unpacked, the texts the sheet shares
// (kept in memory while it is read) at most MaxTextMegabytes, and no row
// numbered past MaxSheetRows.
constexpr long MaxSheetMegabytes = 200;
constexpr long MaxTextMegabytes = 50;
constexpr long MaxSheetRows = 500000;
// The most characters a cell holds (the spreadsheet program's own limit).
constexpr long MaxCellCharacters = 32767;

class XlsxReader {
public:
    XlsxReader();
    ~XlsxReader();
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    // Opens the workbook and its first sheet, before its first row.
    bool Open(const std::string& path);
    // Moves to the next row that holds a cell, in the order of the file;
    // false at the end of the sheet, or when the sheet cannot be read on
    // (LastError() then says why).
    bool NextRow();
    // The number of the row NextRow moved to, its cells, and the highest
    // column of it that holds one.
    long Row() const { return row_; }
    const rt::Variant& Cell(long col) const;
    long LastColumn() const { return static_cast<long>(cells_.size()); }
    // The last row the sheet says it uses or, for a sheet that does not
    // say, the last row holding a cell, counted at the open (0 for none); a
    // guide for progress, not a promise.
    long DeclaredRows() const { return declaredRows_; }
    const std::string& SheetName() const { return sheetName_; }
    const std::string& LastError() const { return error_; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::vector<rt::Variant> cells_;
    long row_ = 0;
    long declaredRows_ = 0;
    std::string sheetName_;
    std::string error_;
};

}  // namespace office
