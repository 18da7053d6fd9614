/*
 * Checks an id and password against the [User] table and, on a match alone, leaves both in the
 * globals below.
 */
#include "pos/shell/settings/modUser.h"

#include "core/framework/SqlQuote.h"
#include "db/schema/PasswordHash.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace modUser {

std::string gReceiptBy;
std::string gUserPassword;

bool UserOk(const std::string& id, const std::string& password) {
    try {
        auto rs = ado::Recordset::Create();
        rs->Open("Select * from [User] Where [User ID]=" + tol::SqlQuote(id), gAdoConnection, ado::adOpenForwardOnly,
                 ado::adLockReadOnly);
        bool ok = false;
        if (!rs->EOF_()) {
            const rt::Variant stored = rs->Fields("Password").Value();
            // A Null password matches nothing, not even an empty one typed in; testing it first
            // keeps the Null away from CStr.
            ok = !stored.isNull() && db::VerifyPassword(rt::CStr(stored), password);
        }
        rs->Close();
        // Set only after Close: a refused password, or a read or close that raises, leaves the
        // previously accepted user in place.
        if (ok) {
            gReceiptBy = id;
            gUserPassword = password;
        }
        return ok;
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "UserOk", "POS");
        return false;
    }
}

}  // namespace modUser
