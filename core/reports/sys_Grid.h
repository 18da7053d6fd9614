#pragma once
// sys_Grid: one row of the scratch grid [sys_Grid], a general table of typed
// cells for grid results: a whole-number row key, a text identifier, a text
// stamp (kept as text, never parsed), five text cells, twenty number cells
// and five date cells. The class stores the values as they are.
#include "core/framework/TableRecord.h"

namespace tol {

#define SYS_GRID_COLUMNS(X)                   \
    X("SelectionIndex", SelectionIndex, Long) \
    X("ID", ID, Text)                         \
    X("Date_Time", Date_Time, Text)           \
    X("ColStr1", ColStr1, Text)               \
    X("ColStr2", ColStr2, Text)               \
    X("ColStr3", ColStr3, Text)               \
    X("ColStr4", ColStr4, Text)               \
    X("ColStr5", ColStr5, Text)               \
    X("ColNum1", ColNum1, Double)             \
    X("ColNum2", ColNum2, Double)             \
    X("ColNum3", ColNum3, Double)             \
    X("ColNum4", ColNum4, Double)             \
    X("ColNum5", ColNum5, Double)             \
    X("ColNum6", ColNum6, Double)             \
    X("ColNum7", ColNum7, Double)             \
    X("ColNum8", ColNum8, Double)             \
    X("ColNum9", ColNum9, Double)             \
    X("ColNum10", ColNum10, Double)           \
    X("ColNum11", ColNum11, Double)           \
    X("ColNum12", ColNum12, Double)           \
    X("ColNum13", ColNum13, Double)           \
    X("ColNum14", ColNum14, Double)           \
    X("ColNum15", ColNum15, Double)           \
    X("ColNum16", ColNum16, Double)           \
    X("ColNum17", ColNum17, Double)           \
    X("ColNum18", ColNum18, Double)           \
    X("ColNum19", ColNum19, Double)           \
    X("ColNum20", ColNum20, Double)           \
    X("ColDate1", ColDate1, Date)             \
    X("ColDate2", ColDate2, Date)             \
    X("ColDate3", ColDate3, Date)             \
    X("ColDate4", ColDate4, Date)             \
    X("ColDate5", ColDate5, Date)

class sys_GridList;
class TOL_API sys_Grid : public TableRecord {
    TOL_RECORD(sys_Grid, SYS_GRID_COLUMNS)
};
TOL_LIST(sys_Grid, SYS_GRID_COLUMNS)

}  // namespace tol
