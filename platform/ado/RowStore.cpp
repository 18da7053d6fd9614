/*
 * Keeps rows in raw memory blocks and finds a row by arithmetic, since the block sizes follow from
 * the width alone. reset fixes that layout and comes before the first append of a list; append
 * opens blocks as they fill, and the setters then write into rows that exist. Text characters and
 * boxed Variants lie beside the cells and are freed together with them by clear. Row and column
 * numbers are not checked, so callers keep them in range.
 */
#include "platform/ado/RowStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace ado {

namespace {

const size_t kFirstRows = 16;         // the first block's rows
const size_t kBlockBytes = 64 << 10;  // blocks grow up to this size, below what malloc maps apart
const size_t kFirstTexts = 1 << 10;   // the first block of texts; each next one twice as large, up to kBlockBytes

}  // namespace

size_t RowStore::RowBytes(size_t width) {
    static_assert(std::is_trivially_copyable_v<Cell> && std::is_trivially_destructible_v<Cell>,
                  "cells are written in place and dropped with their block");
    return width * sizeof(Cell) + sizeof(int64_t) + sizeof(bool);
}

RowStore::~RowStore() { clear(); }

void RowStore::reset(size_t width) {
    clear();
    width_ = width;
    // Counts how often the 16 rows can double within 64 KB. Ten columns of 16-byte cells make a
    // row of 169 bytes: 256 rows take 43,264 bytes and 512 would take 86,528, so doublings_ ends
    // at 4. When not even 32 rows fit it stays 0, and each block holds 16 rows.
    doublings_ = 0;
    while ((kFirstRows << (doublings_ + 1)) * RowBytes(width) <= kBlockBytes) ++doublings_;
}

void RowStore::clear() {
    for (Block& b : blocks_) ::operator delete(b.memory);
    blocks_.clear();
    texts_.clear();
    textAt_ = nullptr;
    textLeft_ = 0;
    boxed_.clear();
    faults_.clear();
    size_ = 0;
}

size_t RowStore::rowsIn(size_t block) const { return kFirstRows << std::min(block, doublings_); }

std::pair<size_t, size_t> RowStore::locate(size_t row) const {
    const size_t growing = kFirstRows * ((size_t(1) << doublings_) - 1);  // the rows of the growing blocks
    if (row < growing) {
        // With doublings_ at 4, row 50 gives bit_width(50 / 16 + 1) - 1 = 2; block 2 starts at row
        // 16 * 3 = 48, so the place in it is 2.
        const size_t k = static_cast<size_t>(std::bit_width(row / kFirstRows + 1)) - 1;
        return {k, row - kFirstRows * ((size_t(1) << k) - 1)};
    }
    const size_t rows = kFirstRows << doublings_;
    return {doublings_ + (row - growing) / rows, (row - growing) % rows};
}

void RowStore::addBlock() {
    const size_t rows = rowsIn(blocks_.size());
    Block b;
    b.memory = ::operator new(rows* RowBytes(width_));
    // Cells come first, then the 8-byte ids, then the one-byte flags, so each run starts suitably
    // aligned without padding between them.
    char* at = static_cast<char*>(b.memory);
    b.cells = reinterpret_cast<Cell*>(at);
    b.ids = reinterpret_cast<int64_t*>(at + rows * width_ * sizeof(Cell));
    b.deleted = reinterpret_cast<bool*>(at + rows * (width_ * sizeof(Cell) + sizeof(int64_t)));
    blocks_.push_back(b);
}

size_t RowStore::append() {
    auto [k, at] = locate(size_);
    // locate names the block after the last one when the rows so far fill their blocks exactly.
    // The reference below is taken after addBlock, whose push_back may move the Block entries.
    if (k == blocks_.size()) addBlock();
    Block& b = blocks_[k];
    // The memory is raw: the cell must hold a real type before keepText looks at it as the value
    // before.
    std::uninitialized_value_construct_n(b.cells + at * width_, width_);
    b.ids[at] = 0;
    b.deleted[at] = false;
    return size_++;
}

RowStore::Cell& RowStore::cell(size_t row, size_t column) {
    auto [k, at] = locate(row);
    return blocks_[k].cells[at * width_ + column];
}

const RowStore::Cell& RowStore::cell(size_t row, size_t column) const {
    auto [k, at] = locate(row);
    return blocks_[k].cells[at * width_ + column];
}

