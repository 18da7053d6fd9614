#pragma once
// The grid pack's two-dimensional array object: the rows of an unbound grid.
// Rows and columns are numbered from 0; a fresh array has rows 0 to -1 (none)
// and columns 0 to -1. Every cell holds a Variant, Empty until set. Bounds are
// given as upper bounds, as the original writes them: ReDim(-1, 7) is no rows
// of eight columns, ReDim(2, 7) three rows. A row or column outside the bounds
// raises error 9 (Subscript out of range).
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace rt {

class Array2D : public Object {
public:
    Array2D() = default;
    Array2D(long upperRow, long upperCol) { ReDim(upperRow, upperCol, false); }

    std::string TypeName() const override { return "XArrayDB"; }

    // New bounds. With `preserve` the values whose row and column lie inside
    // both the old and the new bounds stay where they are; every other cell is
    // Empty. An upper bound below -1 raises error 9.
    void ReDim(long upperRow, long upperCol, bool preserve = true);
    // No rows; the columns stay.
    void Clear() { ReDim(-1, UpperBound(2), false); }

    // Dimension 1 is the rows, 2 the columns; any other raises error 9.
    long LowerBound(int dimension) const;
    long UpperBound(int dimension) const;
    long Count(int dimension) const { return UpperBound(dimension) + 1; }
    long RowCount() const { return rows_; }
    long ColCount() const { return cols_; }

    const Variant& Value(long row, long col) const { return cells_[index(row, col)]; }
    void SetValue(long row, long col, Variant value) { cells_[index(row, col)] = std::move(value); }

    // Inserts `count` empty rows before row `at` (0 to the row count; the row
    // count appends). Deletes `count` rows from row `at`; the rows below move up.
    void InsertRows(long at, long count = 1);
    void DeleteRows(long at, long count = 1);

private:
    size_t index(long row, long col) const;
    long rows_ = 0;
    long cols_ = 0;
    std::vector<Variant> cells_;  // row by row
};

}  // namespace rt
