/*
 * Defines the calendar note's record and list, with the note's date and time as key.
 */
#include "core/schedule/CompanyScheduleCalNotes.h"

namespace tol {

// The table's name has one space only, after "Company", unlike that of [Company Schedule Items].
TOL_DEFINE_RECORD(CompanyScheduleCalNotes, COMPANYSCHEDULECALNOTES_COLUMNS, .table = "Company ScheduleCalNotes",
                  .key = "NoteDate", .clsid = "{F92C62F2-C057-431D-8E4F-4B12EABA67E9}",
                  .iid = "{1D111F74-94A6-4620-9B68-9D9B9DD0C365}",
                  .eventsIid = "{06849ACA-29BD-40B1-9451-598F1DD6B162}",
                  .listClsid = "{81E38720-6AE5-40AC-A58E-720C686A7F83}",
                  .listIid = "{DB9385B0-C02A-41C2-8A89-37A1C49919AD}",
                  .listEventsIid = "{E298BCC8-614E-47B0-8EFD-9F53CDAA2A42}")

}  // namespace tol
