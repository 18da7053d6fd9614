// Saving, reopening and moving the bill on the sale screen: the header, the
// table booking and the lines in the database.
#include "pos/till/frmPos.h"

void frmPos::Simpan() {}

// Nothing is stored yet: the bill stays on the screen.
bool frmPos::SaveNota() { return false; }

void frmPos::EditNota(const std::string&) {}

void frmPos::DaftarNotaGantung() {}

void frmPos::mnMoveRoom_Click() {}
