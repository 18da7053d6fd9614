#include "pos/till/store/TillSql.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/startup/modGlobal.h"

namespace TillSql {

void Exec(const std::string& sql) { gAdoConnection->Execute(sql); }

long Count(const std::string& sql) {
    auto rs = gAdoConnection->Execute(sql);
    return rs->EOF_() ? 0 : rt::CLng(rs->Fields(0L).Value());
}

bool BillExists(const std::string& number, bool paidOnly) {
    return Count(std::string("select count(1) from Invoice where ") + (paidOnly ? "Paid<>0 and " : "") +
                 "[Invoice Number]=" + tol::SqlQuote(number)) != 0;
}

}  // namespace TillSql
