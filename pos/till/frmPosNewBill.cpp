// Opening a bill on the sale screen: the new-bill command, the defaults of a
// new bill, the discard command and the customer box.
#include "pos/till/frmPos.h"

void frmPos::mnNew_Click() {}
void frmPos::TambahNota() {}
void frmPos::VarsDefault() {}
void frmPos::mnTdkSimpan_Click() {}
void frmPos::txtCustomer_Validate() {}
void frmPos::ReadCardReader() {}
