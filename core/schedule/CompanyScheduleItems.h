#pragma once
// CompanyScheduleItems: one entry of the company schedule, a row of
// [Company Schedule Items] keyed by its line number [ItemLine]: the date it
// belongs to, the scheduled time, the activity, a priority flag and a note.
#include "core/framework/TableRecord.h"

namespace tol {

#define COMPANYSCHEDULEITEMS_COLUMNS(X)        \
    X("LinkDate", LinkDate, Date)              \
    X("ItemLine", ItemLine, Long)              \
    X("SchedTime", SchedTime, Date)            \
    X("SchedActivity", SchedActivity, Text)    \
    X("SchedPriority", SchedPriority, Boolean) \
    X("SchedNote", SchedNote, Text)

class CompanyScheduleItemsList;
class TOL_API CompanyScheduleItems : public TableRecord {
    TOL_RECORD(CompanyScheduleItems, COMPANYSCHEDULEITEMS_COLUMNS)
};
TOL_LIST(CompanyScheduleItems, COMPANYSCHEDULEITEMS_COLUMNS)

}  // namespace tol
