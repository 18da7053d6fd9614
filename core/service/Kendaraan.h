#pragma once
// Kendaraan: one vehicle, a row of [Kendaraan] keyed by its code [Kode]:
// the number plate, the driver's name and the capacity, all four as text of
// up to 50 characters (the capacity too: digits or words, as given).
#include "core/framework/TableRecord.h"

namespace tol {

#define KENDARAAN_COLUMNS(X)             \
    X("Kode", Kode, Text, 50)            \
    X("Nomor Plat", NomorPlat, Text, 50) \
    X("Nama Supir", NamaSupir, Text, 50) \
    X("Kapasitas", Kapasitas, Text, 50)

class KendaraanList;
class TOL_API Kendaraan : public TableRecord {
    TOL_RECORD(Kendaraan, KENDARAAN_COLUMNS)
};
TOL_LIST(Kendaraan, KENDARAAN_COLUMNS)

}  // namespace tol
