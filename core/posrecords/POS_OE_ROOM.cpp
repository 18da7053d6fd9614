/*
 * Defines the room-use record over [POS_OE_ROOM], keyed by its own [ID].
 */
#include "core/posrecords/POS_OE_ROOM.h"

namespace tol {

TOL_DEFINE_RECORD(POS_OE_ROOM, POS_OE_ROOM_COLUMNS, .table = "POS_OE_ROOM", .key = "ID")

}  // namespace tol
