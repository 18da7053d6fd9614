/*
 * Gives the record and list classes declared in the header their table, [FB Session], its key
 * column [Session], and their own class, interface and event identifiers.
 */
#include "core/venue/FBSession.h"

namespace tol {

TOL_DEFINE_RECORD(FBSession, FBSESSION_COLUMNS, .table = "FB Session", .key = "Session",
                  .clsid = "{97B69B20-844B-499E-8360-53549B3FE60A}", .iid = "{7AFCC080-C8B1-40A5-9CB6-97FCE38168FB}",
                  .eventsIid = "{4D252440-14EC-4A02-B30D-E854747D4A71}",
                  .listClsid = "{2568E2D6-A9EC-4374-A895-A5D2E79F2836}",
                  .listIid = "{779896E8-D594-4B9E-9B8D-BE1DBEE8EC24}",
                  .listEventsIid = "{BCF640E5-B293-4D32-88E5-711689717253}")

}  // namespace tol
