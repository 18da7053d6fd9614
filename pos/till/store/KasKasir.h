#pragma once
// The till's cash book of its drawer in [Kas Kasir]: one row per opening
// float (a positive amount) or pick-up (a negative amount). Several rows may
// share a till and a day.
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"

class KasKasir {
public:
    // Adds one row of the day of tanggal; a database error goes to the caller.
    static void Ins(const std::string& comNo, rt::DateTime tanggal, rt::Currency jumlah, const std::string& supervisor,
                    rt::Currency jmlAkhir);
};
