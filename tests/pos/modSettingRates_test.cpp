// The rates of a bill kept in tolvane.ini, the company record in
// [Preferences], the settings save's company and rate steps, the bill
// number preference, and the receipt's Windows printer.
#include <gtest/gtest.h>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "platform/win/Printers.h"
#include "pos/shell/common/Printer.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/DatabaseFixture.h"

namespace {

// A free function, so the fixture's Ini() has to be passed in. "<missing>" marks an absent key, a
// case in which the routines below differ from one another.
std::string Key(const std::string& ini, const char* section, const char* key) {
    return win::GetPrivateProfileString(section, key, "<missing>", ini);
}

}  // namespace

// A rate routine both reads and writes: it answers the value stored before the call and then
// stores the text passed, while an empty text reads without storing. The routines differ in what
// they do when the key is missing, so a change to one cannot simply be copied to the others.
class Rates : public ShellFixture {};

TEST_F(Rates, RateAnswersTheStoredValueThenStoresTheNewTextAsGiven) {
    // Missing: 0, and nothing written.
    EXPECT_EQ(modSetting::ServiceChargeRate(""), 0.0f);
    EXPECT_EQ(Key(Ini(), "MAIN", "SetServiceCharge"), "<missing>");

    WriteIniText("[MAIN]\nSetPB=0.1\nSetServiceCharge=5%\n[POS]\nSetCreditCard=0.03\n");
    EXPECT_EQ(modSetting::PBRate("0.11"), 0.1f);
    EXPECT_EQ(Key(Ini(), "MAIN", "SetPB"), "0.11");
    EXPECT_EQ(modSetting::GetPBRate(""), 0.11f);
    EXPECT_EQ(modSetting::ServiceChargeRate("abc"), 5.0f);     // the leading number
    EXPECT_EQ(Key(Ini(), "Main", "SetServiceCharge"), "abc");  // stored unchecked, as typed
    // A text with no leading number, such as the abc just stored, reads as 0.
    EXPECT_EQ(modSetting::ServiceChargeRate(""), 0.0f);
    EXPECT_EQ(modSetting::CreditCardRate(""), 0.03f);
}

// A rate's text past any number a Single holds is out of range, as 150 is:
// told with the others at the start and charged as 0, never read as 0
// without a word.
TEST_F(Rates, ARateTextPastAnySingleIsToldOutOfRange) {
    // 1e40 is past the largest Single, about 3.4e38, and 1e400 is past a Double too, so both kinds
    // of overflow are tried. The blank before the last value is dropped in the message.
    WriteIniText("[MAIN]\nSetPB=1e40\nSetServiceCharge=-1e400\n[POS]\nSetDiscPrc= 1e400\n");
    EXPECT_EQ(modSetting::RatesOutOfRange(),
              "Setting tarif di luar batas:\nSetPB=1e40: PPN paling besar 100 %.\n"
              "SetServiceCharge=-1e400: Service Charge tidak boleh kurang dari 0.\n"
              "SetDiscPrc=1e400: Discount paling besar 100 %.\n"
              "Tarif itu dihitung 0 sampai diubah di Setting System.");
    EXPECT_EQ(modSetting::ChargedRate(modSetting::PBRate("")), rt::Exact());
    EXPECT_EQ(modSetting::ChargedRate(modSetting::ServiceChargeRate("")), rt::Exact());
    EXPECT_EQ(modSetting::ChargedRate(modSetting::DiscountRate("")), rt::Exact());
}

TEST_F(Rates, DiscountRateWritesZeroForAMissingKeyAndIgnoresThatCallsValue) {
    EXPECT_EQ(modSetting::DiscountRate("0.05"), 0.0f);
    EXPECT_EQ(Key(Ini(), "POS", "SetDiscPrc"), "0");
    EXPECT_EQ(modSetting::DiscountRate(""), 0.0f);
    // The first call wrote the key, so this one follows the usual order: it answers the stored 0
    // and then stores 0.05.
    EXPECT_EQ(modSetting::DiscountRate("0.05"), 0.0f);
    EXPECT_EQ(modSetting::DiscountRate(""), 0.05f);
}

TEST_F(Rates, FlagsOfDiscountAsAmountAndRoomStatus) {
    EXPECT_FALSE(modSetting::UseDiscRupiah(""));
    EXPECT_EQ(Key(Ini(), "Main", "Pakai Discount Rupiah"), "False");
    EXPECT_FALSE(modSetting::UseDiscRupiah("True"));
    EXPECT_TRUE(modSetting::UseDiscRupiah(""));

    EXPECT_FALSE(modSetting::CekStatusRoom(""));
    // Unlike the discount flag above, a missing room flag answers False without being written.
    EXPECT_EQ(Key(Ini(), "POS", "SetCekStatusRoom"), "<missing>");
    WriteIniText("[POS]\nSetCekStatusRoom=ya\n");
    EXPECT_FALSE(modSetting::CekStatusRoom("-1"));  // not a flag: False
    EXPECT_TRUE(modSetting::CekStatusRoom(""));
}

