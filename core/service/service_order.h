#pragma once
// service_order: one after-sales service order, a row of [service_order]
// keyed by its document number [no_bukti]: the customer, the product serviced,
// the amounts (service, fee, delivery, other, tax, discount, parts) with the
// tax and discount rates, comments, the order, completion, purchase and
// warranty-end dates, the finished flag and the invoice the order came from.
// Nothing is added up or worked out: every column is stored as the caller
// sets it. The columns [model] and [tanggal] are spelled in lower case, and
// setting a field by name takes those spellings ("model", "tanggal").
#include "core/framework/TableRecord.h"

namespace tol {

#define SERVICE_ORDER_COLUMNS(X)                            \
    X("no_bukti", no_bukti, Text)                           \
    X("customer", customer, Text)                           \
    X("alt_phone", alt_phone, Text)                         \
    X("cust_po", cust_po, Text)                             \
    X("serv_rep", serv_rep, Text)                           \
    X("manufacture", manufacture, Text)                     \
    X("model", Model, Text)                                 \
    X("serial", serial, Text)                               \
    X("alt_id", alt_id, Text)                               \
    X("service_amt", service_amt, Currency)                 \
    X("ongkos_amt", ongkos_amt, Currency)                   \
    X("kirim_amt", kirim_amt, Currency)                     \
    X("lain_amt", lain_amt, Currency)                       \
    X("ppn_prc", ppn_prc, Single)                           \
    X("ppn_amt", ppn_amt, Currency)                         \
    X("disc_prc", disc_prc, Single)                         \
    X("disc_amt", disc_amt, Currency)                       \
    X("Comments", Comments, Text, memo)                     \
    X("tanggal", Tanggal, Date)                             \
    X("tanggal_selesai", tanggal_selesai, Date)             \
    X("tanggal_beli", tanggal_beli, Date)                   \
    X("selesai", selesai, Boolean)                          \
    X("part_amt", part_amt, Currency)                       \
    X("tanggal_akhir_garansi", tanggal_akhir_garansi, Date) \
    X("source_invoice_no", source_invoice_no, Text)

class service_orderList;
class TOL_API service_order : public TableRecord {
    TOL_RECORD(service_order, SERVICE_ORDER_COLUMNS)
};
TOL_LIST(service_order, SERVICE_ORDER_COLUMNS)

}  // namespace tol
