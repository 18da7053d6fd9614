// modPOS: the settings globals, loaded once at start and saved by the
// settings forms.
#include <map>
#include <set>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

namespace modPOS {
namespace {

// Each key is one step: a step that fails leaves its global as it was.
template <class F>
void Step(F f) {
    try {
        f();
    } catch (...) {
        // A key that is missing or unreadable keeps the built-in value: no error for the till.
    }
}

std::string Pos(const char* key) { return modSetting::ReadIni("POS", key); }
// A text setting that may be missing: empty then (a settings window shows it
// so), never the marker of a missing key.
std::string PosText(const char* key) {
    const std::string v = Pos(key);
    return v == modSetting::Unknown ? std::string() : v;
}
std::string Main(const char* key) { return modSetting::ReadIni("MAIN", key); }
using modSetting::BoolText;
using modSetting::IntLead;
float StrictSingle(const std::string& s) { return rt::CSng(rt::Variant(s)); }

// What the last load or save made of each key of the save, as the save
// writes it ("SECTION\nKEY" -> text). A save writes only the keys whose
// value changed since: a setting that no window shows, or that the file does
// not have at all, stays as it is in the file (a missing key then keeps
// meaning its default).
std::map<std::string, std::string> gSavedSettingText;

std::string SettingSlot(const char* section, const char* key) { return rt::UCase(section) + "\n" + rt::UCase(key); }

// The writes of one save: each key is one step, and a step that fails (the
// file refuses the write, or the value cannot become text) is remembered
// while the save goes on with the next key. Recording (at load) writes
// nothing and only notes each key's text.
struct SaveSteps {
    bool recording = false;
    bool ok = true;
    std::set<std::string> written;  // the keys this save wrote
    // At the load: notes the key's text and answers false. At a save: whether
    // the text differs from what the load or the last save left in the file.
    bool Changed(const std::string& slot, const std::string& text) {
        if (recording) {
            gSavedSettingText[slot] = text;
            return false;
        }
        const auto known = gSavedSettingText.find(slot);
        return known == gSavedSettingText.end() || known->second != text;
    }
    void Put(const char* section, const char* key, const rt::Variant& v) {
        try {
            const std::string text = rt::CStr(v);
            const std::string slot = SettingSlot(section, key);
            if (!Changed(slot, text)) return;
            if (!modSetting::WriteIni(section, key, v)) {
                ok = false;
                return;
            }
            gSavedSettingText[slot] = text;
            written.insert(slot);
        } catch (...) {
            ok = false;
        }
    }
    void W(const char* key, const rt::Variant& v) { Put("POS", key, v); }
    void WMain(const char* key, const rt::Variant& v) { Put("MAIN", key, v); }
    // A key written by a store routine of its own, run only when the value
    // is not what the load found (the routine itself writes only a change).
    template <class F>
    void Store(const char* section, const char* key, const rt::Variant& v, F store) {
        if (Changed(SettingSlot(section, key), rt::CStr(v))) store();
    }
    // A routine that stores a key once more, run only when this save wrote it.
    template <class F>
    void Again(const char* section, const char* key, F store) {
        if (!recording && written.count(SettingSlot(section, key))) store();
    }
};

// The load writes the defaults of the keys it misses; a file that refused
// them is reported (the till runs on with the defaults, so the load goes on).
void ReportDefaultsNotStored() {
    for (const char* key : {"PrintHeader", "CurrentGudang", "KitchenPrinterName", "Nama Perusahaan", "Nota Layout",
                            "PrinterFontName", "TaxableSC"}) {
        if (Pos(key) != "unknown") continue;
        modError::LogError(
            75, "File " + win::MapPath(modSetting::IniFile()) + " tidak dapat ditulis: setting bawaan tidak tersimpan.",
            "LoadSettings", "TOLVANE");
        return;
    }
}

void SaveEverySetting(SaveSteps& save);

constexpr const char* KitchenPrinterDefault = "\\\\DAPUR\\EPSON TM-U210B Partial cut";

}  // namespace

bool LoadSettings() {
    Step([] { gNextNota = rt::CLng(rt::Variant(rt::Val(Pos("NextNota")))); });
    Step([] { gPrintHeader = modSetting::GetPrintHeader(); });
    Step([] { gHeader1 = Pos("Header1"); });
    Step([] { gHeader2 = Pos("Header2"); });
    Step([] { gHeader3 = Pos("Header3"); });
    Step([] { gFooter1 = Pos("Footer1"); });
    Step([] { gFooter2 = Pos("Footer2"); });
    Step([] { gFooter3 = Pos("Footer3"); });
    Step([] { gAccSale = IntLead(Pos("AccSale")); });
    Step([] { gIdTax = PosText("IdTax"); });
    Step([] { gPrcTax = rt::CSng(rt::Variant(rt::Val(Pos("PrcTax")))); });
    Step([] { gW_KodeBrg = IntLead(Pos("W_KodeBrg")); });
    Step([] { gW_Qty = IntLead(Pos("W_Qty")); });
    Step([] { gW_Harga = IntLead(Pos("W_Harga")); });
    Step([] { gW_Total = IntLead(Pos("W_Total")); });
    Step([] { gW_NamaBrg = IntLead(Pos("W_NamaBrg")); });
    Step([] { gW_Satuan = IntLead(Pos("W_Satuan")); });
    Step([] { gW_Disc = IntLead(Pos("W_Disc")); });
    Step([] { gLenChar = IntLead(Pos("LenChar")); });
    Step([] { gFontSize = IntLead(Pos("FontSize")); });
    Step([] { gDraft = rt::Val(Pos("Draft")) != 0; });
    Step([] { gShowPrice = rt::Val(Pos("Show Price")) != 0; });
    Step([] { gCetakPPN = IntLead(Pos("Cetak_PPN")); });
    Step([] { gCetakCreditCard = IntLead(Pos("Cetak_CreditCard")); });
    Step([] { gCetakLainLain = IntLead(Pos("Cetak_LainLain")); });
    Step([] { gMarginBawah = IntLead(Pos("Margin_Bawah")); });
    Step([] { gMarginKiri = IntLead(Pos("Margin_Kiri")); });
    Step([] { gComputerNo = IntLead(Pos("Computer_No")); });
    Step([] { gJenisUsaha = IntLead(Pos("Jenis_Usaha")); });
    Step([] { gShowOption = IntLead(Pos("Show Option")); });
    Step([] { gCetakNota = BoolText(Pos("Cetak Nota")); });
    Step([] { gAdminPassword = Pos("Admin Password"); });
    Step([] { gUseLocalDatabase = Pos("Use Local Database") == "1"; });
    Step([] { gCurrentGudang = modSetting::ReadIniDefault("POS", "CurrentGudang", "GD1"); });
    Step([] { gSetServiceCharge = StrictSingle(Main("SetServiceCharge")); });
    Step([] { gSetPB = StrictSingle(Main("SetPB")); });
    Step([] { gSetDiscPrc = StrictSingle(Pos("SetDiscPrc")); });
    Step([] { gSupervisorPassword = Pos("Supervisor Password"); });
    Step([] { gKitchenPrinterName = modSetting::ReadIniDefault("POS", "KitchenPrinterName", KitchenPrinterDefault); });
    Step([] { gNamaPerusahaan = modSetting::ReadIniDefault("POS", "Nama Perusahaan", "Pt. Varunesa"); });
    Step([] { gNotaLayout = modSetting::GetNotaLayout(); });
    Step([] { gCetakOrder = IntLead(Pos("Cetak Order")); });
    Step([] { gPrintMultiLine = IntLead(Pos("PrintMultiLine")); });
    Step([] { gCetakBillPay = BoolText(Pos("CetakBillPay")); });
    Step([] { gUseCashDrawer = BoolText(Pos("UseCashDrawer")); });
    Step([] { gCetakServiceCharge = BoolText(Pos("Cetak_ServiceCharge")); });
    Step([] { gPrintDestination = rt::CInt(rt::Variant(Pos("PrintDestination"))); });
    Step([] { gAllowChangePrice = BoolText(Pos("AllowChangePrice")); });
    Step([] { gAllowChangeDiscItem = BoolText(Pos("AllowChangeDiscItem")); });
    Step([] { gGabungQtyItemSama = BoolText(Pos("GabungQtyItemSama")); });
    Step([] { gAfterChangeItemNumber = IntLead(Pos("AfterChangeItemNumber")); });
    Step([] { gPrinterFontName = modSetting::PrinterFontName(""); });
    Step([] { gTaxableSC = BoolText(modSetting::GetTaxableSC()); });
    Step([] { gMarginAtas = IntLead(Pos("MarginAtas")); });
    Step([] { gFormatNumeric = Main("FormatNumeric"); });
    Step([] { gIsDoubleStruk = BoolText(Pos("IsDoubleStruk")); });
    // The receipt printer and the drawer port are loaded too, so that a save
    // from either settings form writes back what the file holds.
    Step([] { gPrinterName = modSetting::GetPrinterName(); });
    Step([] { gPortCashDrawer = IntLead(Pos("PortCashDrawer")); });
    ReportDefaultsNotStored();
    gSavedSettingText.clear();
    SaveSteps record;
    record.recording = true;
    SaveEverySetting(record);
    return true;
}

namespace {

// The keys of a save in their order, from the globals.
void SaveEverySetting(SaveSteps& save) {
    using rt::Variant;
    save.W("Header1", Variant(gHeader1));
    save.W("Header2", Variant(gHeader2));
    save.W("Header3", Variant(gHeader3));
    save.W("Footer1", Variant(gFooter1));
    save.W("Footer2", Variant(gFooter2));
    save.W("Footer3", Variant(gFooter3));
    save.W("AccSale", Variant(gAccSale));
    save.W("IdTax", Variant(gIdTax));
    save.W("PrcTax", Variant(gPrcTax));
    save.W("W_KodeBrg", Variant(gW_KodeBrg));
    save.W("W_Qty", Variant(gW_Qty));
    save.W("W_Harga", Variant(gW_Harga));
    save.W("W_Total", Variant(gW_Total));
    save.W("W_NamaBrg", Variant(gW_NamaBrg));
    save.W("W_Satuan", Variant(gW_Satuan));
    save.W("W_Disc", Variant(gW_Disc));
    save.W("FontSize", Variant(gFontSize));
    save.W("Draft", Variant(gDraft ? "1" : "0"));
    save.W("Show Price", Variant(gShowPrice ? "1" : "0"));
    save.W("NextNota", Variant(gNextNota));
    save.W("Cetak_PPN", Variant(gCetakPPN));
    save.W("Cetak_CreditCard", Variant(gCetakCreditCard));
    save.W("Cetak_LainLain", Variant(gCetakLainLain));
    save.W("Margin_Bawah", Variant(gMarginBawah));
    save.W("Margin_Kiri", Variant(gMarginKiri));
    save.W("Computer_No", Variant(gComputerNo));
    save.W("Jenis_Usaha", Variant(gJenisUsaha));
    save.W("Show Option", Variant(gShowOption));
    save.W("Cetak Nota", Variant(gCetakNota));
    save.W("Admin Password", Variant(gAdminPassword));
    save.W("CurrentGudang", Variant(gCurrentGudang));
    save.WMain("SetServiceCharge", Variant(gSetServiceCharge));
    save.WMain("SetPB", Variant(gSetPB));
    save.W("SetDiscPrc", Variant(gSetDiscPrc));
    save.W("Supervisor Password", Variant(gSupervisorPassword));
    save.W("Cetak Order", Variant(gCetakOrder));
    save.W("PrintMultiLine", Variant(gPrintMultiLine));
    save.W("Nama Perusahaan", Variant(gNamaPerusahaan));
    save.W("Nota Layout", Variant(gNotaLayout));
    save.W("LenChar", Variant(gLenChar));
    save.W("PrintDestination", Variant(gPrintDestination));
    save.W("PrinterName", Variant(gPrinterName));
    save.W("AllowChangeDiscItem", Variant(gAllowChangeDiscItem));
    save.W("AllowChangePrice", Variant(gAllowChangePrice));
    save.W("GabungQtyItemSama", Variant(gGabungQtyItemSama));
    // The rate routines write their keys once more (the stored text as typed).
    save.Again("POS", "SetDiscPrc", [] { modSetting::DiscountRate(rt::CStr(Variant(gSetDiscPrc))); });
    save.Again("MAIN", "SetPB", [] { modSetting::PBRate(rt::CStr(Variant(gSetPB))); });
    save.Again("MAIN", "SetServiceCharge", [] { modSetting::ServiceChargeRate(rt::CStr(Variant(gSetServiceCharge))); });
    // The stores catch their own errors and write only a flag that changed; a
    // refused write shows in the keys around them.
    save.Store("POS", "CetakBillPay", Variant(gCetakBillPay), [] { modSetting::CetakBillPay(gCetakBillPay); });
    save.Store("POS", "UseCashDrawer", Variant(gUseCashDrawer), [] { modSetting::UseCashDrawer(gUseCashDrawer); });
    save.W("Cetak_ServiceCharge", Variant(gCetakServiceCharge));
    save.Store("POS", "PrinterFontName", Variant(gPrinterFontName),
               [] { modSetting::PrinterFontName(gPrinterFontName); });
    save.W("TaxableSC", Variant(gTaxableSC));
    save.W("UseCashDrawer", Variant(gUseCashDrawer));
    save.W("PortCashDrawer", Variant(gPortCashDrawer));
    save.W("AfterChangeItemNumber", Variant(gAfterChangeItemNumber));
    save.W("MarginAtas", Variant(gMarginAtas));
    save.WMain("FormatNumeric", Variant(gFormatNumeric));
    save.W("IsDoubleStruk", Variant(gIsDoubleStruk));
}

}  // namespace

bool SaveSettings() {
    SaveSteps save;
    SaveEverySetting(save);
    return save.ok;
}

void ForgetLoadedSettings() { gSavedSettingText.clear(); }

CompanyLines CompanyLinesInUse() { return {gNamaPerusahaan, {gHeader1, gHeader2, gHeader3}}; }

bool SaveCompanyRecord(const CompanyLines& lines) {
    if (!gAdoConnection || gAdoConnection->State() != ado::adStateOpen) return false;
    ado::Connection& conn = *gAdoConnection;
    ado::InTransaction(conn, [&] {
        conn.Execute("update preferences set [Company Name]=" + tol::SqlQuote(lines.name) +
                     ", Street=" + tol::SqlQuote(lines.header[0]) + ", Suite=" + tol::SqlQuote(lines.header[1]) +
                     ", [City State Zip Code]=" + tol::SqlQuote(lines.header[2]));
    });
    modSetting::NoteSettingsChanged();
    return true;
}

}  // namespace modPOS