TEST_F(Rates, SaveWritesTheRatesThroughTheirRoutines) {
    gSetDiscPrc = 0.05f;
    gSetPB = 0.11f;
    gSetServiceCharge = 0.075f;
    EXPECT_TRUE(modPOS::SaveSettings());
    // One save is enough to get 0.05 into a file without the key, although a single DiscountRate
    // call with that value would leave 0 there.
    EXPECT_EQ(Key(Ini(), "POS", "SetDiscPrc"), "0.05");
    EXPECT_EQ(Key(Ini(), "MAIN", "SetPB"), "0.11");
    EXPECT_EQ(Key(Ini(), "MAIN", "SetServiceCharge"), "0.075");
    EXPECT_EQ(modSetting::DiscountRate(""), 0.05f);
    EXPECT_EQ(modSetting::GetPBRate(""), 0.11f);
}

// Works on the preferences table, with DisplayError on so that reports reach rec_ and can be
// counted; a Count of 0 then means nothing was reported.
class CompanyRecord : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        WriteIniText("[Main]\nDisplayError=1\n");  // reports show as boxes
    }
    // Expects at least one row in the table. A Null comes back as "<null>", so it differs from a
    // stored empty text, a difference GetPreference does not show.
    std::string Column(const char* column) {
        auto rs = gAdoConnection->Execute(std::string("select [") + column + "] from preferences");
        const rt::Variant v = rs->Fields(0).Value();
        return v.isNull() ? "<null>" : rt::CStr(v);
    }
};

TEST_F(CompanyRecord, GetPreferenceReadsTheFirstRow) {
    Exec("update preferences set [Company Name]='Toko Sinar', [Phone Number]=Null, [General Ledger]=True");
    EXPECT_EQ(rt::CStr(modSetting::GetPreference("Company Name")), "Toko Sinar");
    EXPECT_EQ(rt::CStr(modSetting::GetPreference("company name")), "Toko Sinar");
    EXPECT_EQ(rt::CStr(modSetting::GetPreference("Phone Number")), "");
    EXPECT_TRUE(modSetting::Pref_Integrated_GL());
    EXPECT_EQ(rec_->Count(), 0u);

    Exec("delete * from preferences");
    // An empty table also answers NIL, but without a report: the one message counted below comes
    // from SecurityOn.
    EXPECT_EQ(rt::CStr(modSetting::GetPreference("Company Name")), "NIL");
    EXPECT_FALSE(modSetting::SecurityOn());  // "NIL" is no flag: reported
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("SecurityOn"), std::string::npos);
}

TEST_F(CompanyRecord, GetPreferenceOfAColumnTheTableLacksIsReportedAndNil) {
    // The closing bracket inside the name would end a bracketed column name in the statement;
    // taken as a whole it names no column, so the answer is NIL with one report.
    EXPECT_EQ(rt::CStr(modSetting::GetPreference("Company Name] from preferences; --")), "NIL");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("SQLINTO"), std::string::npos);
}

TEST_F(CompanyRecord, SetPreferenceBindsTheValueAndChecksTheColumn) {
    // The apostrophe and the semicolon are part of the value and must arrive unchanged in the row.
    EXPECT_TRUE(modSetting::SetPreference("Company Name", rt::Variant("Toko O'Brien; --")));
    EXPECT_EQ(Column("Company Name"), "Toko O'Brien; --");
    // Blanks around the column name and its letter case do not matter.
    EXPECT_TRUE(modSetting::SetPreference(" street ", rt::Variant("Jl. Merdeka 1")));
    EXPECT_EQ(Column("Street"), "Jl. Merdeka 1");
    EXPECT_TRUE(modSetting::SetPreference("Invoice Number", rt::Variant(int32_t(120))));
    EXPECT_EQ(modPOS::GetLastInvoiceNumber(), 120);
    EXPECT_EQ(rec_->Count(), 0u);

    EXPECT_FALSE(modSetting::SetPreference("Street]='x', [Suite", rt::Variant("y")));
    EXPECT_FALSE(modSetting::SetPreference("No Such Column", rt::Variant("y")));
    EXPECT_EQ(Column("Street"), "Jl. Merdeka 1");
    ASSERT_EQ(rec_->Count(), 2u);
    EXPECT_NE(rec_->Last().prompt.find("SetPreference"), std::string::npos);
}

