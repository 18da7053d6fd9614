/*
 * Copies the non-empty cells of a sheet into a map keyed by row and column, so they can be looked
 * up in any order once the reader is gone. Open fills the map, the extents and the error text that
 * the accessors return.
 */
#pragma once
// A small workbook's first sheet read whole through the reader, for tests
// that look at its cells by row and column.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/office/XlsxReader.h"

namespace testsupport {

class XlsxCells {
public:
    bool Open(const std::string& path) {
        cells_.clear();
        lastRow_ = lastCol_ = 0;
        office::XlsxReader reader;
        if (!reader.Open(path)) {
            error_ = reader.LastError();
            return false;
        }
        sheetName_ = reader.SheetName();
        while (reader.NextRow()) {
            for (long c = 1; c <= reader.LastColumn(); ++c) {
                if (reader.Cell(c).isEmpty()) continue;
                cells_[{reader.Row(), c}] = reader.Cell(c);
                // Only non-empty cells count towards the extents.
                lastRow_ = std::max(lastRow_, reader.Row());
                lastCol_ = std::max(lastCol_, c);
            }
        }
        // The end of the loop alone does not mean success; the reader's error text decides, and
        // cells read before an error stay.
        error_ = reader.LastError();
        return error_.empty();
    }
    const rt::Variant& Cell(long row, long col) const {
        // Gives a missing cell something to refer to that outlives the call.
        static const rt::Variant empty;
        auto f = cells_.find({row, col});
        return f == cells_.end() ? empty : f->second;
    }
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

}  // namespace testsupport
