/*
 * Turns the text entries of the till's INI file into typed settings. A getter passes its key and
 * default to Get, which reads through ReadIni and writes the default when the key is missing; the
 * text is then converted, and Fixed or Logged supplies an answer if that raises. Getters without
 * such a wrapper let the error reach their caller. The value stores near the end answer the old
 * value and may write a new one in the same call. The last functions apply the stored printer name
 * and reset the printer's font.
 */
#include "pos/shell/settings/modSetting.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Ini.h"
#include "platform/win/Paths.h"
#include "platform/win/Printers.h"
#include "pos/shell/common/Printer.h"
#include "pos/shell/startup/modError.h"

namespace modSetting {
namespace {

// Reads a key; a missing one gets its default written and answered.
std::string Get(const char* section, const char* key, const char* defaultText) {
    // With a null default nothing is written and the answer stays "unknown". The result of the
    // write is not looked at, so the default is answered even when the file refuses it.
    std::string v = ReadIni(section, key);
    if (v == Unknown && defaultText) {
        WriteIni(section, key, rt::Variant(defaultText));
        v = defaultText;
    }
    return v;
}

rt::Variant V(const std::string& s) { return rt::Variant(s); }

// Conversions of the key table.
int32_t LongLead(const std::string& s) { return rt::CLng(rt::Variant(rt::Val(s))); }
// Converts the whole text, where IntLead and LongLead take the number it starts with: "13 lines"
// gives 13 there but is a conversion error here.
int16_t StrictInt(const std::string& s) { return rt::CInt(V(s)); }

// A getter whose trap answers a fixed value without a report.
template <class F, class T>
T Fixed(F f, T fallback) {
    // Only rt::Error is caught. The return type T comes from the fallback too, which is why
    // callers spell it int16_t(0) and not 0.
    try {
        return f();
    } catch (const rt::Error&) {
        return fallback;
    }
}

// A getter whose trap reports the error, then answers False or 0.
template <class F, class T>
T Logged(F f, T fallback, const char* label) {
    try {
        return f();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, label, "TOLVANE");
        return fallback;
    }
}

}  // namespace

bool BoolText(const std::string& s) { return rt::CBool(V(s)); }
int16_t IntLead(const std::string& s) { return rt::CInt(rt::Variant(rt::Val(s))); }

namespace {
// A reader keeps the number it last saw and reads its settings again when the number differs.
// WriteIni does not raise it, so code that changes settings has to call NoteSettingsChanged
// itself.
unsigned gSettingsGeneration = 0;
}  // namespace

unsigned SettingsGeneration() { return gSettingsGeneration; }
void NoteSettingsChanged() { ++gSettingsGeneration; }

std::string IniFile() { return win::ProgramFolder() + "\\tolvane.ini"; }

std::string ReadIni(const std::string& section, const std::string& key) {
    try {
        std::string v = win::GetPrivateProfileString(section, key, "", IniFile(), 255);
        // The text ends at the first NUL; whatever follows it in the buffer is dropped before the
        // test for empty.
        const size_t nul = v.find('\0');
        if (nul != std::string::npos) v.resize(nul);
        return v.empty() ? Unknown : v;
    } catch (...) {
        // A failed read looks the same as a missing key, so the getters then go on with their
        // defaults.
        return Unknown;
    }
}

bool WriteIni(const std::string& section, const std::string& key, const rt::Variant& value) {
    return win::WritePrivateProfileString(section, key, rt::CStr(value), IniFile());
}

std::string ReadIniDefault(const std::string& section, const std::string& key, const std::string& defaultText) {
    std::string v = ReadIni(section, key);
    if (v == Unknown) {
        if (!WriteIni(section, key, V(defaultText))) return defaultText;
        // Read back after the write, so the answer is what later reads of the file will give.
        v = ReadIni(section, key);
    }
    return v;
}

