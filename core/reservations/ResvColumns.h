#pragma once
// The columns that the three advance-reservation tables share
// ([POS_RESV_LADY], [POS_RESV_ROOM], [POS_RESV_TABLE]): they differ only in
// the second column, the code of the companion, room or table reserved.
#include "core/framework/TableDef.h"

// X as for a class's column list; Code and CodeProperty name the second column.
#define POS_RESV_COLUMNS(X, Code, CodeProperty) \
    X("ID", ID, Long)                           \
    X(Code, CodeProperty, Text)                 \
    X("TimeStart", TimeStart, Date)             \
    X("TimeEnd", TimeEnd, Date)                 \
    X("Dept", Dept, Text)                       \
    X("AssignBy", AssignBy, Text)               \
    X("DateResv", DateResv, Date)               \
    X("DateTrn", DateTrn, Date)                 \
    X("Customer", customer, Text)               \
    X("CustPhone", CustPhone, Text)             \
    X("ConfirmBy", ConfirmBy, Text)             \
    X("ConfirmTime", ConfirmTime, Date)         \
    X("ResvStatus", ResvStatus, Long)           \
    X("DateUsed", DateUsed, Date)

namespace tol {

// The customer's property is spelt `customer`; setting a field by name takes
// the column's own name, "Customer".
inline void PosResvDepartures(TableDef& d) { d.col("Customer").setName = "Customer"; }

}  // namespace tol
