/*
 * Binds CheckWriter's column macro to its table and key.
 */
#include "core/bank/CheckWriter.h"

namespace tol {

// The key must keep the macro's spelling "Trans ID"; the member for that column is TransID, a
// Long.
TOL_DEFINE_RECORD(CheckWriter, CHECKWRITER_COLUMNS, .table = "Check Writer", .key = "Trans ID",
                  .clsid = "{AD72DDE2-63C3-450B-A73E-5DD0ACDADE1B}", .iid = "{9AFB811A-0781-4EC9-A047-2D5BEB68F76D}",
                  .eventsIid = "{DE0AFB83-907C-4978-912C-28741CFDE754}",
                  .listClsid = "{CBD09DE0-2DB2-440D-B37D-45462DFA46E0}",
                  .listIid = "{E4ACB211-5500-40F6-A996-7745DDE26726}",
                  .listEventsIid = "{9D1D18BE-FE2A-40C7-BB00-260EF0C58C3C}")

}  // namespace tol
