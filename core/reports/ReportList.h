#pragma once
// ReportList: one entry of the report catalogue, a row of [Report List] keyed
// by its report code: the report's name, category, query and description,
// the date and category selector switches with their queries and texts, an
// image value of any kind (kept as given; a Null read gives 0), two criteria
// types, the report's file, three field selections, whether it shows, and
// the date it was created. The class runs no report.
#include "core/framework/TableRecord.h"

namespace tol {

#define REPORTLIST_COLUMNS(X)                              \
    X("Report Code", ReportCode, Text)                     \
    X("Report Name", ReportName, Text)                     \
    X("Report Category", ReportCategory, Text)             \
    X("Query Name", QueryName, Text)                       \
    X("Description", Description, Text)                    \
    X("Date Selectors", DateSelectors, Boolean)            \
    X("Category Selectors", CategorySelectors, Boolean)    \
    X("Category Query", CategoryQuery, Text)               \
    X("Category Text", CategoryText, Text)                 \
    X("Category 2 Selectors", Category2Selectors, Boolean) \
    X("Category 2 Query", Category2Query, Text)            \
    X("Category 2 Text", Category2Text, Text)              \
    X("Image", Image, Variant)                             \
    X("CriteriaType", CriteriaType, Text)                  \
    X("Criteria2Type", Criteria2Type, Text)                \
    X("Report Filename", ReportFilename, Text)             \
    X("Field Selection", FieldSelection, Text)             \
    X("Date Field Selection", DateFieldSelection, Text)    \
    X("Field 2 Selection", Field2Selection, Text)          \
    X("Visible", Visible, Boolean)                         \
    X("Created Date", CreatedDate, Date)

class ReportListList;
class TOL_API ReportList : public TableRecord {
    TOL_RECORD(ReportList, REPORTLIST_COLUMNS)
};
TOL_LIST(ReportList, REPORTLIST_COLUMNS)

}  // namespace tol
