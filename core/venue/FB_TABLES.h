#pragma once
// FB_TABLES: one table number, a row of [FB_TABLES], whose only column is
// its key: a stored number is never changed, only added or deleted.
#include "core/framework/TableRecord.h"

namespace tol {

#define FB_TABLES_COLUMNS(X) X("TableNo", TableNo, Text, 50)

class FB_TABLESList;
class TOL_API FB_TABLES : public TableRecord {
    TOL_RECORD(FB_TABLES, FB_TABLES_COLUMNS)
};
TOL_LIST(FB_TABLES, FB_TABLES_COLUMNS)

}  // namespace tol
