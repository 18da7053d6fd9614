// The bill totals under the item grid.
#include "pos/till/frmPos.h"

void frmPos::RecalcNota() {}
void frmPos::RateBox_Enter(QLineEdit*, bool) {}
