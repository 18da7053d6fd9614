// The library's tests hash passwords with libsodium's cheapest parameters and
// do not wait for their scratch databases' commits to reach the disk; the
// cases that check the real settings switch them back.
#include "db/schema/PasswordHash.h"
#include "platform/ado/Provider.h"

namespace {
[[maybe_unused]] const bool kFastTests = [] {
    db::UseCheapestHashingForTests();
    ado::SkipDiskFlushForTests();
    return true;
}();
}  // namespace
