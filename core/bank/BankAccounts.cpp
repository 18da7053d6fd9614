/*
 * Supplies the table name, key and identifiers for BankAccounts, whose columns come from the
 * header's macro.
 */
#include "core/bank/BankAccounts.h"

namespace tol {

// The key is the column's text, spaces included, not the member name BankAccountNumber.
TOL_DEFINE_RECORD(BankAccounts, BANKACCOUNTS_COLUMNS, .table = "Bank Accounts", .key = "Bank Account Number",
                  .clsid = "{7906815A-3839-4901-97A2-F02A5ECDCDAC}", .iid = "{57FE17DD-FF81-4D75-9A55-64D6175FBBAF}",
                  .eventsIid = "{F06C7913-CD7C-432B-9FEC-330036329191}",
                  .listClsid = "{F1836403-9B54-4560-A8B5-D622736FF562}",
                  .listIid = "{9001C190-F33B-42E1-BBD1-A8F9AA47130F}",
                  .listEventsIid = "{BD4A5F80-C6EC-4E63-A9CB-96AC1FB7B795}")

}  // namespace tol
