#include "core/posrecords/KasKasir.h"

namespace tol {

// The key repeats over the till's movements: its index stays a plain one.
TOL_DEFINE_RECORD(KasKasir, KASKASIR_COLUMNS, .table = "Kas Kasir", .key = "ComNo")

}  // namespace tol
