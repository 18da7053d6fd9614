#pragma once
// The sales report per bill: one row for every paid bill, not voided, with a
// payment dated within the period (the bills of every till), its gross, item
// discounts, bill discount, tax and net amount, and a grand total.
#include "platform/runtime/DateTime.h"

class c_rpt_Penjualan {
public:
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);
};
