#include "platform/ado/RowStore.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

namespace ado {

namespace {

const size_t kFirstRows = 16;              // the first block's rows
const size_t kBlockBytes = 64 << 10;  // blocks grow up to this size, below what malloc maps apart

static_assert(alignof(rt::Variant) <= alignof(std::max_align_t) && sizeof(rt::Variant) % alignof(int64_t) == 0,
              "a block holds its values, then the rows' identities");

size_t RowBytes(size_t width) { return width * sizeof(rt::Variant) + sizeof(int64_t) + sizeof(bool); }

}  // namespace

RowStore::~RowStore() { clear(); }

void RowStore::reset(size_t width) {
    clear();
    width_ = width;
    doublings_ = 0;
    while ((kFirstRows << (doublings_ + 1)) * RowBytes(width) <= kBlockBytes) ++doublings_;
}

void RowStore::clear() {
    size_t start = 0;
    for (size_t k = 0; k < blocks_.size(); ++k) {
        Block& b = blocks_[k];
        const size_t used = std::min(rowsIn(k), size_ - std::min(size_, start));
        std::destroy_n(b.values, used * width_);
        start += rowsIn(k);
        ::operator delete(b.memory);
    }
    blocks_.clear();
    faults_.clear();
    size_ = 0;
}

size_t RowStore::rowsIn(size_t block) const { return kFirstRows << std::min(block, doublings_); }

std::pair<size_t, size_t> RowStore::locate(size_t row) const {
    const size_t growing = kFirstRows * ((size_t(1) << doublings_) - 1);  // the rows of the growing blocks
    if (row < growing) {
        const size_t k = static_cast<size_t>(std::bit_width(row / kFirstRows + 1)) - 1;
        return {k, row - kFirstRows * ((size_t(1) << k) - 1)};
    }
    const size_t rows = kFirstRows << doublings_;
    return {doublings_ + (row - growing) / rows, (row - growing) % rows};
}

void RowStore::addBlock() {
    const size_t rows = rowsIn(blocks_.size());
    Block b;
    b.bytes = rows * RowBytes(width_);
    b.memory = ::operator new(b.bytes);
    char* at = static_cast<char*>(b.memory);
    b.values = reinterpret_cast<rt::Variant*>(at);
    b.ids = reinterpret_cast<int64_t*>(at + rows * width_ * sizeof(rt::Variant));
    b.deleted = reinterpret_cast<bool*>(at + rows * (width_ * sizeof(rt::Variant) + sizeof(int64_t)));
    blocks_.push_back(b);
}

size_t RowStore::append() {
    auto [k, at] = locate(size_);
    if (k == blocks_.size()) addBlock();
    Block& b = blocks_[k];
    std::uninitialized_value_construct_n(b.values + at * width_, width_);
    b.ids[at] = 0;
    b.deleted[at] = false;
    return size_++;
}

std::span<rt::Variant> RowStore::values(size_t row) {
    auto [k, at] = locate(row);
    return {blocks_[k].values + at * width_, width_};
}

std::span<const rt::Variant> RowStore::values(size_t row) const {
    auto [k, at] = locate(row);
    return {blocks_[k].values + at * width_, width_};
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

const RowStore::Faults* RowStore::faults(size_t row) const {
    if (faults_.empty()) return nullptr;
    auto it = faults_.find(row);
    return it == faults_.end() ? nullptr : &it->second;
}

void RowStore::setFaults(size_t row, Faults faults) {
    if (faults.empty()) faults_.erase(row);
    else faults_[row] = std::move(faults);
}

}  // namespace ado
