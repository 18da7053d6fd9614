/*
 * Converts column numbers to letters and parses cell references, counting in base 26 with digits 1
 * to 26 and no zero.
 */
#include "platform/office/CellRef.h"

#include <cctype>

namespace office {

std::string ColumnLetters(long col) {
    if (col < 1 || col > MaxColumns) return {};
    std::string out;
    // With no zero digit, 1 is taken off before each division: 28 gives B (27 % 26 = 1), then 27 /
    // 26 = 1 gives A in front, so AB.
    for (; col > 0; col = (col - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (col - 1) % 26));
    return out;
}

bool ParseCellRef(const std::string& ref, long& row, long& col) {
    size_t i = 0;
    long c = 0, r = 0;
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])); ++i) {
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
        // Tested after each letter, so a long run cannot overflow c.
        if (c > MaxColumns) return false;
    }
    const size_t letters = i;
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])); ++i) {
        r = r * 10 + (ref[i] - '0');
        if (r > MaxRows) return false;
    }
    // row and col are set only past this point; on false they keep their old values.
    if (letters == 0 || i == letters || i != ref.size() || r < 1) return false;
    row = r;
    col = c;
    return true;
}

}  // namespace office
