#pragma once
// SystemVariabel: one row of [System Variabel], the name/value store (the
// module SysVar reaches the same table with its own statements).
#include "core/framework/TableRecord.h"

namespace tol {

#define SYSTEMVARIABEL_COLUMNS(X) \
    X("VarName", VarName, Text)   \
    X("VarLen", VarLen, Long)     \
    X("VarValue", VarValue, Text) \
    X("Keterangan", Keterangan, Text)

class SystemVariabelList;
class TOL_API SystemVariabel : public TableRecord {
    TOL_RECORD(SystemVariabel, SYSTEMVARIABEL_COLUMNS)
};
TOL_LIST(SystemVariabel, SYSTEMVARIABEL_COLUMNS)

}  // namespace tol
