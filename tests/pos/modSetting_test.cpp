// The INI getters: each reads its key afresh, writes its default when the key
// is missing or empty, and converts the text as its key's table says.
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/modSetting.h"
#include "tests/pos/ShellFixture.h"

namespace {

// A getter's answer as text, so that one table holds every type.
template <class T>
std::function<std::string()> AsText(T (*getter)()) {
    // The getter runs when the returned function is called, not when the table is built; this
    // matters because a getter can write to the file, and Run has to prepare that file first. The
    // answer goes through Variant and CStr, so a Boolean compares as "True" or "False" and a
    // number as its plain digits.
    return [getter] { return rt::CStr(rt::Variant(getter())); };
}
// A plain overload wins over the template when both fit, so a Currency getter comes here;
// 125000.55 is compared as exactly that text.
std::function<std::string()> AsText(rt::Currency (*getter)()) {
    return [getter] { return rt::CStr(rt::Variant(getter())); };
}
std::function<std::string()> AsText(std::string (*getter)()) { return getter; }

// A row tells what the file holds, what the getter answers and what the file holds afterwards. The
// row "LenChar 0" with "0", "50", "50" says that a stored 0 is answered as 50 and that 50 replaces
// it in the file. The table fills the fields by position, so their order here must match it.
struct GetterCase {
    const char* name;
    std::function<std::string()> call;
    const char* section;
    const char* key;
    const char* stored;     // nullptr: key missing
    const char* answer;     // nullptr: the getter raises
    const char* fileAfter;  // the key's value in the file afterwards; nullptr: still missing
};

// Stands for an absent key in stored and fileAfter; a getter that raises is written as a plain
// nullptr in answer.
const char* kMissing = nullptr;

}  // namespace

// Run checks one table row, starting without a file; the other tests call the getters and stores
// directly and look at the INI text or at the messages in rec_.
class GetterTest : public ShellFixture {
protected:
    void Run(const GetterCase& c) {
        // Without this a default written by the row before could answer for the present one.
        // remove() just returns false when there is no file.
        std::filesystem::remove(Ini());
        if (c.stored) win::WritePrivateProfileString(c.section, c.key, c.stored, Ini());
        if (c.answer) {
            EXPECT_EQ(c.call(), c.answer) << c.name << " stored " << (c.stored ? c.stored : "(missing)");
        } else {
            // The file is still checked after the getter has raised, so the row also shows that
            // the bad text stays in place.
            EXPECT_THROW(c.call(), rt::Error) << c.name;
        }
        // Reads through the profile call and not through modSetting, so that the check cannot
        // itself write a default.
        const std::string after = win::GetPrivateProfileString(c.section, c.key, "<missing>", Ini());
        EXPECT_EQ(after, c.fileAfter ? c.fileAfter : "<missing>") << c.name << " file";
    }
};

