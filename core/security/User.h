#pragma once
// User: one person who may use the system, a row of [User]; the till's login
// and user form work on the same table with their own statements.
// Password holds whatever its caller gives it, unchanged: the program gives
// it only the salted hash of the password (db/schema/PasswordHash.h), never
// the password itself, and checks a typed password against that hash.
#include "core/framework/TableRecord.h"

namespace tol {

#define USER_COLUMNS(X)               \
    X("User ID", UserID, Text, 50)    \
    X("Username", Username, Text, 50) \
    X("Password", Password, Text)     \
    X("path_image", path_image, Text)

class UserList;
class TOL_API User : public TableRecord {
    TOL_RECORD(User, USER_COLUMNS)
};
TOL_LIST(User, USER_COLUMNS)

}  // namespace tol
