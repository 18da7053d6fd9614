#pragma once
// The program-wide globals of the cashier's program. Every routine that sets
// or reads one names it directly; none is passed as an argument.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Object.h"

namespace pos { class Connect; }

// ---- connection -------------------------------------------------------------
extern ado::ConnectionPtr gAdoConnection;       // shared by the program and the library
extern std::shared_ptr<pos::Connect> gConnect;  // the program's connection holder
extern rt::ObjectPtr gCoreConnect;              // the library's Connect, holding the lent connection

// ---- login and the main loop -------------------------------------------------
extern std::string gUserID;        // the logged-in user id, as typed
extern rt::DateTime gWorkDate;     // the working date typed at login
extern bool gQuit;                 // ends the login / sale-screen loop
extern QPointer<QWidget> gCurrentForm;  // gets the focus back from the owner window
extern std::string gReturnValue;   // a dialog's result; empty means cancelled
extern bool gDisplayError;         // error reports go to a box for the rest of the run

// ---- skin pictures -------------------------------------------------------------
extern QImage gSkinBack;   // back.gif,  skin kind 2
extern QImage gSkinBack2;  // back2.gif, skin kind 0
extern QImage gSkinBack3;  // back3.gif, stretched background
extern QImage gSkinBack4;  // back4.gif, skin kind 1

// ---- settings (tolvane.ini), loaded at start and saved by the settings forms ----
extern int32_t gNextNota;
extern bool gPrintHeader;
extern std::string gHeader1, gHeader2, gHeader3;
extern std::string gFooter1, gFooter2, gFooter3;
extern int16_t gAccSale;
extern std::string gIdTax;
extern float gPrcTax;
extern int16_t gW_KodeBrg, gW_Qty, gW_Harga, gW_Total, gW_NamaBrg, gW_Satuan, gW_Disc;
extern int16_t gLenChar;
extern int16_t gFontSize;
extern bool gDraft;
extern bool gShowPrice;
extern int16_t gCetakPPN;
extern int16_t gCetakCreditCard;
extern int16_t gCetakLainLain;
extern int16_t gMarginBawah;
extern int16_t gMarginKiri;
extern int16_t gComputerNo;
extern int16_t gJenisUsaha;
extern int16_t gShowOption;
extern bool gCetakNota;
extern std::string gAdminPassword;  // salted hash of the administrator password
extern bool gUseLocalDatabase;
extern std::string gCurrentGudang;
extern float gSetServiceCharge;
extern float gSetPB;
extern float gSetDiscPrc;
extern std::string gSupervisorPassword;
extern std::string gKitchenPrinterName;
extern std::string gNamaPerusahaan;
extern int16_t gNotaLayout;
extern int16_t gCetakOrder;
extern int16_t gPrintMultiLine;
extern bool gCetakBillPay;
extern bool gUseCashDrawer;
extern bool gCetakServiceCharge;
extern int16_t gPrintDestination;
extern bool gAllowChangePrice;
extern bool gAllowChangeDiscItem;
extern bool gGabungQtyItemSama;
extern int16_t gAfterChangeItemNumber;
extern std::string gPrinterFontName;
extern bool gTaxableSC;
extern int16_t gMarginAtas;
extern std::string gFormatNumeric;
extern bool gIsDoubleStruk;
extern std::string gPrinterName;
extern int16_t gPortCashDrawer;

namespace modGlobal {
// Puts every global back to its value at program start (0, False, empty).
void ResetGlobals();
}