// ---- [POS] ------------------------------------------------------------------
bool GetAllowChangeDiscItem() {
    return Fixed([] { return BoolText(Get("POS", "AllowChangeDiscItem", "False")); }, false);
}
bool GetAllowChangePrice() {
    return Fixed([] { return BoolText(Get("POS", "AllowChangePrice", "False")); }, false);
}
bool GetAllowViewNota() { return BoolText(Get("POS", "AllowViewNota", "False")); }
rt::Currency GetBatasSaldoCustomer() {
    return Logged([] { return rt::CCur(rt::Variant(rt::Val(Get("POS", "Batas Saldo Customer", "50000")))); },
                  rt::Currency(), "SetBatasSaldoCustomer");
}
// The flag is stored as a number and only -1 means yes: "-1" gives true, while "1" gives false,
// and so does "True", which Val reads as 0.
bool GetCetakCreditCard() { return rt::Val(Get("POS", "Cetak_CreditCard", "-1")) == -1; }
bool GetCetakLainLain() { return rt::Val(Get("POS", "Cetak_LainLain", "-1")) == -1; }
// Also -1 for yes, but CDbl wants a number: other text raises to the caller, where Val would read
// 0.
bool GetCetakPB1() { return rt::CDbl(V(Get("POS", "Cetak_PB1", "-1"))) == -1; }
bool GetCetakServiceCharge() { return BoolText(Get("POS", "Cetak_ServiceCharge", "True")); }
std::string GetDefaultSessionPrice() {
    return Fixed([] { return Get("POS", "DefaultSessionPrice", "Regular Hours"); }, std::string("False"));
}
// Only the exact text "1" turns this on; "True" or "-1" leaves it off. GetMultiDO and
// GetDisplayError compare in the same way.
bool GetDraft() { return Get("POS", "Draft", "0") == "1"; }
int16_t GetFontSize() {
    // No default is given, so a missing key comes back as "unknown", fails the conversion and ends
    // as 0, with nothing written to the file.
    return Fixed([] { return StrictInt(Get("POS", "FontSize", nullptr)); }, int16_t(0));
}
bool GetGabungQtyItemSama() {
    return Fixed([] { return BoolText(Get("POS", "GabungQtyItemSama", "False")); }, false);
}
int16_t GetLenChar() {
    std::string v = ReadIni("POS", "LenChar");
    // A stored "0" is treated like a missing key and replaced by 50 in the file, so that a width
    // of zero is not answered for it.
    if (v == Unknown || v == "0") {
        WriteIni("POS", "LenChar", V("50"));
        v = "50";
    }
    return IntLead(v);
}
int16_t GetLinesPerPage() {
    return Fixed([] { return IntLead(Get("POS", "LinesPerPage", "13")); }, int16_t(13));
}
int16_t GetMarginAtas() {
    return Fixed([] { return IntLead(Get("POS", "MarginAtas", "2")); }, int16_t(2));
}
int16_t GetNotaLayout() {
    return Fixed([] { return StrictInt(Get("POS", "Nota Layout", "0")); }, int16_t(0));
}
int16_t GetPortCashDrawer() {
    return Logged([] { return IntLead(Get("POS", "PortCashDrawer", "0")); }, int16_t(0), "PortCashDrawer");
}
int16_t GetPrintDestination() {
    return Logged([] { return IntLead(Get("POS", "PrintDestination", "0")); }, int16_t(0), "SetWindowHeight");
}
bool GetPrintHeader() {
    return Fixed([] { return BoolText(Get("POS", "PrintHeader", "True")); }, true);
}
int16_t GetPrintMultiLine() { return StrictInt(Get("POS", "PrintMultiLine", "1")); }
std::string GetPrinterFontName() { return Get("POS", "PrinterFontName", "13.3 cpi"); }
std::string GetPrinterName() {
    // Goes round Get so that no default is written; "unknown" becomes the empty text, which
    // LoadPrinterName takes as no printer chosen.
    const std::string v = ReadIni("POS", "PrinterName");
    return v == Unknown ? std::string() : v;
}
int16_t GetSetRoundMinute() {
    // The default and the fallback differ: a missing key gives 30, a failed conversion gives 0.
    return Fixed([] { return IntLead(Get("POS", "SetRoundMinute", "30")); }, int16_t(0));
}
bool GetShowRoomLady() {
    return Fixed([] { return BoolText(Get("POS", "ShowRoomLady", "False")); }, false);
}
bool GetShowRoomSession() {
    return Fixed([] { return BoolText(Get("POS", "ShowRoomSession", "False")); }, false);
}
std::string GetTaxableSC() { return Get("POS", "TaxableSC", "True"); }
int16_t GetWindowBorderStyle() {
    return Logged([] { return IntLead(Get("POS", "WindowBorderStyle", "1")); }, int16_t(0), "SetWindowHeight");
}
bool GetWindowClipControls() {
    return Logged([] { return BoolText(Get("POS", "WindowClipControls", "False")); }, false, "SetWindowHeight");
}
bool GetWindowControlBox() {
    return Logged([] { return BoolText(Get("POS", "WindowControlBox", "False")); }, false, "SetWindowHeight");
}
int32_t GetWindowHeight() {
    return Logged([] { return LongLead(Get("POS", "WindowHeight", "764")); }, int32_t(0), "SetWindowHeight");
}
int16_t GetWindowState() {
    return Logged([] { return IntLead(Get("POS", "WindowState", "1")); }, int16_t(0), "SetWindowHeight");
}
int32_t GetWindowWidth() {
    return Logged([] { return LongLead(Get("POS", "WindowWidth", "1024")); }, int32_t(0), "SetWindowWidth");
}