// The first half of the table pins the default of each key and the form it is stored in, which
// differs from key to key: a True is written as -1 for Cetak_PB1, as 1 for DisplayError and as
// True for PrintHeader. FontSize and PrinterName answer a default without writing it.
TEST_F(GetterTest, DefaultsAndEdgeValues) {
    using namespace modSetting;
    // In the edge rows the fallback depends on the getter. LenChar swaps the exact text 0 for 50,
    // but 00 passes as the number 0, and PrintMultiLine keeps its 0. Text that does not convert
    // raises for PrintMultiLine and AllowViewNota, while AllowChangePrice answers False and
    // PrintHeader True. Too large a number gives 13 for LinesPerPage, 0 for SetRoundMinute and 1
    // for PanjangHurupKurangi. Values refused in this way stay in the file, whereas an empty
    // LenChar or a MarginAtas of "unknown" counts as missing and is overwritten by the default.
    const GetterCase cases[] = {
        // Missing keys: the default is written and answered.
        {"AllowChangeDiscItem", AsText(GetAllowChangeDiscItem), "POS", "AllowChangeDiscItem", kMissing, "False",
         "False"},
        {"AllowChangePrice", AsText(GetAllowChangePrice), "POS", "AllowChangePrice", kMissing, "False", "False"},
        {"AllowViewNota", AsText(GetAllowViewNota), "POS", "AllowViewNota", kMissing, "False", "False"},
        {"BatasSaldoCustomer", AsText(GetBatasSaldoCustomer), "POS", "Batas Saldo Customer", kMissing, "50000",
         "50000"},
        {"CetakCreditCard", AsText(GetCetakCreditCard), "POS", "Cetak_CreditCard", kMissing, "True", "-1"},
        {"CetakLainLain", AsText(GetCetakLainLain), "POS", "Cetak_LainLain", kMissing, "True", "-1"},
        {"CetakPB1", AsText(GetCetakPB1), "POS", "Cetak_PB1", kMissing, "True", "-1"},
        {"CetakServiceCharge", AsText(GetCetakServiceCharge), "POS", "Cetak_ServiceCharge", kMissing, "True", "True"},
        {"DefaultSessionPrice", AsText(GetDefaultSessionPrice), "POS", "DefaultSessionPrice", kMissing, "Regular Hours",
         "Regular Hours"},
        {"Draft", AsText(GetDraft), "POS", "Draft", kMissing, "False", "0"},
        {"FontSize", AsText(GetFontSize), "POS", "FontSize", kMissing, "0", kMissing},
        {"GabungQtyItemSama", AsText(GetGabungQtyItemSama), "POS", "GabungQtyItemSama", kMissing, "False", "False"},
        {"LenChar", AsText(GetLenChar), "POS", "LenChar", kMissing, "50", "50"},
        {"LinesPerPage", AsText(GetLinesPerPage), "POS", "LinesPerPage", kMissing, "13", "13"},
        {"MarginAtas", AsText(GetMarginAtas), "POS", "MarginAtas", kMissing, "2", "2"},
        {"NotaLayout", AsText(GetNotaLayout), "POS", "Nota Layout", kMissing, "0", "0"},
        {"PortCashDrawer", AsText(GetPortCashDrawer), "POS", "PortCashDrawer", kMissing, "0", "0"},
        {"PrintDestination", AsText(GetPrintDestination), "POS", "PrintDestination", kMissing, "0", "0"},
        {"PrintHeader", AsText(GetPrintHeader), "POS", "PrintHeader", kMissing, "True", "True"},
        {"PrintMultiLine", AsText(GetPrintMultiLine), "POS", "PrintMultiLine", kMissing, "1", "1"},
        {"PrinterFontName", AsText(GetPrinterFontName), "POS", "PrinterFontName", kMissing, "13.3 cpi", "13.3 cpi"},
        {"PrinterName", AsText(GetPrinterName), "POS", "PrinterName", kMissing, "", kMissing},
        {"SetRoundMinute", AsText(GetSetRoundMinute), "POS", "SetRoundMinute", kMissing, "30", "30"},
        {"ShowRoomLady", AsText(GetShowRoomLady), "POS", "ShowRoomLady", kMissing, "False", "False"},
        {"ShowRoomSession", AsText(GetShowRoomSession), "POS", "ShowRoomSession", kMissing, "False", "False"},
        {"TaxableSC", AsText(GetTaxableSC), "POS", "TaxableSC", kMissing, "True", "True"},
        {"WindowBorderStyle", AsText(GetWindowBorderStyle), "POS", "WindowBorderStyle", kMissing, "1", "1"},
        {"WindowClipControls", AsText(GetWindowClipControls), "POS", "WindowClipControls", kMissing, "False", "False"},
        {"WindowControlBox", AsText(GetWindowControlBox), "POS", "WindowControlBox", kMissing, "False", "False"},
        {"WindowHeight", AsText(GetWindowHeight), "POS", "WindowHeight", kMissing, "764", "764"},
        {"WindowState", AsText(GetWindowState), "POS", "WindowState", kMissing, "1", "1"},
        {"WindowWidth", AsText(GetWindowWidth), "POS", "WindowWidth", kMissing, "1024", "1024"},
        {"AllowQtyStockMinus", AsText(GetAllowQtyStockMinus), "Main", "Allow Qty Stock Minus", kMissing, "False",
         "False"},
        {"BentukFaktur", AsText(GetBentukFaktur), "Main", "Bentuk Faktur", kMissing, "0", "0"},
        {"BersihkanInput", AsText(GetBersihkanInput), "Main", "Bersihkan Input", kMissing, "1", "1"},
        {"DatabaseType", AsText(GetDatabaseType), "Main", "DatabaseType", kMissing, "0", "0"},
        {"DisplayError", AsText(GetDisplayError), "Main", "DisplayError", kMissing, "True", "1"},
        {"FakturMultiUnit", AsText(GetFakturtampilhargaMultiUnit), "Main", "Faktur tampil harga Multi Unit", kMissing,
         "False", "False"},
        {"FormatNumeric", AsText(GetFormatNumeric), "Main", "FormatNumeric", kMissing, "###,###,###,##0.00",
         "###,###,###,##0.00"},
        {"MultiDO", AsText(GetMultiDO), "Main", "Multi DO", kMissing, "False", "0"},
        {"PakaiDiscountRupiah", AsText(GetPakaiDiscountRupiah), "Main", "Pakai Discount Rupiah", kMissing, "False",
         "False"},
        {"PrintFile", AsText(GetPrintFile), "Main", "PrintFile", kMissing, "C:\\VORNPRINT.TXT", "C:\\VORNPRINT.TXT"},
        {"RptDatabase", AsText(GetRptDatabase), "Main", "RptDatabase", kMissing, "VORN_SQL", "VORN_SQL"},
        {"RptDLL", AsText(GetRptDLL), "Main", "RptDLL", kMissing, "P2SSQL.DLL", "P2SSQL.DLL"},
        {"RptUser", AsText(GetRptUser), "Main", "RptUser", kMissing, "vorn", "vorn"},
        {"SetDisplayHarga", AsText(GetSetDisplayHarga), "Main", "SetDisplayHarga", kMissing, "True", "True"},
        {"TampilHargaBeli", AsText(GetTampilHargaBeli), "Main", "Tampil Harga Beli", kMissing, "1", "1"},
        {"TampilHistoryHarga", AsText(GetTampilHistoryHarga), "Main", "Tampil History Harga", kMissing, "1", "1"},
        {"UseStockReceipt", AsText(GetUseStockReceipt), "Main", "Use Stock Receipt", kMissing, "False", "0"},
        {"InvoiceCetakNama", AsText(GetInvoiceCetakNamaPerusahaan), "Invoice", "CetakNamaPerusahaan", kMissing, "True",
         "True"},
        {"InvoiceTglJthTempo", AsText(GetInvoiceDisplayTglJthTempo), "Invoice", "DisplayTglJthTempo", kMissing, "0",
         "0"},
        {"InvoiceWarning", AsText(GetInvoiceDisplayWarningMaxLinesPerPage), "Invoice", "DisplayWarningMaxLinesPerPage",
         kMissing, "False", "False"},
        {"InvoiceLinesPerPage", AsText(GetInvoiceLinesPerPage), "Invoice", "LinesPerPage", kMissing, "13", "13"},
        {"InvoiceMarginBawah", AsText(GetInvoiceMarginBawah), "Invoice", "MarginBawah", kMissing, "2", "2"},
        {"InvoiceMengetahui", AsText(GetInvoiceMengetahuiTampil), "Invoice", "MengetahuiTampil", kMissing, "True",
         "True"},
        {"InvoicePanjangHuruf", AsText(GetInvoicePanjangHurupKurangi), "Invoice", "PanjangHurupKurangi", kMissing, "0",
         "0"},

        // Edge values.
        {"LenChar empty", AsText(GetLenChar), "POS", "LenChar", "", "50", "50"},
        {"LenChar 0", AsText(GetLenChar), "POS", "LenChar", "0", "50", "50"},
        {"LenChar 00", AsText(GetLenChar), "POS", "LenChar", "00", "0", "00"},
        {"LenChar 40x", AsText(GetLenChar), "POS", "LenChar", "40x", "40", "40x"},
        {"Draft True", AsText(GetDraft), "POS", "Draft", "True", "False", "True"},
        {"Draft 1", AsText(GetDraft), "POS", "Draft", "1", "True", "1"},
        {"CetakCreditCard True", AsText(GetCetakCreditCard), "POS", "Cetak_CreditCard", "True", "False", "True"},
        {"CetakPB1 text", AsText(GetCetakPB1), "POS", "Cetak_PB1", "-1x", nullptr, "-1x"},
        {"PrintMultiLine 0", AsText(GetPrintMultiLine), "POS", "PrintMultiLine", "0", "0", "0"},
        {"PrintMultiLine text", AsText(GetPrintMultiLine), "POS", "PrintMultiLine", "two", nullptr, "two"},
        {"AllowViewNota yes", AsText(GetAllowViewNota), "POS", "AllowViewNota", "yes", nullptr, "yes"},
        {"AllowViewNota TRUE", AsText(GetAllowViewNota), "POS", "AllowViewNota", "TRUE", "True", "TRUE"},
        {"AllowChangePrice yes", AsText(GetAllowChangePrice), "POS", "AllowChangePrice", "yes", "False", "yes"},
        {"AllowChangePrice -1", AsText(GetAllowChangePrice), "POS", "AllowChangePrice", "-1", "True", "-1"},
        {"PrintHeader yes", AsText(GetPrintHeader), "POS", "PrintHeader", "yes", "True", "yes"},
        {"LinesPerPage huge", AsText(GetLinesPerPage), "POS", "LinesPerPage", "99999", "13", "99999"},
        {"NotaLayout 2.5", AsText(GetNotaLayout), "POS", "Nota Layout", "x2", "0", "x2"},
        {"FontSize 12", AsText(GetFontSize), "POS", "FontSize", "12", "12", "12"},
        {"FontSize 12pt", AsText(GetFontSize), "POS", "FontSize", "12pt", "0", "12pt"},
        {"SetRoundMinute huge", AsText(GetSetRoundMinute), "POS", "SetRoundMinute", "70000", "0", "70000"},
        {"InvoicePanjangHuruf huge", AsText(GetInvoicePanjangHurupKurangi), "Invoice", "PanjangHurupKurangi", "70000",
         "1", "70000"},
        {"BatasSaldo", AsText(GetBatasSaldoCustomer), "POS", "Batas Saldo Customer", "125000.55", "125000.55",
         "125000.55"},
        {"WindowWidth huge", AsText(GetWindowWidth), "POS", "WindowWidth", "99999999999", "0", "99999999999"},
        {"DisplayError 0", AsText(GetDisplayError), "Main", "DisplayError", "0", "False", "0"},
        {"MultiDO 1", AsText(GetMultiDO), "Main", "Multi DO", "1", "True", "1"},
        {"UseStockReceipt 1.0", AsText(GetUseStockReceipt), "Main", "Use Stock Receipt", "1", "True", "1"},
        {"PrinterName set", AsText(GetPrinterName), "POS", "PrinterName", "EPSON TM-U210B Partial cut",
         "EPSON TM-U210B Partial cut", "EPSON TM-U210B Partial cut"},
        {"TaxableSC yes", AsText(GetTaxableSC), "POS", "TaxableSC", "yes", "yes", "yes"},
        {"stored unknown", AsText(GetMarginAtas), "POS", "MarginAtas", "unknown", "2", "2"},
    };
    // The rows are independent, and a failed EXPECT does not stop the loop, so one run can report
    // several wrong rows. A getter that raises where an answer is expected does end the test
    // there.
    for (const GetterCase& c : cases) Run(c);
}

