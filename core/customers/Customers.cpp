/*
 * Defines the customer record, giving the header's long column list its table, its key and the
 * identifiers of the class, its list and their interfaces and events.
 */
#include "core/customers/Customers.h"

namespace tol {

TOL_DEFINE_RECORD(Customers, CUSTOMERS_COLUMNS, .table = "Customers", .key = "Customer Number",
                  .clsid = "{A2C7840D-5813-4530-8750-EE03CCA39110}", .iid = "{571B8F39-7FAD-4DA5-84DF-740A88F8276F}",
                  .eventsIid = "{9FEBEE6B-4ED7-4613-9025-019C64DBEBCA}",
                  .listClsid = "{282E7D6C-136C-4F1A-B381-2A70577B02DA}",
                  .listIid = "{E96D5106-60C7-478F-A9D2-C33F34D4DB5B}",
                  .listEventsIid = "{DF1A5899-0619-4173-A8DF-5908479FF1FD}")

}  // namespace tol
