#pragma once
// Wilayah: one region name, a row of [Wilayah]; the name is the whole row.
#include "core/framework/TableRecord.h"

namespace tol {

#define WILAYAH_COLUMNS(X) X("Wilayah", Wilayah_, Text)

class WilayahList;
class TOL_API Wilayah : public TableRecord {
    TOL_RECORD(Wilayah, WILAYAH_COLUMNS)
};
TOL_LIST(Wilayah, WILAYAH_COLUMNS)

}  // namespace tol
