/*
 * Defines the companion-time record over [POS_OE_LADY], keyed by its own [ID].
 */
#include "core/posrecords/POS_OE_LADY.h"

namespace tol {

TOL_DEFINE_RECORD(POS_OE_LADY, POS_OE_LADY_COLUMNS, .table = "POS_OE_LADY", .key = "ID")

}  // namespace tol
