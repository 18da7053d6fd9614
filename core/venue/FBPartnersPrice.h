#pragma once
// FBPartnersPrice: a partner's price for a department in one session, a row
// of [FB Partners Price]. The key is the session; the rows of one session
// are told apart by partner and department as well: a new price for a
// partner, department and session that the table already holds replaces
// that row's ID and price instead of adding a second row. [ID] is an
// ordinary number that the caller gives. Load by session reads the
// session's first row in the order the rows were added, and a list holds
// the first row of each session it reads.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBPARTNERSPRICE_COLUMNS(X) \
    X("ID", ID, Long)              \
    X("Partner", Partner, Text)    \
    X("Dept", Dept, Text)          \
    X("Session", Session, Text)    \
    X("Price", Price, Currency)

class FBPartnersPriceList;
class TOL_API FBPartnersPrice : public TableRecord {
    TOL_RECORD(FBPartnersPrice, FBPARTNERSPRICE_COLUMNS)
};
TOL_LIST(FBPartnersPrice, FBPARTNERSPRICE_COLUMNS)

}  // namespace tol
