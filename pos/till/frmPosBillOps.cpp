// Commands that end or reshape stored bills: void, return note, renumbering,
// the numbering reset, the delete-all commands, splitting and joining.
#include "pos/till/frmPos.h"

void frmPos::mnBatalNota_Click() {}
void frmPos::mnNotaRetur_Click() {}
void frmPos::mnChangeBillNo_Click() {}
void frmPos::mnDelTrans_Click() {}
void frmPos::mnDelStock_Click() {}
void frmPos::mnResetNota_Click() {}
void frmPos::mnSplitBill_Click() {}
void frmPos::mnGabungBill_Click() {}
