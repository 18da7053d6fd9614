/*
 * Defines the distribution-line record from the header's columns.
 */
#include "core/bank/CheckWriterItems.h"

namespace tol {

// The key is picked by name, not by position: "Line Number" is third in the macro, after "Trans
// ID" and "Trans Type".
TOL_DEFINE_RECORD(CheckWriterItems, CHECKWRITERITEMS_COLUMNS, .table = "Check Writer Items", .key = "Line Number",
                  .clsid = "{959E7FED-822C-4E41-B0B5-B9BE951C57B9}", .iid = "{FCE3C794-0282-42D2-BDDB-DEB6E6080A82}",
                  .eventsIid = "{0A6CF36C-1E32-4E6F-B7BB-8319103326F1}",
                  .listClsid = "{92B46360-7126-464C-855C-1572A41C449F}",
                  .listIid = "{F56DFA5F-D6E7-49FC-AFDC-4EE61D8657AE}",
                  .listEventsIid = "{6D366A1A-D42C-427F-9E6F-E4743EF0FEAA}")

}  // namespace tol
