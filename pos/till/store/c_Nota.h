#pragma once
// The till's bill: here, the number the next bill is to get.
#include <string>

class c_Nota {
public:
    // The pattern name in [system variabel] of the bill numbers.
    static constexpr const char* NumberingName = "POS Numbering";
    static constexpr const char* DefaultPattern = "!POS~@-~$00001";

    // The first number of the stored pattern that no stored bill uses; the
    // stored counter is advanced past the numbers taken. Nothing is reserved:
    // two calls without a bill saved in between give the same number. A
    // missing pattern is stored as the default first. Errors raise; a pattern
    // that cannot be read raises "Penomoran nota tidak bisa dibaca: ...".
    std::string NextNumber();
};
