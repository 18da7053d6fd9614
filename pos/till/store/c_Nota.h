#pragma once
// The till's bill: here, the number the next bill is to get.
#include <string>

#include "pos/till/store/modNota.h"

class c_Nota {
public:
    // The pattern name in [system variabel] of the bill numbers.
    static constexpr const char* NumberingName = "POS Numbering";
    static constexpr const char* DefaultPattern = "!POS~@-~$00001";

    // The first number of the stored pattern that no stored bill uses; the
    // stored counter is advanced past the numbers taken. Nothing is reserved:
    // two calls without a bill saved in between give the same number. A
    // missing pattern is stored as the default first. Errors raise: the
    // database layer's as they are; a pattern that cannot be had otherwise
    // raises "Penomoran nota tidak bisa dibaca: ...".
    std::string NextNumber();
    // The number the stored pattern gives now, not looked up.
    std::string Candidate();

    // The drawing of a saved or joined bill's number from the stored pattern.
    static modNota::Numbering BillNumbering();
};
