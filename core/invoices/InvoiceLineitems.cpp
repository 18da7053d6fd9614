#include "core/invoices/InvoiceLineitems.h"

#include "core/framework/RowAccess.h"

namespace tol {

namespace {

bool IsEmptyText(const rt::Variant& v) { return v.isString() && v.asString().empty(); }

void InvoiceLineitemsDepartures(TableDef& d) {
    d.col("Line Number").sqlType = "COUNTER";
    // Read by Load alone: Save, LoadList, CopyMe and the list's Add leave
    // them out, and the list does not name them.
    for (const char* name : {"Forex Price", "Base Curr Amount", "Disc_2", "Disc_Amount_2", "Disc_3", "Disc_Amount_3"})
        d.col(name).flags |= colNoSave | colNoLoadList | colNoCopy | colNoAdd | colNotListed;
    // Written by the till's own statements (besides the columns of the
    // schema upgrade's second step, which the till writes too).
    d.extraSchemaColumns = {"[Nett Amount] CURRENCY", "[SC Amount] CURRENCY"};
}

}  // namespace

TOL_DEFINE_RECORD(InvoiceLineitems, INVOICELINEITEMS_COLUMNS, .table = "Invoice Lineitems", .key = "Line Number",
                  .clsid = "{98E5F737-4E50-46D9-A332-D877216E396D}", .iid = "{5240DEE8-2061-4271-B3CA-A475C7BB90CC}",
                  .eventsIid = "{A9966FD7-CFE3-4A44-A23A-E6AEC2CB97C1}",
                  .listClsid = "{81B7A7A8-B98A-482F-BA74-905F9E990238}",
                  .listIid = "{27BACCCF-F62C-43FA-A003-00E29CB112B5}",
                  .listEventsIid = "{D39AD93C-254F-4A49-8545-2E29A07A7CF0}", .keyAutoNumber = true,
                  .listCreatable = true, .departures = InvoiceLineitemsDepartures)

void InvoiceLineitems::WriteColumns(RowWrite& row, bool adding) {
    TableRecord::WriteColumns(row, adding);
    if (IsEmptyText(row.Get("Unit"))) row.Set("Unit", rt::Variant("PCS"));
    if (IsEmptyText(row.Get("Multi Unit"))) row.Set("Multi Unit", row.Get("Unit"));
}

}  // namespace tol
