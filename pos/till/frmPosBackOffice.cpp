// The back office, reports, the Excel export and import, backup and help
// opened from the sale screen's menus.
#include "pos/till/frmPos.h"

// The handlers from here down have empty bodies: a call returns at once, opens no window and
// leaves the bill on the screen, the globals and the database as they were.
void frmPos::mnPrnLabel_Click() {}
void frmPos::mnItemInAdd_Click() {}
void frmPos::mnItemInLihat_Click() {}
void frmPos::mnItemOutAdd_Click() {}
void frmPos::mnItemOutLihat_Click() {}
void frmPos::mnSetNota_Click() {}
void frmPos::mnSetPass_Click() {}
void frmPos::mnDafKodBar_Click() {}
void frmPos::mnDafKatBar_Click() {}
void frmPos::mnPriceMan_Click() {}
void frmPos::mnPromo_Click() {}
void frmPos::mnDafMeja_Click() {}
void frmPos::mnDafWaiter_Click() {}
void frmPos::mnDafLgn_Click() {}
void frmPos::mnDafUsrLev_Click() {}
// With no parameters and no return value, a report command gives its caller no sign of whether
// anything was shown.
void frmPos::mnRanJual_Click() {}
void frmPos::mnDafIn_Click() {}
void frmPos::mnDafInItem_Click() {}
void frmPos::mnDafInNo_Click() {}
void frmPos::mnDafOut_Click() {}
void frmPos::mnJualNota_Click() {}
void frmPos::mnJualKasir_Click() {}
void frmPos::mnDafBayar_Click() {}
void frmPos::mnItemDetail_Click() {}
void frmPos::mnJualItemCat_Click() {}
void frmPos::mnDafInOut_Click() {}
void frmPos::mnLaku_Click() {}
void frmPos::mnTakLaku_Click() {}
void frmPos::mnRugiLaba_Click() {}
void frmPos::mnLapByKode_Click() {}
void frmPos::mnLapStock_Click() {}
// Export, import and backup likewise touch no file, so a call has no result to wait for or undo.
void frmPos::mnExpExcel_Click() {}
void frmPos::mnImpExcel_Click() {}
void frmPos::mnBakDb_Click() {}
void frmPos::mnDnUpdate_Click() {}
void frmPos::mnOpenWeb_Click() {}
void frmPos::mnAbout_Click() {}