// ---- [Main] -----------------------------------------------------------------
bool GetAllowQtyStockMinus() {
    return Logged([] { return BoolText(Get("Main", "Allow Qty Stock Minus", "False")); }, false, "AllowQtyStockMinus");
}
int16_t GetBentukFaktur() { return StrictInt(Get("Main", "Bentuk Faktur", "0")); }
int16_t GetBersihkanInput() {
    return Logged([] { return IntLead(Get("Main", "Bersihkan Input", "1")); }, int16_t(0), "SetBersihkanInput");
}
int16_t GetDatabaseType() { return IntLead(Get("Main", "DatabaseType", "0")); }
bool GetDisplayError() {
    return Logged([] { return Get("Main", "DisplayError", "1") == "1"; }, false, "SetDisplayError");
}
bool GetFakturtampilhargaMultiUnit() { return BoolText(Get("Main", "Faktur tampil harga Multi Unit", "False")); }
std::string GetFormatNumeric() { return Get("Main", "FormatNumeric", "###,###,###,##0.00"); }
bool GetMultiDO() { return Get("Main", "Multi DO", "0") == "1"; }
bool GetPakaiDiscountRupiah() { return BoolText(Get("Main", "Pakai Discount Rupiah", "False")); }
std::string GetPrintFile() { return Get("Main", "PrintFile", "C:\\VORNPRINT.TXT"); }
std::string GetRptDatabase() { return Get("Main", "RptDatabase", "VORN_SQL"); }
std::string GetRptDLL() { return Get("Main", "RptDLL", "P2SSQL.DLL"); }
std::string GetRptPass() { return Get("Main", "RptPass", "wib"); }
std::string GetRptServer() { return Get("Main", "RptServer", "localhost"); }
std::string GetRptUser() { return Get("Main", "RptUser", "vorn"); }
bool GetSetDisplayHarga() {
    return Fixed([] { return BoolText(Get("Main", "SetDisplayHarga", "True")); }, true);
}
int16_t GetTampilHargaBeli() {
    return Logged([] { return IntLead(Get("Main", "Tampil Harga Beli", "1")); }, int16_t(0), "SetTampilHargaBeli");
}
int16_t GetTampilHistoryHarga() {
    return Logged([] { return IntLead(Get("Main", "Tampil History Harga", "1")); }, int16_t(0), "TampilHistoryHarga");
}
bool GetUseStockReceipt() {
    // Here yes is 1, not the -1 of GetCetakCreditCard.
    return Logged([] { return rt::Val(Get("Main", "Use Stock Receipt", "0")) == 1; }, false, "SetUseStockReceipt");
}

