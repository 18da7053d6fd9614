#include "pos/till/store/c_Nota.h"

#include "core/framework/SqlQuote.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/settings/SysVar.h"

std::string c_Nota::NextNumber() {
    if (SysVar::FormatNumbering(NumberingName).empty()) SysVar::SetVar(NumberingName, DefaultPattern);
    for (;;) {
        const std::string number = SysVar::FormatNumbering(NumberingName);
        int32_t count = 0;
        modSQL::SQLINTO("select count(1) from Invoice where [Invoice Number]=" + tol::SqlQuote(number), {{0, count}});
        if (count == 0) return number;
        SysVar::AdvanceNumbering(NumberingName);
    }
}
