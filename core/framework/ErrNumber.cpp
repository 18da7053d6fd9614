/*
 * Expands the column list into record code, keyed by the column ErrNumber.
 */
#include "core/framework/ErrNumber.h"

namespace tol {

TOL_DEFINE_RECORD(ErrNumber, ERRNUMBER_COLUMNS, .table = "Err Number", .key = "ErrNumber")

}  // namespace tol
