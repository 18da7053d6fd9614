#pragma once
// Employee: one employee, a row of [Employee] under the NIP: personal data
// (name, birth date, religion, sex, status, identity-card number), the
// employment (hired date, department, division, level, position, supervisor,
// pay period), contact data, the pay amounts (basic pay, allowances,
// incentive, the service-charge share SC, overtime rate, deductions), the
// type and level codes and the path of a picture. The codes name rows of
// [Employee Type] and [Employee Level] by value only; nothing here checks
// them or works out pay.
#include "core/framework/TableRecord.h"

namespace tol {

#define EMPLOYEE_COLUMNS(X)               \
    X("NIP", NIP, Text)                   \
    X("Nama", Nama, Text)                 \
    X("TglLahir", TglLahir, Date)         \
    X("Agama", Agama, Text)               \
    X("Kelamin", Kelamin, Text)           \
    X("Status", Status, Text)             \
    X("IDKTPNo", IDKTPNo, Text)           \
    X("HiredDate", HiredDate, Date)       \
    X("Dept", Dept, Text)                 \
    X("Divisi", Divisi, Text)             \
    X("Level", Level, Text)               \
    X("Position", Position, Text)         \
    X("Supervisor", Supervisor, Text)     \
    X("PayPeriod", PayPeriod, Text)       \
    X("Alamat", Alamat, Text)             \
    X("KodePos", KodePos, Text)           \
    X("Telpon", Telpon, Text)             \
    X("HP", HP, Text)                     \
    X("GP", GP, Currency)                 \
    X("TJabatan", TJabatan, Currency)     \
    X("TTransport", TTransport, Currency) \
    X("TMakan", TMakan, Currency)         \
    X("Incentive", Incentive, Currency)   \
    X("SC", SC, Single)                   \
    X("RateOT", RateOT, Currency)         \
    X("TKesehatan", TKesehatan, Currency) \
    X("TLain", TLain, Currency)           \
    X("BJabatanG", BJabatanG, Currency)   \
    X("IuranTHT", IuranTHT, Currency)     \
    X("BLain", BLain, Currency)           \
    X("EmpType", EmpType, Text)           \
    X("EmpLevel", EmpLevel, Text)         \
    X("PathImage", PathImage, Text)

class EmployeeList;
class TOL_API Employee : public TableRecord {
    TOL_RECORD(Employee, EMPLOYEE_COLUMNS)
};
TOL_LIST(Employee, EMPLOYEE_COLUMNS)

}  // namespace tol