TEST_F(GetterTest, LoggedTrapReportsUnderItsLabel) {
    // 99999999999 is past 2147483647, the most a signed 32-bit number holds, so the conversion
    // fails; DisplayError=1 lets the report reach rec_.
    WriteIniText("[Main]\nDisplayError=1\n[POS]\nWindowHeight=99999999999\n");
    // This getter traps the failure itself: it answers 0 and reports, where GetPrintMultiLine
    // raises to its caller.
    EXPECT_EQ(modSetting::GetWindowHeight(), 0);
    ASSERT_EQ(rec_->Count(), 1u);
    // The label in the report is SetWindowHeight, not the getter's own name, so a search through
    // reported errors has to use that.
    EXPECT_NE(rec_->Last().prompt.find("Sub/Function: SetWindowHeight\r\n"), std::string::npos);
    EXPECT_NE(rec_->Last().prompt.find("Module Name: TOLVANE\r\n"), std::string::npos);
}

TEST_F(GetterTest, FirstGetterCreatesTheFile) {
    ASSERT_FALSE(std::filesystem::exists(Ini()));
    EXPECT_EQ(modSetting::GetBatasSaldoCustomer(), rt::Currency::fromInt(50000));
    // Position 0 means the section line is the very first thing in the new file, with nothing
    // written ahead of it.
    EXPECT_EQ(IniText().find("[POS]"), 0u);
    EXPECT_NE(IniText().find("Batas Saldo Customer=50000"), std::string::npos);
}

