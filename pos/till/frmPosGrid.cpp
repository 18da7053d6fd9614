// The item grid of the sale screen and its cell editor.
#include "pos/till/frmPos.h"

// The editing steps do nothing when called: no cell text is taken over, no row is removed and the
// current cell stays where it is.
void frmPos::CommitCell() {}
void frmPos::MoveNextCell() {}
void frmPos::SetDescription(const std::string&) {}
void frmPos::DaftarStock(int16_t, const std::string&) {}
void frmPos::DeleteItemRow() {}
void frmPos::RemoveGridRow() {}
// Gives an empty string for whatever index is passed; the index is not checked or used.
std::string frmPos::GetRowText(int) const { return {}; }
void frmPos::SetRowText(int, const std::string&) {}
void frmPos::cmdLovStock_Click() {}
void frmPos::ItemChosen(const std::string&) {}
// Both query builders return empty text, whatever arguments the first one gets.
std::string frmPos::DaftarStockSql(int16_t, const std::string&) { return {}; }
std::string frmPos::ItemListSql() { return {}; }
void frmPos::grdItems_EnterCell(int, int) {}
void frmPos::grdItems_LeaveCell(int, int) {}
void frmPos::grdItems_KeyPress(QKeyEvent*) {}
void frmPos::grdItems_DblClick() {}
void frmPos::Text1_KeyDown(QKeyEvent*) {}
void frmPos::Text1_LostFocus() {}
void frmPos::ShowEditor(const QString&, bool) {}
void frmPos::HideEditor() {}
void frmPos::ShowStockNote(const std::string&) {}
void frmPos::OpenItemList(const std::string&) {}
