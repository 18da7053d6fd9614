#include "platform/ado/StatementCache.h"

namespace ado {

std::string PlanKey(const std::string& shape, const Command& c) {
    std::string key;
    key.reserve(shape.size() + 8);
    key = shape;
    key += c.withRowId ? "\x02R" : "\x02-";
    if (c.parameterNames)
        for (const std::string& p : *c.parameterNames) {
            key += '\x03';
            key += p;
        }
    return key;
}

}  // namespace ado
