#include "platform/ado/Provider.h"

#include <cctype>

namespace ado {

namespace {
std::string lowered(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}
}  // namespace

void ColumnSet::index() {
    byName.clear();
    for (size_t i = 0; i < columns.size(); ++i) byName.emplace(lowered(columns[i].name), static_cast<int>(i));
}

int ColumnSet::indexOf(const std::string& name) const {
    auto it = byName.find(lowered(name));
    return it == byName.end() ? -1 : it->second;
}

}  // namespace ado
