// A deposit line's customer goes by its column's name "Customer" when set by
// name, though the property is spelled customer.
#include "core/bank/CheckWriterDepositDetail.h"
#include "tests/core/SetByNameCases.h"

namespace {

TEST(BankDeposit, CustomerIsSetByItsColumnsName) {
    const tol::TableDef& deposit = tol::CheckWriterDepositDetail::Def();
    fwtest::ExpectSetByName({
        {deposit, "Customer", "Customer"},
        {deposit, "customer", nullptr},
        {deposit, "CheckNumber", "Check Number"},
    });
}

}  // namespace
