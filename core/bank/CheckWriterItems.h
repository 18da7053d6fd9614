#pragma once
// CheckWriterItems: one distribution line of a bank transaction, a row of
// [Check Writer Items] keyed by [Line Number]: the transaction's number and
// type, the account as a number and as text, a description, the amount and
// comments. Nothing reads the transaction itself. Should line numbers repeat
// across transactions, a loaded line saves and deletes exactly the row it
// was read from.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHECKWRITERITEMS_COLUMNS(X)    \
    X("Trans ID", TransID, Long)       \
    X("Trans Type", TransType, Text)   \
    X("Line Number", LineNumber, Long) \
    X("Account ID", AccountID, Long)   \
    X("Amount", Amount, Currency)      \
    X("Comments", Comments, Text)      \
    X("Account", Account, Text)        \
    X("Description", Description, Text)

class CheckWriterItemsList;
class TOL_API CheckWriterItems : public TableRecord {
    TOL_RECORD(CheckWriterItems, CHECKWRITERITEMS_COLUMNS)
};
TOL_LIST(CheckWriterItems, CHECKWRITERITEMS_COLUMNS)

}  // namespace tol
