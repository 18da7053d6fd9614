// The platform's tests do not wait for their scratch databases' commits to
// reach the disk; the case that checks the real setting switches it back.
#include "platform/ado/Provider.h"

namespace {
[[maybe_unused]] const bool kFastTests = [] {
    ado::SkipDiskFlushForTests();
    return true;
}();
}  // namespace
