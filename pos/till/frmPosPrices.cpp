// Item prices, line discounts and promotions on the sale screen.
#include "pos/till/frmPos.h"

void frmPos::FillItemRow(const std::string&) {}
void frmPos::WriteItemRow(const std::string&, const std::string&, int32_t, const std::string&, float, double,
                          const std::string&) {}
void frmPos::CalcLineAmount() {}
