#pragma once
// FixedAssetsType: one type of fixed asset, a row of the code table
// [Fixed Assets Type]. Its one column [TypeX] is both the key and the value:
// every statement, the field names and the data-source interfaces name it so.
// As with every key, Save writes it only when it adds the row; a type changed
// after Load is put back from the stored row.
#include "core/framework/TableRecord.h"

namespace tol {

#define FIXEDASSETSTYPE_COLUMNS(X) X("TypeX", TypeX, Text)

class FixedAssetsTypeList;
class TOL_API FixedAssetsType : public TableRecord {
    TOL_RECORD(FixedAssetsType, FIXEDASSETSTYPE_COLUMNS)
};
TOL_LIST(FixedAssetsType, FIXEDASSETSTYPE_COLUMNS)

}  // namespace tol