// ---- [Invoice] --------------------------------------------------------------
bool GetInvoiceCetakNamaPerusahaan() {
    // A missing key means True, but text that is no truth value answers false.
    // GetInvoiceMengetahuiTampil behaves the same.
    return Fixed([] { return BoolText(Get("Invoice", "CetakNamaPerusahaan", "True")); }, false);
}
int16_t GetInvoiceDisplayTglJthTempo() {
    return Fixed([] { return StrictInt(Get("Invoice", "DisplayTglJthTempo", "0")); }, int16_t(0));
}
bool GetInvoiceDisplayWarningMaxLinesPerPage() {
    return Fixed([] { return BoolText(Get("Invoice", "DisplayWarningMaxLinesPerPage", "False")); }, false);
}
int16_t GetInvoiceLinesPerPage() {
    return Fixed([] { return IntLead(Get("Invoice", "LinesPerPage", "13")); }, int16_t(13));
}
int16_t GetInvoiceMarginBawah() {
    return Fixed([] { return IntLead(Get("Invoice", "MarginBawah", "2")); }, int16_t(2));
}
bool GetInvoiceMengetahuiTampil() {
    return Fixed([] { return BoolText(Get("Invoice", "MengetahuiTampil", "True")); }, false);
}
int16_t GetInvoicePanjangHurupKurangi() {
    // A missing key answers 0, a failed conversion 1.
    return Fixed([] { return IntLead(Get("Invoice", "PanjangHurupKurangi", "0")); }, int16_t(1));
}

bool ReadMainFlags() {
    // The values are dropped; the calls matter because they write the defaults of missing keys.
    // GetBentukFaktur has no trap, so text that is not a number raises out of here instead of
    // answering true.
    GetAllowQtyStockMinus();
    GetBentukFaktur();
    return true;
}

// ---- value stores -------------------------------------------------------------
namespace {

// The flag stores: a missing key gets False and answers False; a present key
// answers its flag and takes the new one when it differs.
bool FlagStore(const char* key, bool newFlag) {
    try {
        const std::string stored = ReadIni("POS", key);
        if (stored == Unknown) {
            // The new flag is not stored on this first call. With no key and newFlag true, call
            // one writes False, call two answers false and writes True, and call three answers
            // true.
            WriteIni("POS", key, rt::Variant(false));
            return false;
        }
        bool flag = false;
        try {
            flag = BoolText(stored);
        } catch (const rt::Error&) {
            // Unreadable text counts as False, so it is overwritten only when the new flag is
            // true.
            flag = false;
        }
        // There is no way to only read: a caller that wants the setting unchanged must pass the
        // value it already has.
        if (newFlag != flag) WriteIni("POS", key, rt::Variant(newFlag));
        return flag;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string PrinterFontName(const std::string& newName) {
    try {
        const std::string stored = Get("POS", "PrinterFontName", "13.3 cpi");
        // An empty name only reads. Otherwise the answer is still the old name, so a caller can
        // put it back later.
        if (!newName.empty()) WriteIni("POS", "PrinterFontName", V(newName));
        return stored;
    } catch (...) {
        return std::string();
    }
}

bool CetakBillPay(bool newFlag) { return FlagStore("CetakBillPay", newFlag); }
bool UseCashDrawer(bool newFlag) { return FlagStore("UseCashDrawer", newFlag); }
// Shares its key with GetCetakServiceCharge, which writes True when the key is missing where this
// writes False: whichever runs first on a new file sets the value.
bool CetakServiceCharge(bool newFlag) { return FlagStore("Cetak_ServiceCharge", newFlag); }

int16_t JumlahDiscount(int16_t newCount) {
    try {
        const std::string stored = Get("Main", "Jumlah Discount", "1");
        // Zero or a negative count only reads. On a missing key, JumlahDiscount(3) writes 1, then
        // 3, and answers 1.
        if (newCount > 0) WriteIni("Main", "Jumlah Discount", rt::Variant(newCount));
        // Converted after the write, so an old text that cannot be read does not stop the new
        // count from being stored.
        return Fixed([&] { return IntLead(stored); }, int16_t(0));
    } catch (...) {
        return 0;
    }
}

// ---- the Windows printer of the receipt ------------------------------------------
void LoadPrinterName() {
    try {
        const std::string name = GetPrinterName();
        if (name.empty()) return;
        for (const std::string& printer : win::SystemPrinters()) {
            if (printer != name) continue;  // the name as it is, letter case included
            // A refusal is raised to the catch below, so it ends in the log and the caller carries
            // on.
            if (!Printer().SelectPrinter(QString::fromStdString(printer)))
                rt::Raise(484, "Printer driver unavailable: " + printer);
            return;
        }
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "LoadPrinterName", "TOLVANE");
    }
}

void ResetPrinterFont() {
    // Only these four styles are reset; the font's name and size are not touched here.
    Printer().SetBold(false);
    Printer().SetItalic(false);
    Printer().SetUnderline(false);
    Printer().SetStrikethrough(false);
}

}  // namespace modSetting
