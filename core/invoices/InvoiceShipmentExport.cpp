/*
 * Defines the export-shipment record by joining its column list to the table, the key column and
 * the identifiers of the record and its list.
 */
#include "core/invoices/InvoiceShipmentExport.h"

namespace tol {

// Unlike Invoice, which has the same key column, this sets neither .keyUnique nor .keyRequired.
TOL_DEFINE_RECORD(InvoiceShipmentExport, INVOICESHIPMENTEXPORT_COLUMNS, .table = "Invoice Shipment Export",
                  .key = "Invoice Number", .clsid = "{7C28B1C1-517F-4C47-B03B-80D666D34E4C}",
                  .iid = "{6DA90C90-1E4B-414C-B3E0-585D14B6A0F2}",
                  .eventsIid = "{97C73AC3-E1A4-4CD4-8886-2CBC4B3A94C3}",
                  .listClsid = "{4AAAABAF-6E5B-4635-B650-19EF43CD9CE4}",
                  .listIid = "{27EA3240-98DC-45AB-A49D-CC703A08AD16}",
                  .listEventsIid = "{52E1B056-3175-46E9-903A-8A63224C588B}")

}  // namespace tol
