#pragma once
// BillHeader: the head of a customer bill (a collection statement listing a
// customer's invoices), a row of [Bill Header]: its Bill ID, the customer, the
// date and the amount. Its lines are the [Bill Detail] rows of the same Bill
// ID; nothing here computes the amount from them or touches them.
#include "core/framework/TableRecord.h"

namespace tol {

#define BILLHEADER_COLUMNS(X)                      \
    X("Bill ID", BillID, Text, 50)                 \
    X("Customer Number", CustomerNumber, Text, 50) \
    X("Bill Date", BillDate, Date)                 \
    X("Amount", Amount, Currency)

class BillHeaderList;
class TOL_API BillHeader : public TableRecord {
    TOL_RECORD(BillHeader, BILLHEADER_COLUMNS)
};
TOL_LIST(BillHeader, BILLHEADER_COLUMNS)

}  // namespace tol