// The text's characters in the blocks of texts: in the place of the value
// before when that was a text at least as long (a row written again does
// not take new room each time), otherwise at the free end of the last block.
const char* RowStore::keepText(std::string_view text, const Cell& before) {
    if (text.empty()) return nullptr;
    // The cell takes over the shorter length, so its room never grows back: after 10 characters
    // and then 4, a text of 8 takes new room.
    if (before.type == rt::VarType::String && before.size >= text.size()) {
        char* place = const_cast<char*>(before.text);
        std::memcpy(place, text.data(), text.size());
        return place;
    }
    // The rest of the last block is given up when the text does not fit. A text longer than the
    // next block would be, say 100,000 characters, gets a block of its own length.
    if (textLeft_ < text.size()) {
        const size_t bytes =
            std::max(text.size(), std::min(kBlockBytes, kFirstTexts << std::min<size_t>(texts_.size(), 6)));
        texts_.push_back(std::unique_ptr<char[]>(new char[bytes]));
        textAt_ = texts_.back().get();
        textLeft_ = bytes;
    }
    char* place = textAt_;
    std::memcpy(place, text.data(), text.size());
    textAt_ += text.size();
    textLeft_ -= text.size();
    return place;
}

void RowStore::setValue(size_t row, size_t column, const rt::Variant& v) {
    Cell& c = cell(row, column);
    // Built aside and stored last: keepText needs the old cell to see whether its room can be
    // reused, and a failed allocation leaves the cell as it was.
    Cell next;
    next.type = v.type();
    switch (next.type) {
    case rt::VarType::Empty:
    case rt::VarType::Null: break;
    case rt::VarType::Integer: next.whole = v.asInteger(); break;
    case rt::VarType::Long: next.whole = v.asLong(); break;
    case rt::VarType::Boolean: next.whole = v.asBoolean(); break;
    case rt::VarType::Currency: next.whole = v.asCurrency().raw; break;
    case rt::VarType::Single: next.real = v.asSingle(); break;
    case rt::VarType::Double: next.real = v.asDouble(); break;
    case rt::VarType::Date: next.real = v.asDate().serial; break;
    case rt::VarType::String:
        if (v.asString().size() <= std::numeric_limits<uint32_t>::max()) {
            next.size = static_cast<uint32_t>(v.asString().size());
            next.text = keepText(v.asString(), c);
            break;
        }
        [[fallthrough]];
    default:  // an object or an error value, kept whole
        // Marks a boxed cell, also for a text too long for the 32-bit size, so that value() takes
        // its default branch and keepText sees no room to reuse. A boxed value that is replaced
        // stays in boxed_ until clear.
        next.type = rt::VarType::Object;
        next.boxed = boxed_.size();
        boxed_.push_back(v);
        break;
    }
    c = next;
}

void RowStore::setText(size_t row, size_t column, std::string_view text) {
    if (text.size() > std::numeric_limits<uint32_t>::max()) {
        setValue(row, column, rt::Variant(text));
        return;
    }
    Cell& c = cell(row, column);
    Cell next;
    next.type = rt::VarType::String;
    next.size = static_cast<uint32_t>(text.size());
    next.text = keepText(text, c);
    c = next;
}

rt::Variant RowStore::value(size_t row, size_t column) const {
    const Cell& c = cell(row, column);
    switch (c.type) {
    case rt::VarType::Empty: return rt::Variant();
    case rt::VarType::Null: return rt::Variant::Null();
    case rt::VarType::Integer: return rt::Variant(static_cast<int16_t>(c.whole));
    case rt::VarType::Long: return rt::Variant(static_cast<int32_t>(c.whole));
    case rt::VarType::Boolean: return rt::Variant(c.whole != 0);
    case rt::VarType::Currency: {
        rt::Currency amount;
        amount.raw = c.whole;
        return rt::Variant(amount);
    }
    case rt::VarType::Single: return rt::Variant(static_cast<float>(c.real));
    case rt::VarType::Double: return rt::Variant(c.real);
    case rt::VarType::Date: return rt::Variant(rt::DateTime(c.real));
    // An empty text is stored as a null pointer, and the characters have no closing NUL, so the
    // length must come from size.
    case rt::VarType::String: return rt::Variant(std::string_view(c.text ? c.text : "", c.size));
    default: return boxed_[c.boxed];
    }
}

void RowStore::read(size_t row, std::vector<rt::Variant>& out) const {
    out.resize(width_);
    for (size_t i = 0; i < width_; ++i) out[i] = value(row, i);
}

int64_t RowStore::rowId(size_t row) const {
    auto [k, at] = locate(row);
    return blocks_[k].ids[at];
}

void RowStore::setRowId(size_t row, int64_t id) {
    auto [k, at] = locate(row);
    blocks_[k].ids[at] = id;
}

bool RowStore::deleted(size_t row) const {
    auto [k, at] = locate(row);
    return blocks_[k].deleted[at];
}

void RowStore::setDeleted(size_t row) {
    auto [k, at] = locate(row);
    blocks_[k].deleted[at] = true;
}

// The pointer leads into the map: it holds until this row's faults are erased or the store is
// cleared.
const RowStore::Faults* RowStore::faults(size_t row) const {
    if (faults_.empty()) return nullptr;
    auto it = faults_.find(row);
    return it == faults_.end() ? nullptr : &it->second;
}

void RowStore::setFaults(size_t row, Faults faults) {
    if (faults.empty())
        faults_.erase(row);
    else
        faults_[row] = std::move(faults);
}

}  // namespace ado
