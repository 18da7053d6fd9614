#pragma once
// FBOutlet: one outlet of the venue, a row of [FB Outlet] (code and name).
#include "core/framework/TableRecord.h"

namespace tol {

#define FBOUTLET_COLUMNS(X)            \
    X("Outlet Code", OutletCode, Text) \
    X("Outlet Name", OutletName, Text)

class FBOutletList;
class TOL_API FBOutlet : public TableRecord {
    TOL_RECORD(FBOutlet, FBOUTLET_COLUMNS)
};
TOL_LIST(FBOutlet, FBOUTLET_COLUMNS)

}  // namespace tol
