// The library's tests hash passwords with libsodium's cheapest parameters;
// the one case that checks the real ones switches them back.
#include "db/schema/PasswordHash.h"

namespace {
[[maybe_unused]] const bool kCheap = [] {
    db::UseCheapestHashingForTests();
    return true;
}();
}  // namespace
