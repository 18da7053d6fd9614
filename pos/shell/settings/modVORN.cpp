/*
 * Turns a location number into its row position by reading [shipping locations] until a number
 * matches.
 */
#include "pos/shell/settings/modVORN.h"

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modGlobal.h"

namespace modVORN {

int16_t LocationIndex(const std::string& locationNumber) {
    auto rs = ado::Recordset::Create();
    rs->Open("select [location number] from [shipping locations]", gAdoConnection, ado::adOpenForwardOnly,
             ado::adLockReadOnly);
    const std::string wanted = rt::UCase(locationNumber);
    // Each row passed over counts, one with a Null number too: with rows Null, "A1", "B2" the
    // argument "b2" gives 2.
    for (int16_t i = 0; !rs->EOF_(); ++i, rs->MoveNext()) {
        const rt::Variant v = rs->Fields(0).Value();
        if (!v.isNull() && rt::UCase(rt::CStr(v)) == wanted) return i;
    }
    rs->Close();
    return 0;
}

}  // namespace modVORN
