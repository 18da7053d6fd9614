#pragma once
// BankAccounts: one bank account, a row of [Bank Accounts] keyed by
// [Bank Account Number]: its type, the bank's name, ABA number, routing code
// and address, a contact with phone and fax numbers, the starting check
// number, the date and balance of the last bank statement, the account and
// the MICR line. Nothing here numbers or prints checks.
#include "core/framework/TableRecord.h"

namespace tol {

#define BANKACCOUNTS_COLUMNS(X)                                          \
    X("Bank Account Number", BankAccountNumber, Text)                    \
    X("TypeX", TypeX, Text)                                              \
    X("Bank Name", BankName, Text)                                       \
    X("ABA Number", ABANumber, Text)                                     \
    X("Routing Code", RoutingCode, Text)                                 \
    X("Street", Street, Text)                                            \
    X("Suite", Suite, Text)                                              \
    X("City", City, Text)                                                \
    X("State/Province", StateProvince, Text)                             \
    X("Zip/Postal Code", ZipPostalCode, Text)                            \
    X("Country", Country, Text)                                          \
    X("Contact Name", ContactName, Text)                                 \
    X("Phone Number", PhoneNumber, Text)                                 \
    X("Fax Number", FaxNumber, Text)                                     \
    X("Starting Check Number", StartingCheckNumber, Double)              \
    X("Last Bank Statement Date", LastBankStatementDate, Date)           \
    X("Last Bank Statement Balance", LastBankStatementBalance, Currency) \
    X("Account ID", AccountID, Long)                                     \
    X("MICR Line", MICRLine, Text)

class BankAccountsList;
class TOL_API BankAccounts : public TableRecord {
    TOL_RECORD(BankAccounts, BANKACCOUNTS_COLUMNS)
};
TOL_LIST(BankAccounts, BANKACCOUNTS_COLUMNS)

}  // namespace tol
