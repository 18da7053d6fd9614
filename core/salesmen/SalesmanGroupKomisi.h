#pragma once
// SalesmanGroupKomisi: a commission record, a row of [Salesman Group Komisi]
// keyed by the date and time of its creation: the group, the salesman, the
// invoice with its amount, the commission percentage and amount, and a text.
// Its list keys each record by the ordinary text of that date.
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESMANGROUPKOMISI_COLUMNS(X)           \
    X("Created Date", CreatedDate, Date)         \
    X("GroupID", GroupID, Text)                  \
    X("Salesman", Salesman, Text)                \
    X("Invoice Number", InvoiceNumber, Text)     \
    X("Invoice Amount", InvoiceAmount, Currency) \
    X("Komisi Prc", KomisiPrc, Single)           \
    X("Komisi Amount", KomisiAmount, Currency)   \
    X("Keterangan", Keterangan, Text)

class SalesmanGroupKomisiList;
class TOL_API SalesmanGroupKomisi : public TableRecord {
    TOL_RECORD(SalesmanGroupKomisi, SALESMANGROUPKOMISI_COLUMNS)
};
TOL_LIST(SalesmanGroupKomisi, SALESMANGROUPKOMISI_COLUMNS)

}  // namespace tol
