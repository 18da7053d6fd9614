#pragma once
// yesCalendarIcons: one calendar icon, a row of [yesCalendarIcons] with the
// icon's name and category, keyed by the icon value [NoteIcon], a value of
// any kind: it keeps the type it was given or read in (0, a 16-bit number,
// after Clear and for a Null read) and reaches a statement as a literal of
// that type.
#include "core/framework/TableRecord.h"

namespace tol {

#define YESCALENDARICONS_COLUMNS(X)               \
    X("NoteIconName", NoteIconName, Text)         \
    X("NoteIconCategory", NoteIconCategory, Text) \
    X("NoteIcon", NoteIcon, Variant)

class yesCalendarIconsList;
class TOL_API yesCalendarIcons : public TableRecord {
    TOL_RECORD(yesCalendarIcons, YESCALENDARICONS_COLUMNS)
};
TOL_LIST(yesCalendarIcons, YESCALENDARICONS_COLUMNS)

}  // namespace tol
