/*
 * Keeps the cells in one vector, row after row, so cell (r, c) sits at r * cols_ + c. Bounds are
 * checked before cells are touched. Resizing builds a new vector, while inserting and deleting
 * shift whole rows inside the existing one.
 */
#include "platform/runtime/Array2D.h"

#include <algorithm>

#include "platform/runtime/Error.h"

namespace rt {
namespace {

[[noreturn]] void OutOfRange() { Raise(errSubscriptOutOfRange); }

void CheckDimension(int dimension) {
    if (dimension != 1 && dimension != 2) OutOfRange();
}

}  // namespace

void Array2D::ReDim(long upperRow, long upperCol, bool preserve) {
    if (upperRow < -1 || upperCol < -1) OutOfRange();
    const long rows = upperRow + 1, cols = upperCol + 1;
    std::vector<Variant> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    // The old rows_ and cols_ must stand until the values are moved out, since index() checks and
    // computes with them. Going from 3 columns to 5, cell (1, 2) moves from 5 to 7.
    if (preserve) {
        for (long r = 0; r < std::min(rows, rows_); ++r)
            for (long c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<size_t>(r * cols + c)] = std::move(cells_[index(r, c)]);
    }
    rows_ = rows;
    cols_ = cols;
    cells_ = std::move(cells);
}

long Array2D::LowerBound(int dimension) const {
    CheckDimension(dimension);
    return 0;
}

long Array2D::UpperBound(int dimension) const {
    CheckDimension(dimension);
    return (dimension == 1 ? rows_ : cols_) - 1;
}

void Array2D::InsertRows(long at, long count) {
    if (at < 0 || at > rows_ || count < 0) OutOfRange();
    cells_.insert(cells_.begin() + at * cols_, static_cast<size_t>(count * cols_), Variant());
    rows_ += count;
}

// A count of 0 passes even with `at` equal to rows_, and removes nothing.
void Array2D::DeleteRows(long at, long count) {
    if (at < 0 || count < 0 || at + count > rows_) OutOfRange();
    cells_.erase(cells_.begin() + at * cols_, cells_.begin() + (at + count) * cols_);
    rows_ -= count;
}

size_t Array2D::index(long row, long col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) OutOfRange();
    return static_cast<size_t>(row * cols_ + col);
}

}  // namespace rt
