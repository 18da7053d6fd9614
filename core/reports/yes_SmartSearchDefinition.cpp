/*
 * Defines the smart search option's record and list, with the search's identifier as key.
 */
#include "core/reports/yes_SmartSearchDefinition.h"

namespace tol {

// SearchID alone does not tell one option of a search from another; Sequence is an ordinary column
// beside it.
TOL_DEFINE_RECORD(yes_SmartSearchDefinition, YES_SMARTSEARCHDEFINITION_COLUMNS, .table = "yes_SmartSearchDefinition",
                  .key = "SearchID", .clsid = "{16F04413-DC05-402A-BDC3-4F1C058E468F}",
                  .iid = "{3EB22BC4-597C-4C57-A49C-0490236F37E2}",
                  .eventsIid = "{C96DDF72-CAE1-4B98-92A1-1870BDB2695A}",
                  .listClsid = "{0F3E50AF-B225-4C61-A4B2-821DF752ECFB}",
                  .listIid = "{E47C3CE4-AA91-425C-8D1E-EF1F1116F21D}",
                  .listEventsIid = "{54A3088A-B5C7-44D7-B293-CC138DF562D2}")

}  // namespace tol
