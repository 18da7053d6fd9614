/*
 * Defines the table-use record over [POS_OE_TABLE], keyed by its own [ID].
 */
#include "core/posrecords/POS_OE_TABLE.h"

namespace tol {

TOL_DEFINE_RECORD(POS_OE_TABLE, POS_OE_TABLE_COLUMNS, .table = "POS_OE_TABLE", .key = "ID")

}  // namespace tol