TEST_F(GetterTest, ReadIniSentinelSectionCaseAndLength) {
    // The section is written in small letters and asked for as MAIN and Main below, since letter
    // case does not count in section and key names.
    WriteIniText(std::string("[main]\nHeader2=\nLong=") + std::string(300, 'x') + "\n");
    // An empty value and an absent key give the same answer, so a caller of ReadIni cannot tell
    // them apart.
    EXPECT_EQ(modSetting::ReadIni("MAIN", "Header2"), "unknown");
    EXPECT_EQ(modSetting::ReadIni("Main", "Missing"), "unknown");
    // ReadIni hands back 254 characters here; the last 46 of the 300 are dropped without an error.
    EXPECT_EQ(modSetting::ReadIni("MAIN", "Long"), std::string(254, 'x'));
    EXPECT_EQ(modSetting::ReadIniDefault("Main", "CurrentGudang", "GD1"), "GD1");
    EXPECT_EQ(modSetting::ReadIni("main", "currentgudang"), "GD1");
}

TEST_F(GetterTest, FlagStoresAnswerTheStoredFlagThenStore) {
    // Missing: the default False is written and answered, nothing more.
    EXPECT_FALSE(modSetting::UseCashDrawer(true));
    // The true passed to the first call is lost; the same call has to be made again before it is
    // stored.
    EXPECT_EQ(modSetting::ReadIni("POS", "UseCashDrawer"), "False");
    // Present: answers what was stored, then stores the new flag.
    EXPECT_FALSE(modSetting::UseCashDrawer(true));
    EXPECT_EQ(modSetting::ReadIni("POS", "UseCashDrawer"), "True");
    EXPECT_TRUE(modSetting::UseCashDrawer(false));
    EXPECT_EQ(modSetting::ReadIni("POS", "UseCashDrawer"), "False");
    // A stored text that is no flag answers False.
    modSetting::WriteIni("POS", "CetakBillPay", rt::Variant("ya"));
    EXPECT_FALSE(modSetting::CetakBillPay(true));
    EXPECT_EQ(modSetting::ReadIni("POS", "CetakBillPay"), "True");
}

