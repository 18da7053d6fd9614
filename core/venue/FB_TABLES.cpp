/*
 * Ties the one-column record and its list to their table; the table, key and identifiers are all
 * set in the single definition below.
 */
#include "core/venue/FB_TABLES.h"

namespace tol {

TOL_DEFINE_RECORD(FB_TABLES, FB_TABLES_COLUMNS, .table = "FB_TABLES", .key = "TableNo",
                  .clsid = "{3EBCCE02-29E0-4F1B-BA32-ECE1A458F1D0}", .iid = "{927514D2-E31C-4207-96A6-CF48DC130758}",
                  .eventsIid = "{85637D89-29F0-4F0F-A9EB-964D9B90BF6D}",
                  .listClsid = "{B1D2AD71-34E3-4FBF-8A11-F99BDC1C4149}",
                  .listIid = "{009F22CA-D28A-4A17-8BA2-2B026B124121}",
                  .listEventsIid = "{42DC5F31-FCFC-437F-8E24-F81E83486041}")

}  // namespace tol
