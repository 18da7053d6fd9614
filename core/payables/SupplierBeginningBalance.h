#pragma once
// SupplierBeginningBalance: a supplier's payable figures on a date, a row of
// [Supplier Beginning Balance], keyed by the date alone [Tanggal]: the
// supplier's number, the opening, current and closing payable ([Hutang Awal],
// [Hutang], [Hutang Akhir]), the amounts in and out and the opening-balance
// flag. Every supplier may have a row on the same date, so the key repeats: a
// new object adds a row of its own, and a loaded one writes or deletes only
// the row it was loaded from. The date reaches SQL, and the list's keys, in
// the fixed US text, so the database reads the date meant whatever the
// machine's regional settings.
#include "core/framework/TableRecord.h"

namespace tol {

#define SUPPLIERBEGINNINGBALANCE_COLUMNS(X)        \
    X("Tanggal", Tanggal, Date)                    \
    X("Supplier Number", SupplierNumber, Text, 50) \
    X("Hutang Awal", HutangAwal, Currency)         \
    X("Hutang", Hutang, Currency)                  \
    X("Hutang Akhir", HutangAkhir, Currency)       \
    X("AmountIN", AmountIN, Currency)              \
    X("AmountOUT", AmountOUT, Currency)            \
    X("flagawal", flagawal, Boolean)

class SupplierBeginningBalanceList;
class TOL_API SupplierBeginningBalance : public TableRecord {
    TOL_RECORD(SupplierBeginningBalance, SUPPLIERBEGINNINGBALANCE_COLUMNS)
};
TOL_LIST(SupplierBeginningBalance, SUPPLIERBEGINNINGBALANCE_COLUMNS)

}  // namespace tol
