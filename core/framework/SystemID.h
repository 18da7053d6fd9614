#pragma once
// SystemID: one numbering series of [SystemID], a code and its next number.
#include "core/framework/TableRecord.h"

namespace tol {

#define SYSTEMID_COLUMNS(X) \
    X("Code", Code, Text)   \
    X("Next Number", NextNumber, Long)

class SystemIDList;
class TOL_API SystemID : public TableRecord {
    TOL_RECORD(SystemID, SYSTEMID_COLUMNS)
};
TOL_LIST(SystemID, SYSTEMID_COLUMNS)

}  // namespace tol
