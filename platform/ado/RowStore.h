#pragma once
// The rows a recordset holds: each row its values (as many as the
// recordset has fields), the identity of its stored row and whether it was
// deleted. Rows lie side by side in blocks, one allocation for many rows:
// the first block holds a few rows, each next one twice as many up to about
// a megabyte. A row costs its values and nine bytes, with no allocation of
// its own: a list of 100,000 rows is some 20 MB of memory that a process
// opening its first list takes fresh from the system, a page fault for every
// 4 KB, so every byte a row saves shortens that first open.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/ado/Error.h"
#include "platform/runtime/Variant.h"

namespace ado {

class RowStore {
public:
    // Stored values of a row that cannot be read as their field's type (the
    // field's index and the error reading it raises).
    using Faults = std::vector<std::pair<int, Error>>;

    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row; the rows added from now on hold width values each.
    void reset(size_t width);
    // A new row at the end, every value Empty; its index.
    size_t append();

    size_t size() const { return size_; }
    size_t width() const { return width_; }
    // Blocks of rows taken so far (each one allocation).
    size_t blocks() const { return blocks_.size(); }

    std::span<rt::Variant> values(size_t row);
    std::span<const rt::Variant> values(size_t row) const;
    int64_t rowId(size_t row) const;
    void setRowId(size_t row, int64_t id);
    bool deleted(size_t row) const;
    void setDeleted(size_t row);
    // The row's faults, or nullptr when every value reads.
    const Faults* faults(size_t row) const;
    void setFaults(size_t row, Faults faults);  // an empty list clears them

private:
    struct Block {
        rt::Variant* values = nullptr;  // capacity * width
        int64_t* ids = nullptr;         // capacity
        bool* deleted = nullptr;        // capacity
        void* memory = nullptr;
        size_t bytes = 0;
    };

    void clear();
    void addBlock();
    size_t rowsIn(size_t block) const;
    // The block that holds row, and the row's place in it.
    std::pair<size_t, size_t> locate(size_t row) const;

    size_t width_ = 0;
    size_t size_ = 0;
    size_t doublings_ = 0;  // blocks that grow before the blocks keep one size
    std::vector<Block> blocks_;
    std::map<size_t, Faults> faults_;
};

}  // namespace ado
