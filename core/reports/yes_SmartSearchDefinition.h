#pragma once
// yes_SmartSearchDefinition: one option of a smart search, a row of
// [yes_SmartSearchDefinition] found by the search's identifier (a search's
// options share it): a sequence number, the option and list labels, the
// list's row source, column count, column widths and bound column (a 16-bit
// number), the text search's label and field, and the option chosen last.
// The column count's C++ name ends in an underscore (ColumnCount_()), clear of
// the engine's own count of columns; by name it is ColumnCount.
#include "core/framework/TableRecord.h"

namespace tol {

#define YES_SMARTSEARCHDEFINITION_COLUMNS(X)    \
    X("SearchID", SearchID, Text)               \
    X("Sequence", Sequence, Long)               \
    X("OptionLabel", OptionLabel, Text)         \
    X("ListLabel", ListLabel, Text)             \
    X("RowSource", RowSource, Text)             \
    X("ColumnCount", ColumnCount_, Long)        \
    X("ColumnWidths", ColumnWidths, Text)       \
    X("BoundColumn", BoundColumn, Integer)      \
    X("TextSearchLabel", TextSearchLabel, Text) \
    X("TextSearchField", TextSearchField, Text) \
    X("LastSelectedOption", LastSelectedOption, Long)

class yes_SmartSearchDefinitionList;
class TOL_API yes_SmartSearchDefinition : public TableRecord {
    TOL_RECORD(yes_SmartSearchDefinition, YES_SMARTSEARCHDEFINITION_COLUMNS)
};
TOL_LIST(yes_SmartSearchDefinition, YES_SMARTSEARCHDEFINITION_COLUMNS)

}  // namespace tol
