#include "core/invoices/Invoice.h"

namespace tol {

static void InvoiceDepartures(TableDef& d) {
    // The field setter by name knows these two with a small second letter.
    d.col("Source of Order").setName = "SourceofOrder";
    d.col("Shipped via").setName = "Shippedvia";
    // The till writes a bill's discount and tax totals with its own statements.
    d.extraSchemaColumns = {"[Disc Amount] CURRENCY", "[PPN Amount] CURRENCY"};
}

// A bill number names one bill on every till: the number is unique, and a
// bill without one is refused.
TOL_DEFINE_RECORD(Invoice, INVOICE_COLUMNS, .table = "Invoice", .key = "Invoice Number",
                  .clsid = "{74B05DC7-79AF-4490-993A-DA814D83D9B6}", .iid = "{683635CC-7CAF-4E72-A623-E3E654675502}",
                  .eventsIid = "{54B2D7DF-3F3C-42B8-8DE4-689B1E0E76EB}",
                  .listClsid = "{FCA7BFC5-F441-4589-92F9-E42ABF1C1144}",
                  .listIid = "{5FA3A063-3677-4926-B0DB-36EEEEFF7D1B}",
                  .listEventsIid = "{443BD960-1DBB-4335-BF5D-8AE825F0378A}", .keyUnique = true, .keyRequired = true,
                  .departures = InvoiceDepartures)

}  // namespace tol
