#include "platform/ado/Provider.h"

#include "platform/runtime/Strings.h"

namespace ado {


void ColumnSet::index() {
    byName.clear();
    for (size_t i = 0; i < columns.size(); ++i) byName.emplace(columns[i].name, static_cast<int>(i));
}

int ColumnSet::indexOf(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? -1 : it->second;
}

}  // namespace ado