// The settings windows store the receipt's company name and header lines
// in the company record, before they write tolvane.ini.
TEST_F(CompanyRecord, SaveCompanyRecordStoresTheCompanyNameAndAddressLines) {
    gNamaPerusahaan = "Kopi 'Pagi'";
    gHeader1 = "Jl. Sudirman 5";
    gHeader2 = "Blok B";
    gHeader3 = "Jakarta 10110";
    // CompanyLinesInUse takes the lines from the globals, so these have to be set first.
    EXPECT_TRUE(modPOS::SaveCompanyRecord(modPOS::CompanyLinesInUse()));
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(Column("Company Name"), "Kopi 'Pagi'");
    EXPECT_EQ(Column("Street"), "Jl. Sudirman 5");
    EXPECT_EQ(Column("Suite"), "Blok B");
    EXPECT_EQ(Column("City State Zip Code"), "Jakarta 10110");
}

TEST_F(CompanyRecord, NextFreeInvoiceNumberMovesThePreferenceOnPastTakenNumbers) {
    EXPECT_TRUE(modSetting::SetPreference("Invoice Number", rt::Variant(int32_t(100))));
    for (const char* n : {"100", "101", "102"})
        Exec(std::string("insert into [Invoice] ([Invoice Number]) values ('") + n + "')");
    EXPECT_EQ(modPOS::NextFreeInvoiceNumber(99), 99);
    EXPECT_EQ(rec_->Count(), 0u);
    // Tries 100, 101 and 102, shows one message for each, and stores the free 103 as the new
    // preference. The free 99 above came back as it was, without a message.
    EXPECT_EQ(modPOS::NextFreeInvoiceNumber(100), 103);
    EXPECT_EQ(modPOS::GetLastInvoiceNumber(), 103);
    ASSERT_EQ(rec_->Count(), 3u);
    // The message names the next number up before that one is tried: 101 turns out to be taken as
    // well.
    EXPECT_EQ(rec_->Shown()[0].prompt, "Nomor nota 100 sudah ada.\nAkan dipakai nomor selanjutnya : 101");
    EXPECT_EQ(rec_->Last().prompt, "Nomor nota 102 sudah ada.\nAkan dipakai nomor selanjutnya : 103");
}

// Replaces the list of Windows printers with two fixed names, so that name matching does not
// depend on the machine. The old source is kept in previous_ and put back by the destructor, which
// runs even when an ASSERT ends a test early.
class ReceiptPrinter : public ShellFixture {
protected:
    ReceiptPrinter()
        : previous_(win::SetPrinterSource([] {
              return std::vector<std::string>{"Kantor", "EPSON TM-U210B"};
          })) {}
    ~ReceiptPrinter() override { win::SetPrinterSource(previous_); }
    win::PrinterSource previous_;
};

TEST_F(ReceiptPrinter, LoadPrinterNameLeavesThePrinterWithoutAnExactMatch) {
    WriteIniText("[Main]\nDisplayError=1\n");
    const QString before = Printer().PrinterName();
    modSetting::LoadPrinterName();  // no name
    WriteIniText("[Main]\nDisplayError=1\n[POS]\nPrinterName=epson TM-U210B\n");
    modSetting::LoadPrinterName();  // letter case counts
    EXPECT_EQ(Printer().PrinterName(), before);
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(ReceiptPrinter, APrinterThatCannotBeMadeCurrentIsReported) {
    // The name is in the fixed list but must be absent from the real printers: the match then
    // succeeds and making it current fails.
    if (ui::SystemTextPrinter::PrinterNames().contains("EPSON TM-U210B")) GTEST_SKIP() << "a real printer of that name";
    WriteIniText("[Main]\nDisplayError=1\n[POS]\nPrinterName=EPSON TM-U210B\n");
    const QString before = Printer().PrinterName();
    modSetting::LoadPrinterName();
    EXPECT_EQ(Printer().PrinterName(), before);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("LoadPrinterName"), std::string::npos);
}

TEST_F(ReceiptPrinter, ResetPrinterFontClearsEveryStyle) {
    // The styles are switched on first, or the check below would pass without any reset.
    Printer().SetBold(true);
    Printer().SetItalic(true);
    Printer().SetUnderline(true);
    Printer().SetStrikethrough(true);
    modSetting::ResetPrinterFont();
    const QFont& f = Printer().Font();
    EXPECT_FALSE(f.bold() || f.italic() || f.underline() || f.strikeOut());
}

TEST_F(CompanyRecord, InitVarReadsTheErrorDisplayAndWarnsOfAnEmptyCompanyRecord) {
    // Starts from False so that the True below must come from DisplayError=1 in the file.
    gDisplayError = false;
    modSetting::InitVar();
    EXPECT_TRUE(gDisplayError);
    EXPECT_EQ(rec_->Count(), 0u);
    // The text written in SetUp has no txtUserName, so InitVar has stored it.
    EXPECT_EQ(win::GetPrivateProfileString("Main", "txtUserName", "", Ini()), "Administrator");

    Exec("delete * from preferences");
    modSetting::InitVar();
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Unable proses new company, please run VORN.EXE");
}
