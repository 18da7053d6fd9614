#pragma once
// The till's INI file tolvane.ini in the program folder. Every call reads the
// file afresh; a missing or empty key reads as "unknown", and a getter then
// writes its default, so the file fills itself.
#include <cstdint>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Variant.h"

namespace modSetting {

// The full path of tolvane.ini.
std::string IniFile();

// Counts the changes made through the settings windows and to the company
// record: what a bill keeps of the settings is read again after one.
unsigned SettingsGeneration();
void NoteSettingsChanged();

// What ReadIni answers for a missing or empty key.
constexpr const char* Unknown = "unknown";

// A stored text read as the key table reads it: a truth value, and the
// whole number it starts with.
bool BoolText(const std::string& s);
int16_t IntLead(const std::string& s);

std::string ReadIni(const std::string& section, const std::string& key);
// False when the file refused the write (a read-only file or folder): the
// value is not stored. A value that cannot become text raises to the caller.
bool WriteIni(const std::string& section, const std::string& key, const rt::Variant& value);
// The stored value; a missing one gets the default written and answered (the
// default also when the file refuses the write).
std::string ReadIniDefault(const std::string& section, const std::string& key, const std::string& defaultText);

// ---- getters of section [POS] ----
bool GetAllowChangeDiscItem();
bool GetAllowChangePrice();
bool GetAllowViewNota();
rt::Currency GetBatasSaldoCustomer();
bool GetCetakCreditCard();
bool GetCetakLainLain();
bool GetCetakPB1();
bool GetCetakServiceCharge();
std::string GetDefaultSessionPrice();
bool GetDraft();
int16_t GetFontSize();
bool GetGabungQtyItemSama();
int16_t GetLenChar();
int16_t GetLinesPerPage();
int16_t GetMarginAtas();
int16_t GetNotaLayout();
int16_t GetPortCashDrawer();
int16_t GetPrintDestination();
bool GetPrintHeader();
int16_t GetPrintMultiLine();
std::string GetPrinterFontName();
std::string GetPrinterName();
int16_t GetSetRoundMinute();
bool GetShowRoomLady();
bool GetShowRoomSession();
std::string GetTaxableSC();
int16_t GetWindowBorderStyle();
bool GetWindowClipControls();
bool GetWindowControlBox();
int32_t GetWindowHeight();
int16_t GetWindowState();
int32_t GetWindowWidth();

// ---- getters of section [Main] ----
bool GetAllowQtyStockMinus();
int16_t GetBentukFaktur();
int16_t GetBersihkanInput();
int16_t GetDatabaseType();
bool GetDisplayError();
bool GetFakturtampilhargaMultiUnit();
std::string GetFormatNumeric();
bool GetMultiDO();
bool GetPakaiDiscountRupiah();
std::string GetPrintFile();
std::string GetRptDatabase();
std::string GetRptDLL();
std::string GetRptPass();
std::string GetRptServer();
std::string GetRptUser();
bool GetSetDisplayHarga();
int16_t GetTampilHargaBeli();
int16_t GetTampilHistoryHarga();
bool GetUseStockReceipt();

// ---- getters of section [Invoice] ----
bool GetInvoiceCetakNamaPerusahaan();
int16_t GetInvoiceDisplayTglJthTempo();
bool GetInvoiceDisplayWarningMaxLinesPerPage();
int16_t GetInvoiceLinesPerPage();
int16_t GetInvoiceMarginBawah();
bool GetInvoiceMengetahuiTampil();
int16_t GetInvoicePanjangHurupKurangi();

// Reads "Allow Qty Stock Minus" and "Bentuk Faktur" through their getters.
bool ReadMainFlags();

// ---- value stores: answer the stored value, then store the argument ----
std::string PrinterFontName(const std::string& newName);
bool CetakBillPay(bool newFlag);
bool UseCashDrawer(bool newFlag);
bool CetakServiceCharge(bool newFlag);
int16_t JumlahDiscount(int16_t newCount);

// ---- the Windows printer of the receipt ----
// Makes the printer named by [POS] "PrinterName" the program's current
// printer; a name that matches none (or an empty one) leaves it as it was.
void LoadPrinterName();
// Clears bold, italic, underline and strikethrough of the current printer's font.
void ResetPrinterFont();

// ---- rates: answer the stored rate, then store the new value when one is given ----
// A missing key reads as 0 and is not written; a value that is not a number
// reads as its leading number.
float ServiceChargeRate(const std::string& newValue);  // [MAIN] "SetServiceCharge"
float PBRate(const std::string& newValue);             // [MAIN] "SetPB", the restaurant tax
float GetPBRate(const std::string& newValue);
// [POS] "SetDiscPrc"; a missing key gets "0", answers 0 and ignores the new value.
float DiscountRate(const std::string& newValue);
float CreditCardRate(const std::string& newValue);  // [POS] "SetCreditCard"
// A rate setting above as the fraction a bill charges: read as stored (1 or
// less a fraction, above 1 a percent); one below 0, past 100 % (1e20 too)
// or a percent of more than four places (a file edited by hand or written by
// an older version) is charged as 0 until Setting System sets it.
rt::Exact ChargedRate(float stored);
// The sentence that names every rate setting (SetPB, SetServiceCharge,
// SetDiscPrc) out of range, told once at the till's start; empty when none is.
std::string RatesOutOfRange();
// [Main] "Pakai Discount Rupiah": discounts typed as amounts (False written when missing).
bool UseDiscRupiah(const std::string& newValue);
// [POS] "SetCekStatusRoom" (nothing written when missing).
bool CekStatusRoom(const std::string& newValue);

// ---- the company record: the first row of [Preferences] ----
// The column's value (of its own type; a Null column reads as the empty
// text); "NIL" when the table has no row or the read fails (reported).
rt::Variant GetPreference(const std::string& column);
// Sets one column of the company record, the value bound. A column the
// table does not have, or a failing statement, is reported and changes
// nothing: the answer is then False.
bool SetPreference(const std::string& column, const rt::Variant& value);
bool Pref_Integrated_GL();
std::string Pref_UnPost_Password();
bool SecurityOn();
// Reads the company's name, address and phone line; keeps nothing.
void ReadCompanyAddress();
// A second connection named by [Main] "DSN" as the shared one, then InitVar.
void InitDLL();
// Reads the error display setting and the company record.
void InitVar();

}  // namespace modSetting
