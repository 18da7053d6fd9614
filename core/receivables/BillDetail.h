#pragma once
// BillDetail: one line of a customer bill, a row of [Bill Detail]: an invoice
// the bill lists, with its number within the bill, date, remark, amount and
// due date. Every line of a bill carries the bill's Bill ID, so the key
// repeats: a new object adds a line of its own, and a loaded one writes or
// deletes only the line it was loaded from.
#include "core/framework/TableRecord.h"

namespace tol {

#define BILLDETAIL_COLUMNS(X)                    \
    X("Bill ID", BillID, Text, 50)               \
    X("No", No, Long)                            \
    X("Tanggal", Tanggal, Date)                  \
    X("Invoice Number", InvoiceNumber, Text, 50) \
    X("Keterangan", Keterangan, Text, 100)       \
    X("Amount", Amount, Currency)                \
    X("Tgl Jatuh Tempo", TglJatuhTempo, Date)

class BillDetailList;
class TOL_API BillDetail : public TableRecord {
    TOL_RECORD(BillDetail, BILLDETAIL_COLUMNS)
};
TOL_LIST(BillDetail, BILLDETAIL_COLUMNS)

}  // namespace tol
