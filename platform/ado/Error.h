#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Error.h"

namespace ado {

// An error raised by the database layer. Its number and description also go
// into the connection's Errors collection.
class Error : public rt::Error {
public:
    using rt::Error::Error;
    std::string SQLState;
    long NativeError = 0;
};

struct ErrorItem {
    long Number = 0;
    std::string Description;
    std::string Source;
    std::string SQLState;
    long NativeError = 0;
};

class Errors {
public:
    long Count() const { return static_cast<long>(items_.size()); }
    const ErrorItem& Item(long index) const { return items_.at(static_cast<size_t>(index)); }  // 0-based, as ADO
    void Clear() { items_.clear(); }
    void Add(ErrorItem e) { items_.push_back(std::move(e)); }
private:
    std::vector<ErrorItem> items_;
};

}  // namespace ado
