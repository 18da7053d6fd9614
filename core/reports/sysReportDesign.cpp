#include "core/reports/sysReportDesign.h"

namespace tol {

namespace {

// The number's column is spelled "id" in lower case, and setting it by name
// takes that spelling: "id" sets the property ID, "ID" sets nothing.
void sysReportDesignDepartures(TableDef& d) { d.col("id").setName = "id"; }

}  // namespace

TOL_DEFINE_RECORD(sysReportDesign, SYSREPORTDESIGN_COLUMNS, .table = "sysReportDesign", .key = "Report Group",
                  .clsid = "{4F6C139B-48CA-4FA8-BF1C-CC697F4D3372}", .iid = "{DFA8CA6D-5010-4B4B-A637-E9DD6E385305}",
                  .eventsIid = "{2CA6CFBC-41CB-4C12-B485-56E8E7495AAB}",
                  .listClsid = "{1BA48CAB-69F7-4AF2-BDC5-58B840A5592D}",
                  .listIid = "{38635A95-46DC-4DCE-8064-D1758DC7B155}",
                  .listEventsIid = "{85CAAC8B-AFF6-4B37-B7EB-2223A692219D}", .departures = sysReportDesignDepartures)

}  // namespace tol