TEST_F(GetterTest, FontAndCountStores) {
    EXPECT_EQ(modSetting::PrinterFontName(""), "13.3 cpi");
    // Answers the old font and stores the new one; the empty text in the calls around it reads
    // without storing.
    EXPECT_EQ(modSetting::PrinterFontName("Draft 10cpi"), "13.3 cpi");
    EXPECT_EQ(modSetting::PrinterFontName(""), "Draft 10cpi");
    // 0 asks for the stored count, with 1 as the default, so it plays the part of the empty text
    // above.
    EXPECT_EQ(modSetting::JumlahDiscount(0), 1);
    EXPECT_EQ(modSetting::JumlahDiscount(3), 1);
    EXPECT_EQ(modSetting::JumlahDiscount(0), 3);
}

TEST_F(GetterTest, RefusedWritesAreReported) {
    WriteIniText("[POS]\nHeader1=Warung\n");
    SetIniReadOnly(true);
    // One refused write is for a key the file has and the next for a new key; both answer False
    // and leave the text as it was.
    EXPECT_FALSE(modSetting::WriteIni("POS", "Header1", rt::Variant("Toko")));
    EXPECT_FALSE(modSetting::WriteIni("POS", "Baru", rt::Variant("1")));
    EXPECT_EQ(IniText(), "[POS]\nHeader1=Warung\n");
    // A default that cannot be stored is still the answer, never the sentinel.
    EXPECT_EQ(modSetting::ReadIniDefault("POS", "CurrentGudang", "GD1"), "GD1");
    // A plain read has no default to fall back on, so the sentinel shows that GD1 was not stored.
    EXPECT_EQ(modSetting::ReadIni("POS", "CurrentGudang"), "unknown");

    SetIniReadOnly(false);
    EXPECT_TRUE(modSetting::WriteIni("POS", "Header1", rt::Variant("Toko")));
    EXPECT_EQ(modSetting::ReadIni("POS", "Header1"), "Toko");
}
