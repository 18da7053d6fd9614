/*
 * Ties the tax code record and its list to the [Sales Tax Rates] table.
 */
#include "core/lookups/SalesTaxRates.h"

namespace tol {

// A Single holds a rate such as 0.1 only approximately, so an exact comparison with a Double can
// fail.
TOL_DEFINE_RECORD(SalesTaxRates, SALESTAXRATES_COLUMNS, .table = "Sales Tax Rates", .key = "Code",
                  .clsid = "{12B507A6-CB7E-45C0-9175-74D76CF01F0B}", .iid = "{B5F7AAA5-C316-4689-B4DD-7E3BA44C6A2F}",
                  .eventsIid = "{6048032D-B6E6-4C38-81B8-59BCE9812A98}",
                  .listClsid = "{201B81BD-AF4F-4EAD-BF65-D5862FA55C67}",
                  .listIid = "{12D6F76D-9491-4106-B348-316C34CA2DA8}",
                  .listEventsIid = "{302717ED-5171-4AA6-A996-3B47E51A9C20}")

}  // namespace tol
