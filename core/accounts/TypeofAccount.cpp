/*
 * Defines the single-column TypeofAccount record and its list, with their table, key and COM
 * identifiers.
 */
#include "core/accounts/TypeofAccount.h"

namespace tol {

// Table and key hold the same text but name different things, so renaming one does not call for
// renaming the other.
TOL_DEFINE_RECORD(TypeofAccount, TYPEOFACCOUNT_COLUMNS, .table = "Type of Account", .key = "Type of Account",
                  .clsid = "{58B9020F-35B8-4D84-8643-1F9C7AF23029}", .iid = "{1A819B85-90B3-43A4-A920-F89EF89AD3A4}",
                  .eventsIid = "{1F987355-C118-47D4-82CA-6C2780CDD10D}",
                  .listClsid = "{AC2C9460-6FD5-47AF-B1D5-453B2C26D289}",
                  .listIid = "{743C240F-C9CD-4363-BB61-90E9564312B6}",
                  .listEventsIid = "{95C74603-EC93-4C16-80DD-EBA1F421AC9E}")

}  // namespace tol
