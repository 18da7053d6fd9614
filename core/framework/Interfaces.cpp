// The two data-source interface classes are creatable in their own right;
// their objects do nothing.
#include "core/framework/ZEZIVDataSource.h"
#include "core/framework/ZEZIVDataSourceSingle.h"
#include "platform/com/Registry.h"

namespace tol {

TOL_REGISTER_CLASS(ZEZIVDataSourceSingle, "TOL_BASE.ZEZIVDataSourceSingle", ZEZIVDataSourceSingle::CLSID, true);
TOL_REGISTER_CLASS(ZEZIVDataSource, "TOL_BASE.ZEZIVDataSource", ZEZIVDataSource::CLSID, true);

}  // namespace tol
