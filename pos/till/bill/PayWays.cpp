#include "pos/till/bill/PayWays.h"

#include <algorithm>

void Wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    // The compiler may not drop the fill: the text is read once more.
    volatile char keep = text.empty() ? 0 : text[0];
    (void)keep;
    text.clear();
}

void CardDetails::Clear() {
    Wipe(type);
    Wipe(name);
    Wipe(number);
    Wipe(expiry);
}

std::string MaskCardNumber(const std::string& number) {
    // Digits, and the stars of a number masked before: masking twice changes nothing.
    std::string kept;
    for (char c : number)
        if ((c >= '0' && c <= '9') || c == '*') kept += c;
    if (kept.size() <= 4) return std::string(kept.size(), '*');
    return std::string(kept.size() - 4, '*') + kept.substr(kept.size() - 4);
}
