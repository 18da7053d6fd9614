#pragma once
// CompanyScheduleCalNotes: a calendar note of the company schedule, a row of
// [Company ScheduleCalNotes] keyed by its date and time of day, with an icon
// value of any kind (kept as given; a Null read gives 0), a short text and a
// long text.
#include "core/framework/TableRecord.h"

namespace tol {

#define COMPANYSCHEDULECALNOTES_COLUMNS(X) \
    X("NoteDate", NoteDate, Date)          \
    X("NoteIcon", NoteIcon, Variant)       \
    X("NoteText", NoteText, Text)          \
    X("NoteLongText", NoteLongText, Text)

class CompanyScheduleCalNotesList;
class TOL_API CompanyScheduleCalNotes : public TableRecord {
    TOL_RECORD(CompanyScheduleCalNotes, COMPANYSCHEDULECALNOTES_COLUMNS)
};
TOL_LIST(CompanyScheduleCalNotes, COMPANYSCHEDULECALNOTES_COLUMNS)

}  // namespace tol
