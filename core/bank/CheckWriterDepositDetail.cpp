/*
 * Defines the deposit-line record and adjusts one column's setting name through a function handed
 * over with the definition.
 */
#include "core/bank/CheckWriterDepositDetail.h"

namespace tol {

namespace {

// "Customer" sets the property customer by name; "customer" sets nothing.
void CheckWriterDepositDetailDepartures(TableDef& d) { d.col("Customer").setName = "Customer"; }

}  // namespace

// The function finds its column by the text "Customer", so renaming that column in the macro means
// changing the lookup too; the member itself is customer.
TOL_DEFINE_RECORD(CheckWriterDepositDetail, CHECKWRITERDEPOSITDETAIL_COLUMNS, .table = "Check Writer Deposit Detail",
                  .key = "Line Number", .clsid = "{97CE6915-842F-4FDE-ADC0-847DB2C52D68}",
                  .iid = "{3C7A3AFD-3F38-4B83-ABEF-20A1BFE4B748}",
                  .eventsIid = "{22D3C134-F41E-4852-A0CC-A07C9EF229C8}",
                  .listClsid = "{F19F7222-8499-4B5E-A91A-B35B0274FDFC}",
                  .listIid = "{01AA96C6-D50F-4636-AF8C-5041779CF3AD}",
                  .listEventsIid = "{1CBB591E-6EF3-410B-9DD5-862CD1D2D149}",
                  .departures = CheckWriterDepositDetailDepartures)

}  // namespace tol
