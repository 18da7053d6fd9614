#include "pos/till/store/KasKasir.h"

#include <cmath>

#include "platform/ado/PreparedCommand.h"
#include "pos/shell/startup/modGlobal.h"

void KasKasir::Ins(const std::string& comNo, rt::DateTime tanggal, rt::Currency jumlah, const std::string& supervisor,
                   rt::Currency jmlAkhir) {
    const rt::DateTime day(std::floor(tanggal.serial));
    // The values are bound, never written into the statement: the amounts
    // keep every digit and the supervisor's name is only ever a value.
    ado::PreparedCommand(*gAdoConnection,
                         "INSERT INTO [Kas Kasir] (ComNo,Tanggal,Jumlah,Supervisor,JmlAkhir) "
                         "VALUES ([pComNo],[pTanggal],[pJumlah],[pSupervisor],[pJmlAkhir])",
                         {"pComNo", "pTanggal", "pJumlah", "pSupervisor", "pJmlAkhir"})
        .Execute({rt::Variant(comNo), rt::Variant(day), rt::Variant(jumlah), rt::Variant(supervisor),
                  rt::Variant(jmlAkhir)});
}
