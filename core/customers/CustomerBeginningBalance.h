#pragma once
// CustomerBeginningBalance: a customer's receivable balance at a date, a row
// of [Customer Beginning Balance], keyed by the date alone [Tanggal]. Every
// customer may have a row on the same date, so the key repeats: a new object
// adds a row of its own, and a loaded one writes or deletes only the row it
// was loaded from. The date reaches SQL, and the list's keys, in the fixed
// US form (3/15/2024, with the time when it is not midnight), so the database
// reads the date meant whatever the regional settings.
#include "core/framework/TableRecord.h"

namespace tol {

#define CUSTOMERBEGINNINGBALANCE_COLUMNS(X)        \
    X("Tanggal", Tanggal, Date)                    \
    X("Customer Number", CustomerNumber, Text, 50) \
    X("Piutang Awal", PiutangAwal, Currency)       \
    X("Piutang", Piutang, Currency)                \
    X("Piutang Akhir", PiutangAkhir, Currency)     \
    X("AmountIN", AmountIN, Currency)              \
    X("AmountOUT", AmountOUT, Currency)            \
    X("flagawal", flagawal, Boolean)

class CustomerBeginningBalanceList;
class TOL_API CustomerBeginningBalance : public TableRecord {
    TOL_RECORD(CustomerBeginningBalance, CUSTOMERBEGINNINGBALANCE_COLUMNS)
};
TOL_LIST(CustomerBeginningBalance, CUSTOMERBEGINNINGBALANCE_COLUMNS)

}  // namespace tol
