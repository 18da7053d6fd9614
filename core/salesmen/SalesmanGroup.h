#pragma once
// SalesmanGroup: a row of [Salesman Group]: a group, one of its salesmen, a
// commission percentage and remarks. A group of several salesmen has several
// rows under one [GroupID], the key; a loaded row saves and deletes only itself.
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESMANGROUP_COLUMNS(X)      \
    X("GroupID", GroupID, Text)       \
    X("Salesman", Salesman, Text)     \
    X("KomisiPrc", KomisiPrc, Single) \
    X("Remarks", Remarks, Text)

class SalesmanGroupList;
class TOL_API SalesmanGroup : public TableRecord {
    TOL_RECORD(SalesmanGroup, SALESMANGROUP_COLUMNS)
};
TOL_LIST(SalesmanGroup, SALESMANGROUP_COLUMNS)

}  // namespace tol
