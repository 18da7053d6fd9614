#pragma once
// The rows a recordset holds: each row its values (as many as the
// recordset has fields), the identity of its stored row and whether it was
// deleted. Rows lie side by side in blocks, one allocation for many rows:
// the first block holds a few rows, each next one twice as many, up to a
// size that malloc still takes from its heap (so that a later list reuses
// the memory an earlier one gave back). A value takes 16 bytes in its row,
// a text's characters lie in blocks of texts beside them: a list of 100,000
// items is some 10 MB instead of the 30 MB its values would take as
// separate Variants and strings. That is memory a process opening its first
// list takes fresh from the system, a page fault for every 4 KB.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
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

    rt::Variant value(size_t row, size_t column) const;
    void setValue(size_t row, size_t column, const rt::Variant& v);
    // The same for a text, copied straight from where the reader holds it.
    void setText(size_t row, size_t column, std::string_view text);
    // Every value of the row, into out (resized to width()).
    void read(size_t row, std::vector<rt::Variant>& out) const;
    int64_t rowId(size_t row) const;
    void setRowId(size_t row, int64_t id);
    bool deleted(size_t row) const;
    void setDeleted(size_t row);
    // The row's faults, or nullptr when every value reads.
    const Faults* faults(size_t row) const;
    void setFaults(size_t row, Faults faults);  // an empty list clears them

private:
    // A value in its row: its type and what it holds.
    struct Cell {
        rt::VarType type = rt::VarType::Empty;
        uint32_t size = 0;  // a text's length
        union {
            int64_t whole = 0;  // Integer, Long, Boolean, Currency's raw amount
            double real;        // Single, Double, Date
            const char* text;   // String, in the blocks of texts
            size_t boxed;       // Object, Error: its place in boxed_
        };
    };
    struct Block {
        Cell* cells = nullptr;    // capacity * width
        int64_t* ids = nullptr;   // capacity
        bool* deleted = nullptr;  // capacity
        void* memory = nullptr;
    };

    static size_t RowBytes(size_t width);
    void clear();
    void addBlock();
    size_t rowsIn(size_t block) const;
    // The block that holds row, and the row's place in it.
    std::pair<size_t, size_t> locate(size_t row) const;
    Cell& cell(size_t row, size_t column);
    const Cell& cell(size_t row, size_t column) const;
    const char* keepText(std::string_view text, const Cell& before);

    size_t width_ = 0;
    size_t size_ = 0;
    size_t doublings_ = 0;  // blocks that grow before the blocks keep one size
    std::vector<Block> blocks_;
    std::vector<std::unique_ptr<char[]>> texts_;
    char* textAt_ = nullptr;  // the free part of the last block of texts
    size_t textLeft_ = 0;
    std::vector<rt::Variant> boxed_;
    std::map<size_t, Faults> faults_;
};

}  // namespace ado
