#include "core/items/Inventory.h"

namespace tol {

static void InventoryDepartures(TableDef& d) {
    // The picture reaches an object through LoadList, CopyMe, the list's Add
    // and field setting only; Load keeps Clear's 0 and Save never writes it.
    ColumnDef& picture = d.col("Item Picture");
    picture.flags |= colNoLoad | colNoSave;
    picture.sqlType = "LONGBINARY";
    // Columns no property maps (besides those of the schema upgrade): the
    // till keeps its quantity price breaks and the matrix flag with its own
    // statements.
    d.extraSchemaColumns = {
        "[QStep1] SINGLE",       "[QStep2] SINGLE",       "[QStep3] SINGLE", "[PriceStep1] CURRENCY",
        "[PriceStep2] CURRENCY", "[PriceStep3] CURRENCY", "[matrix] YESNO",
    };
}

TOL_DEFINE_RECORD(Inventory, INVENTORY_COLUMNS, .table = "Inventory", .key = "Item Number",
                  .clsid = "{CEC87B68-6120-4231-B117-7AA268C91CA0}", .iid = "{5BCCAE91-9BEB-4EFB-8C70-3C8144BC9BBE}",
                  .eventsIid = "{0AEB8257-F51E-45D0-ABF3-3A6F1DB5BE54}",
                  .listClsid = "{DB6640FA-7F7B-453F-A3AC-F65C1FFF0BEB}",
                  .listIid = "{45B66369-06F9-46DC-AE99-278EE79A6F45}",
                  .listEventsIid = "{8BDCF01B-A37A-40C9-8FFA-9989C953B6EA}", .departures = InventoryDepartures)

}  // namespace tol
