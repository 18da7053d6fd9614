#pragma once
// CheckWriterPrintSettings: the check-printing options of one check
// position, a row of [Check Writer Print Settings] keyed by its
// [Check Position], a Double: the check and paper types and seven yes/no
// options of what is printed. Nothing in the system prints checks. The
// position reaches the statements and the list's keys with a decimal point
// whatever the regional settings.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHECKWRITERPRINTSETTINGS_COLUMNS(X)              \
    X("Check Position", CheckPosition, Double)           \
    X("Check Type", CheckType, Double)                   \
    X("Paper Type", PaperType, Double)                   \
    X("Print All Info", PrintAllInfo, Boolean)           \
    X("Print Check Num", PrintCheckNum, Boolean)         \
    X("Print Check Stub", PrintCheckStub, Boolean)       \
    X("Print Company Info", PrintCompanyInfo, Boolean)   \
    X("Print Bank Info", PrintBankInfo, Boolean)         \
    X("Print Payee Address", PrintPayeeAddress, Boolean) \
    X("Print MICR", PrintMICR, Boolean)

class CheckWriterPrintSettingsList;
class TOL_API CheckWriterPrintSettings : public TableRecord {
    TOL_RECORD(CheckWriterPrintSettings, CHECKWRITERPRINTSETTINGS_COLUMNS)
};
TOL_LIST(CheckWriterPrintSettings, CHECKWRITERPRINTSETTINGS_COLUMNS)

}  // namespace tol
