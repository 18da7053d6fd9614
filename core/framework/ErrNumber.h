#pragma once
// ErrNumber: one entry of the error-number catalogue [Err Number].
#include "core/framework/TableRecord.h"

namespace tol {

// The property ErrNumber shares its class's name, which a C++ member cannot:
// its accessors are ErrNumber_() / setErrNumber_(); the trailing underscore is
// not part of the property's name (GetDataByName, SetDataByName).
#define ERRNUMBER_COLUMNS(X)                  \
    X("ErrNumber", ErrNumber_, Single)        \
    X("ErrDescription", ErrDescription, Text) \
    X("ErrDisplay", ErrDisplay, Boolean)      \
    X("ErrDescBahasa", ErrDescBahasa, Text)

class ErrNumberList;
class TOL_API ErrNumber : public TableRecord {
    TOL_RECORD(ErrNumber, ERRNUMBER_COLUMNS)
};
TOL_LIST(ErrNumber, ERRNUMBER_COLUMNS)

}  // namespace tol
