#pragma once
// Salesman: a salesman, a row of [Salesman] keyed by its own [Salesman]
// column, with two commission rates and a sales type. The key's property
// bears the class's name (Salesman_ in C++, Salesman to the data source).
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESMAN_COLUMNS(X)                         \
    X("Salesman", Salesman_, Text)                  \
    X("Commission Rate 1", CommissionRate1, Single) \
    X("Commission Rate 2", CommissionRate2, Single) \
    X("SalesType", SalesType, Text)

class SalesmanList;
class TOL_API Salesman : public TableRecord {
    TOL_RECORD(Salesman, SALESMAN_COLUMNS)
};
TOL_LIST(Salesman, SALESMAN_COLUMNS)

}  // namespace tol
