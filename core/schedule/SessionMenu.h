#pragma once
// SessionMenu: an item sold in a session, a row of [SessionMenu] found by the
// session's name (a session's items share it), with the item number and the
// sales amount.
#include "core/framework/TableRecord.h"

namespace tol {

#define SESSIONMENU_COLUMNS(X)          \
    X("SessionName", SessionName, Text) \
    X("Item Number", ItemNumber, Text)  \
    X("Sales", Sales, Currency)

class SessionMenuList;
class TOL_API SessionMenu : public TableRecord {
    TOL_RECORD(SessionMenu, SESSIONMENU_COLUMNS)
};
TOL_LIST(SessionMenu, SESSIONMENU_COLUMNS)

}  // namespace tol
