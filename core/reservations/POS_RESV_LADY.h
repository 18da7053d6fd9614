#pragma once
// POS_RESV_LADY: an advance reservation of a companion, a row of [POS_RESV_LADY]
// numbered by [ID]; the LadyCode column names the companion. A client drives the
// reservation's whole life (entered, confirmed, used) by setting its columns.
#include "core/framework/TableRecord.h"
#include "core/reservations/ResvColumns.h"

namespace tol {

#define POS_RESV_LADY_COLUMNS(X) POS_RESV_COLUMNS(X, "LadyCode", LadyCode)

class POS_RESV_LADYList;
class TOL_API POS_RESV_LADY : public TableRecord {
    TOL_RECORD(POS_RESV_LADY, POS_RESV_LADY_COLUMNS)
};
TOL_LIST(POS_RESV_LADY, POS_RESV_LADY_COLUMNS)

}  // namespace tol
