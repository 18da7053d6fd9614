// Printing the bill, taking payment and the cashier's cash float.
#include "pos/till/frmPos.h"

void frmPos::PrintBill() {}
void frmPos::PayCash() {}
void frmPos::mnCash_Click() {}
void frmPos::mnBayarKartuKredit_Click() {}
void frmPos::mnBayarOnAccount_Click() {}
void frmPos::mnBayarCara_Click() {}
void frmPos::mnInKas_Click() {}
void frmPos::mnAmbilKas_Click() {}
