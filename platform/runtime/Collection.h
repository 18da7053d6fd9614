#pragma once
// The keyed Collection of the original language: ordered, 1-based, each
// member with an optional text key; keys are unique and compared without
// regard to case. Add with a key already present raises error 457; Item and
// Remove with a position or key not present raise error 5 (Invalid procedure call).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"

namespace rt {

template <class T = Variant>
class Collection {
public:
    long Count() const { return static_cast<long>(items_.size()); }

    void Add(T item, const std::string& key = "") {
        if (!key.empty()) {
            std::string k = UCase(key);
            if (index_.count(k))
                Raise(errKeyAlreadyAssociated, "This key is already associated with an element of this collection");
            items_.push_back({std::move(item), key});
            index_[k] = items_.size() - 1;
        } else {
            items_.push_back({std::move(item), key});
        }
    }
    bool Exists(const std::string& key) const { return index_.count(UCase(key)) != 0; }
    // 1-based position
    const T& Item(long position) const { return items_.at(checkPos(position)).value; }
    T& Item(long position) { return items_.at(checkPos(position)).value; }
    const T& Item(const std::string& key) const { return items_[checkKey(key)].value; }
    T& Item(const std::string& key) { return items_[checkKey(key)].value; }
    const std::string& KeyAt(long position) const { return items_.at(checkPos(position)).key; }

    void Remove(long position) { eraseAt(checkPos(position)); }
    void Remove(const std::string& key) { eraseAt(checkKey(key)); }
    void Clear() {
        items_.clear();
        index_.clear();
    }

    // for-each in position order
    struct Entry {
        T value;
        std::string key;
    };
    struct iterator {
        typename std::vector<Entry>::const_iterator it;
        const T& operator*() const { return it->value; }
        iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const iterator& o) const { return it != o.it; }
    };
    iterator begin() const { return {items_.begin()}; }
    iterator end() const { return {items_.end()}; }

private:
    size_t checkPos(long position) const {
        if (position < 1 || position > Count()) Raise(errInvalidProcCall, "Invalid procedure call or argument");
        return static_cast<size_t>(position - 1);
    }
    size_t checkKey(const std::string& key) const {
        auto f = index_.find(UCase(key));
        if (f == index_.end()) Raise(errInvalidProcCall, "Invalid procedure call or argument");
        return f->second;
    }
    void eraseAt(size_t i) {
        items_.erase(items_.begin() + static_cast<long>(i));
        index_.clear();
        for (size_t j = 0; j < items_.size(); ++j)
            if (!items_[j].key.empty()) index_[UCase(items_[j].key)] = j;
    }
    std::vector<Entry> items_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace rt
