#pragma once
// The columns of a general-ledger journal line that the journal and its
// archive share, with the same names, types and order: the transaction
// number (the key), the company, the journal's GL ID, a date-and-time stamp,
// the account, the date, the debit and credit amounts, the source and the
// operation.
#define JOURNALLINE_COLUMNS(X)                \
    X("Transaction ID", TransactionID, Long)  \
    X("Company Code", CompanyCode, Text)      \
    X("GL ID", GLID, Text)                    \
    X("Date Time Stamp", DateTimeStamp, Date) \
    X("Account ID", AccountID, Long)          \
    X("DateX", DateX, Date)                   \
    X("Debit", Debit, Currency)               \
    X("Credit", Credit, Currency)             \
    X("Source", Source, Text)                 \
    X("Operation", Operation, Text)
