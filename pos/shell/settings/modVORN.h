#pragma once
// The position of a shipping location in [Shipping Locations].
#include <cstdint>
#include <string>

namespace modVORN {

// The zero-based position, in the database's order, of the first location
// whose number equals the argument (any letter case); 0 when none does.
int16_t LocationIndex(const std::string& locationNumber);

}  // namespace modVORN
