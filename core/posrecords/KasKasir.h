#pragma once
// KasKasir: one cash movement in the cash drawer of one till on one day, a row
// of [Kas Kasir]: the till's number [ComNo], the day [Tanggal] (held at 00:00,
// as the till's reports compare it with a day), the signed amount [Jumlah]
// (an opening float above 0, a pick-up below), the supervisor named for it
// and [JmlAkhir], which the till writes as 0. The till adds a row for every
// movement, so the table holds many rows per till and several per till and
// day; the class is keyed by the till all the same. A loaded object saves or
// deletes exactly the row it was read from, and a new object adds a row
// beside the till's others. LoadList keeps the first row of each till.
#include "core/framework/TableRecord.h"

namespace tol {

#define KASKASIR_COLUMNS(X)           \
    X("ComNo", ComNo, Text)           \
    X("Tanggal", Tanggal, Date)       \
    X("Jumlah", Jumlah, Currency)     \
    X("Supervisor", Supervisor, Text) \
    X("JmlAkhir", JmlAkhir, Currency)

class KasKasirList;
class TOL_API KasKasir : public TableRecord {
    TOL_RECORD(KasKasir, KASKASIR_COLUMNS)
};
TOL_LIST(KasKasir, KASKASIR_COLUMNS)

}  // namespace tol
