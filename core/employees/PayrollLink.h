#pragma once
// PayrollLink: the remembered choices of a payroll export, a row of [Payroll
// Link] keyed by the name of its last check file: the last ledger file, bank
// account and source, and whether checks and ledger entries were selected.
// Nothing here writes an export file.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYROLLLINK_COLUMNS(X)                    \
    X("Last Check File", LastCheckFile, Text)     \
    X("Last GL File", LastGLFile, Text)           \
    X("Last Bank Account", LastBankAccount, Text) \
    X("Last Source", LastSource, Integer)         \
    X("Last selChecks", LastselChecks, Boolean)   \
    X("Last selGL", LastselGL, Boolean)

class PayrollLinkList;
class TOL_API PayrollLink : public TableRecord {
    TOL_RECORD(PayrollLink, PAYROLLLINK_COLUMNS)
};
TOL_LIST(PayrollLink, PAYROLLLINK_COLUMNS)

}  // namespace tol
