#include "core/security/User.h"

namespace tol {

// One row per user: the login finds a user by its id alone.
TOL_DEFINE_RECORD(User, USER_COLUMNS, .table = "User", .key = "User ID", .keyUnique = true)

}  // namespace tol
