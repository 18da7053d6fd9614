#include "platform/ado/Error.h"

namespace ado {

ErrorKind KindOf(const std::exception& e) {
    auto* err = dynamic_cast<const Error*>(&e);
    return err ? err->Kind : ErrorKind::Other;
}

}  // namespace ado
