/*
 * Defines the commission bracket's record and list over [Salesman Komisi].
 */
#include "core/salesmen/SalesmanKomisi.h"

namespace tol {

// The key is the lower bound alone: a bracket from 100 to 200 has the key 100, not 150 or 200.
TOL_DEFINE_RECORD(SalesmanKomisi, SALESMANKOMISI_COLUMNS, .table = "Salesman Komisi", .key = "Low Amount",
                  .clsid = "{42EC79E0-FDE0-4617-9959-604698D32731}", .iid = "{06D76B4F-07E9-4C4B-93ED-482070AA6D13}",
                  .eventsIid = "{2D4EA5EE-F341-4942-8774-DD544A3200AB}",
                  .listClsid = "{A2A74303-C3A3-4EB4-BB0E-12677AC87780}",
                  .listIid = "{B86A3897-B6B3-4DA9-A327-FF614E838C71}",
                  .listEventsIid = "{D8F91B50-24C1-43D3-B834-47F094B1A16F}")

}  // namespace tol
