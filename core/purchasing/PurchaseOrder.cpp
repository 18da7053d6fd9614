#include "core/purchasing/PurchaseOrder.h"

namespace tol {

// The discount columns are spelt in lower case in the table and with capitals
// in their properties; setting a field by name takes the table's spelling
// ("disc_2"), not the property's ("Disc_2").
static void PurchaseOrderDepartures(TableDef& d) {
    for (const char* name : {"disc_amount_1", "disc_2", "disc_amount_2", "disc_3", "disc_amount_3"})
        d.col(name).setName = name;
}

TOL_DEFINE_RECORD(PurchaseOrder, PURCHASEORDER_COLUMNS, .table = "Purchase Order", .key = "Purchase Order Number",
                  .clsid = "{4BE1FE5E-FFEA-44DA-82F9-F892B6B4609E}", .iid = "{C0992D63-8125-434D-9B14-1CB3913435AF}",
                  .eventsIid = "{230ABFE8-2DC3-45B0-A369-F7BED7137B52}",
                  .listClsid = "{F83CCAD5-D20B-4C4C-ACD8-37B5D1438D97}",
                  .listIid = "{ED7B892D-5F6E-41FF-9147-D5C2FEE8A394}",
                  .listEventsIid = "{0149D7C0-1582-4095-A513-E413D6CDB80D}", .departures = PurchaseOrderDepartures)

}  // namespace tol
