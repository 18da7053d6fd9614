// modPOS: the settings globals, loaded once at start and saved by the
// settings forms.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/settings/modSetting.h"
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
    }
}

std::string Pos(const char* key) { return modSetting::ReadIni("POS", key); }
std::string Main(const char* key) { return modSetting::ReadIni("MAIN", key); }
int16_t IntLead(const std::string& s) { return rt::CInt(rt::Variant(rt::Val(s))); }
bool BoolText(const std::string& s) { return rt::CBool(rt::Variant(s)); }
float StrictSingle(const std::string& s) { return rt::CSng(rt::Variant(s)); }

void W(const char* key, const rt::Variant& v) { modSetting::WriteIni("POS", key, v); }
void WMain(const char* key, const rt::Variant& v) { modSetting::WriteIni("MAIN", key, v); }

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
    Step([] { gIdTax = Pos("IdTax"); });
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
    return true;
}

bool SaveSettings() {
    using rt::Variant;
    Step([] { W("Header1", Variant(gHeader1)); });
    Step([] { W("Header2", Variant(gHeader2)); });
    Step([] { W("Header3", Variant(gHeader3)); });
    Step([] { W("Footer1", Variant(gFooter1)); });
    Step([] { W("Footer2", Variant(gFooter2)); });
    Step([] { W("Footer3", Variant(gFooter3)); });
    Step([] { W("AccSale", Variant(gAccSale)); });
    Step([] { W("IdTax", Variant(gIdTax)); });
    Step([] { W("PrcTax", Variant(gPrcTax)); });
    Step([] { W("W_KodeBrg", Variant(gW_KodeBrg)); });
    Step([] { W("W_Qty", Variant(gW_Qty)); });
    Step([] { W("W_Harga", Variant(gW_Harga)); });
    Step([] { W("W_Total", Variant(gW_Total)); });
    Step([] { W("W_NamaBrg", Variant(gW_NamaBrg)); });
    Step([] { W("W_Satuan", Variant(gW_Satuan)); });
    Step([] { W("W_Disc", Variant(gW_Disc)); });
    Step([] { W("FontSize", Variant(gFontSize)); });
    Step([] { W("Draft", Variant(gDraft ? "1" : "0")); });
    Step([] { W("Show Price", Variant(gShowPrice ? "1" : "0")); });
    Step([] { W("NextNota", Variant(gNextNota)); });
    Step([] { W("Cetak_PPN", Variant(gCetakPPN)); });
    Step([] { W("Cetak_CreditCard", Variant(gCetakCreditCard)); });
    Step([] { W("Cetak_LainLain", Variant(gCetakLainLain)); });
    Step([] { W("Margin_Bawah", Variant(gMarginBawah)); });
    Step([] { W("Margin_Kiri", Variant(gMarginKiri)); });
    Step([] { W("Computer_No", Variant(gComputerNo)); });
    Step([] { W("Jenis_Usaha", Variant(gJenisUsaha)); });
    Step([] { W("Show Option", Variant(gShowOption)); });
    Step([] { W("Cetak Nota", Variant(gCetakNota)); });
    Step([] { W("Admin Password", Variant(gAdminPassword)); });
    Step([] { W("CurrentGudang", Variant(gCurrentGudang)); });
    Step([] { WMain("SetServiceCharge", Variant(gSetServiceCharge)); });
    Step([] { WMain("SetPB", Variant(gSetPB)); });
    Step([] { W("SetDiscPrc", Variant(gSetDiscPrc)); });
    Step([] { W("Supervisor Password", Variant(gSupervisorPassword)); });
    Step([] { W("Cetak Order", Variant(gCetakOrder)); });
    Step([] { W("PrintMultiLine", Variant(gPrintMultiLine)); });
    Step([] { W("Nama Perusahaan", Variant(gNamaPerusahaan)); });
    Step([] { W("Nota Layout", Variant(gNotaLayout)); });
    Step([] { W("LenChar", Variant(gLenChar)); });
    Step([] { W("PrintDestination", Variant(gPrintDestination)); });
    Step([] { W("PrinterName", Variant(gPrinterName)); });
    Step([] { W("AllowChangeDiscItem", Variant(gAllowChangeDiscItem)); });
    Step([] { W("AllowChangePrice", Variant(gAllowChangePrice)); });
    Step([] { W("GabungQtyItemSama", Variant(gGabungQtyItemSama)); });
    Step([] { modSetting::CetakBillPay(gCetakBillPay); });
    Step([] { modSetting::UseCashDrawer(gUseCashDrawer); });
    Step([] { W("Cetak_ServiceCharge", Variant(gCetakServiceCharge)); });
    Step([] { modSetting::PrinterFontName(gPrinterFontName); });
    Step([] { W("TaxableSC", Variant(gTaxableSC)); });
    Step([] { W("UseCashDrawer", Variant(gUseCashDrawer)); });
    Step([] { W("PortCashDrawer", Variant(gPortCashDrawer)); });
    Step([] { W("AfterChangeItemNumber", Variant(gAfterChangeItemNumber)); });
    Step([] { W("MarginAtas", Variant(gMarginAtas)); });
    Step([] { WMain("FormatNumeric", Variant(gFormatNumeric)); });
    Step([] { W("IsDoubleStruk", Variant(gIsDoubleStruk)); });
    return true;
}

}  // namespace modPOS
