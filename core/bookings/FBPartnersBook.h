#pragma once
// FBPartnersBook: a partner booked on a bill, a row of [FB Partners Book]
// (bill number, partner, rate, session, department). A bill may carry
// several partners: its rows share the bill number, and each object saves
// and deletes the row it stands for. Load by bill number reads the bill's
// first row in the order the rows were added, and a list holds the first
// row of each bill it reads.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBPARTNERSBOOK_COLUMNS(X)            \
    X("Invoice Number", InvoiceNumber, Text) \
    X("Partner", Partner, Text)              \
    X("Tarif", Tarif, Currency)              \
    X("Session", Session, Text)              \
    X("Dept", Dept, Text)

class FBPartnersBookList;
class TOL_API FBPartnersBook : public TableRecord {
    TOL_RECORD(FBPartnersBook, FBPARTNERSBOOK_COLUMNS)
};
TOL_LIST(FBPartnersBook, FBPARTNERSBOOK_COLUMNS)

}  // namespace tol
