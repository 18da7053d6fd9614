/*
 * Defines the moved-quantity log record over [POS_TRX_COE], keyed by [TrxNo].
 */
#include "core/posrecords/POS_TRX_COE.h"

namespace tol {

TOL_DEFINE_RECORD(POS_TRX_COE, POS_TRX_COE_COLUMNS, .table = "POS_TRX_COE", .key = "TrxNo")

}  // namespace tol
