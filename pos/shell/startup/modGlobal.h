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

namespace pos {
class Connect;
}

// ---- connection -------------------------------------------------------------
extern ado::ConnectionPtr gAdoConnection;       // shared by the program and the library
extern std::shared_ptr<pos::Connect> gConnect;  // the program's connection holder
extern rt::ObjectPtr gCoreConnect;              // the library's Connect, holding the lent connection

// ---- login and the main loop -------------------------------------------------
extern std::string gUserID;             // the logged-in user id, as typed
extern rt::DateTime gWorkDate;          // the working date typed at login
extern bool gQuit;                      // ends the login / sale-screen loop
extern QPointer<QWidget> gCurrentForm;  // gets the focus back from the owner window
extern std::string gReturnValue;        // a dialog's result; empty means cancelled
extern bool gDisplayError;              // error reports go to a box for the rest of the run

// ---- skin pictures -------------------------------------------------------------
extern QImage gSkinBack;   // back.gif,  skin kind 2
extern QImage gSkinBack2;  // back2.gif, skin kind 0
extern QImage gSkinBack3;  // back3.gif, stretched background
extern QImage gSkinBack4;  // back4.gif, skin kind 1

// ---- settings (tolvane.ini), loaded at start and saved by the settings forms ----
// One list serves the declarations, the definitions and the reset:
// X(type, name) for each settings global.
#define NUVERO_SETTINGS_GLOBALS(X)      \
    X(int32_t, gNextNota)               \
    X(bool, gPrintHeader)               \
    X(std::string, gHeader1)            \
    X(std::string, gHeader2)            \
    X(std::string, gHeader3)            \
    X(std::string, gFooter1)            \
    X(std::string, gFooter2)            \
    X(std::string, gFooter3)            \
    X(int16_t, gAccSale)                \
    X(std::string, gIdTax)              \
    X(float, gPrcTax)                   \
    X(int16_t, gW_KodeBrg)              \
    X(int16_t, gW_Qty)                  \
    X(int16_t, gW_Harga)                \
    X(int16_t, gW_Total)                \
    X(int16_t, gW_NamaBrg)              \
    X(int16_t, gW_Satuan)               \
    X(int16_t, gW_Disc)                 \
    X(int16_t, gLenChar)                \
    X(int16_t, gFontSize)               \
    X(bool, gDraft)                     \
    X(bool, gShowPrice)                 \
    X(int16_t, gCetakPPN)               \
    X(int16_t, gCetakCreditCard)        \
    X(int16_t, gCetakLainLain)          \
    X(int16_t, gMarginBawah)            \
    X(int16_t, gMarginKiri)             \
    X(int16_t, gComputerNo)             \
    X(int16_t, gJenisUsaha)             \
    X(int16_t, gShowOption)             \
    X(bool, gCetakNota)                 \
    X(std::string, gAdminPassword)      \
    X(bool, gUseLocalDatabase)          \
    X(std::string, gCurrentGudang)      \
    X(float, gSetServiceCharge)         \
    X(float, gSetPB)                    \
    X(float, gSetDiscPrc)               \
    X(std::string, gSupervisorPassword) \
    X(std::string, gKitchenPrinterName) \
    X(std::string, gNamaPerusahaan)     \
    X(int16_t, gNotaLayout)             \
    X(int16_t, gCetakOrder)             \
    X(int16_t, gPrintMultiLine)         \
    X(bool, gCetakBillPay)              \
    X(bool, gUseCashDrawer)             \
    X(bool, gCetakServiceCharge)        \
    X(int16_t, gPrintDestination)       \
    X(bool, gAllowChangePrice)          \
    X(bool, gAllowChangeDiscItem)       \
    X(bool, gGabungQtyItemSama)         \
    X(int16_t, gAfterChangeItemNumber)  \
    X(std::string, gPrinterFontName)    \
    X(bool, gTaxableSC)                 \
    X(int16_t, gMarginAtas)             \
    X(std::string, gFormatNumeric)      \
    X(bool, gIsDoubleStruk)             \
    X(std::string, gPrinterName)        \
    X(int16_t, gPortCashDrawer)

#define NUVERO_DECLARE_GLOBAL(type, name) extern type name;
NUVERO_SETTINGS_GLOBALS(NUVERO_DECLARE_GLOBAL)
#undef NUVERO_DECLARE_GLOBAL
// gAdminPassword holds the salted hash of the administrator password.

namespace modGlobal {
// Puts every global back to its value at program start (0, False, empty).
void ResetGlobals();
// Makes sure that the connection holders still set when the program ends
// are let go before the library's own connection; called by each holder.
void KeepHoldersOrder();
}  // namespace modGlobal
