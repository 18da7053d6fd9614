#pragma once
// POS_RESV_TABLE: an advance reservation of a table, a row of [POS_RESV_TABLE]
// numbered by [ID]; the TableCode column names the table. A client drives the
// reservation's whole life (entered, confirmed, used) by setting its columns.
#include "core/framework/TableRecord.h"
#include "core/reservations/ResvColumns.h"

namespace tol {

#define POS_RESV_TABLE_COLUMNS(X) POS_RESV_COLUMNS(X, "TableCode", TableCode)

class POS_RESV_TABLEList;
class TOL_API POS_RESV_TABLE : public TableRecord {
    TOL_RECORD(POS_RESV_TABLE, POS_RESV_TABLE_COLUMNS)
};
TOL_LIST(POS_RESV_TABLE, POS_RESV_TABLE_COLUMNS)

}  // namespace tol
