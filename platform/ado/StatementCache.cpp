/*
 * Builds the key under which plans are shared, adding to the shape what else can change a
 * translation.
 */
#include "platform/ado/StatementCache.h"

namespace ado {

std::string PlanKey(const std::string& shape, const Command& c) {
    std::string key;
    key.reserve(shape.size() + 8);
    key = shape;
    key += c.withRowId ? "\x02R" : "\x02-";
    if (c.parameterNames)
        for (const std::string& p : *c.parameterNames) {
            // The mark before each name keeps the two names a and b apart from the single name ab.
            key += '\x03';
            key += p;
        }
    // A caller's number is compared otherwise than a text (TranslateOptions::numberParameters).
    if (c.parameters) {
        key += '\x04';
        for (const rt::Variant& v : *c.parameters) key += IsNumberParameter(v) ? 'n' : '-';
    }
    return key;
}

bool IsNumberParameter(const rt::Variant& v) { return v.isNumeric() && !v.isEmpty(); }

}  // namespace ado
