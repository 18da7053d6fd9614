/*
 * Defines the exchange-rate record and its list, with their table, key column and COM identifiers.
 */
#include "core/assets/ExchangeRate.h"

namespace tol {

// The key is the last column in the list; it is given by name, so its position does not matter.
TOL_DEFINE_RECORD(ExchangeRate, EXCHANGERATE_COLUMNS, .table = "Exchange Rate", .key = "Last Update",
                  .clsid = "{8F168F5D-FEEB-4CEB-B4D9-0AE69F77E49D}", .iid = "{D91EE8CA-68D5-4557-99B8-7CA871D45FE8}",
                  .eventsIid = "{2D8B91B8-8549-49B6-BE39-B2951053037A}",
                  .listClsid = "{95B09A19-448E-4AE6-8FB5-BF1EB8D4D5DC}",
                  .listIid = "{EF713FC2-C1C0-4C5A-8C9A-A6118D303169}",
                  .listEventsIid = "{B8CE7144-5EF0-4A41-A207-62E3A8137108}")

}  // namespace tol
