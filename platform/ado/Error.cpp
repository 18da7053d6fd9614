#include "platform/ado/Error.h"

#include "platform/runtime/Strings.h"

namespace ado {

ErrorKind KindOf(const std::exception& e) {
    auto* err = dynamic_cast<const Error*>(&e);
    return err ? err->Kind : ErrorKind::Other;
}

bool WrittenLaterTo(const std::exception& e, const std::string& table) {
    auto* err = dynamic_cast<const Error*>(&e);
    return err && !err->WrittenLater.empty() && rt::EqualsNoCase(err->WrittenLater, table);
}

}  // namespace ado
