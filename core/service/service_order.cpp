#include "core/service/service_order.h"

namespace tol {

namespace {

// "model" and "tanggal" set Model and Tanggal by name; "Model" and "Tanggal"
// set nothing.
void ServiceOrderDepartures(TableDef& d) {
    for (const char* name : {"model", "tanggal"}) d.col(name).setName = name;
}

}  // namespace

TOL_DEFINE_RECORD(service_order, SERVICE_ORDER_COLUMNS, .table = "service_order", .key = "no_bukti",
                  .clsid = "{F59D51AA-4A69-4F8E-922D-17FE7F4D26EC}", .iid = "{D0548626-BEC5-4F68-A6F7-7FE27BC709C2}",
                  .eventsIid = "{70C137BB-CC91-4687-A664-7BAAB33CE133}",
                  .listClsid = "{1289B912-33E8-40D3-92B1-3677599A2A1F}",
                  .listIid = "{0F5B7168-755C-41CE-8CD5-81EA556D3DF2}",
                  .listEventsIid = "{3A706B6B-1B55-4CE2-B978-CCAD491305F7}", .departures = ServiceOrderDepartures)

}  // namespace tol
