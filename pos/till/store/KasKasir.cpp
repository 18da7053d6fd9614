#include "pos/till/store/KasKasir.h"

#include <cmath>

#include "core/framework/SqlQuote.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modGlobal.h"

void KasKasir::Ins(const std::string& comNo, rt::DateTime tanggal, rt::Currency jumlah, const std::string& supervisor,
                   rt::Currency jmlAkhir) {
    const rt::DateTime day(std::floor(tanggal.serial));
    const std::string amount = tol::SqlLiteral(rt::Variant(jumlah), tol::ColType::Currency);
    const std::string closing = tol::SqlLiteral(rt::Variant(jmlAkhir), tol::ColType::Currency);
    std::string sql;
    if (modSetting::GetDatabaseType() == 1)
        sql = "INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah,Supervisor,JmlAkhir) VALUES (" + tol::SqlQuote(comNo) + "," +
              tol::SqlQuote(rt::CStr(rt::Variant(day))) + "," + amount + "," + tol::SqlQuote(supervisor) + "," +
              closing + ")";
    else
        sql = "INSERT INTO `Kas Kasir`(ComNo,Tanggal,Jumlah,Supervisor,JmlAkhir) VALUES (" + tol::SqlQuote(comNo) + "," +
              modString::SqlDateTime(rt::Variant(day)) + "," + amount + "," + tol::SqlQuote(supervisor) + "," + closing +
              ")";
    gAdoConnection->Execute(sql);
}
