#pragma once
// The sales report per cashier: the bills of the report per bill grouped by
// the cashier who first saved them ([Salesman]), each group under the
// cashier's code and closed by a subtotal, and a grand total.
#include "platform/runtime/DateTime.h"

class c_rpt_PenjualanKasir {
public:
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);
};
