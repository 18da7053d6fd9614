// Settings load from the INI file into the globals, and the save back.
#include <gtest/gtest.h>

#include "platform/win/Ini.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/ShellFixture.h"

// The tests move settings from the INI file into the globals through modPOS::LoadSettings and back
// through modPOS::SaveSettings. Key reads the file directly, with "<missing>" as the answer for an
// absent key, so a key that was left out can be told from one written with a default.
class SettingsLoadSave : public ShellFixture {
protected:
    std::string Key(const char* section, const char* key) {
        return win::GetPrivateProfileString(section, key, "<missing>", Ini());
    }
};

TEST_F(SettingsLoadSave, LoadFromNoFileWritesOnlyTheDefaultedKeys) {
    EXPECT_TRUE(modPOS::LoadSettings());
    EXPECT_EQ(Key("POS", "PrintHeader"), "True");
    EXPECT_EQ(Key("POS", "CurrentGudang"), "GD1");
    EXPECT_NE(Key("POS", "KitchenPrinterName"), "<missing>");
    EXPECT_EQ(Key("POS", "Nama Perusahaan"), "Pt. Varunesa");
    EXPECT_EQ(Key("POS", "Nota Layout"), "0");
    EXPECT_EQ(Key("POS", "PrinterFontName"), "13.3 cpi");
    EXPECT_EQ(Key("POS", "TaxableSC"), "True");
    for (const char* k : {"Header1", "Footer1", "Admin Password", "LenChar", "PrintMultiLine", "UseCashDrawer",
                          "AllowChangePrice", "MarginAtas", "PrinterName", "PortCashDrawer"})
        EXPECT_EQ(Key("POS", k), "<missing>") << k;

    // Text settings without a default take the sentinel "unknown" as their value, and no key is
    // written for them.
    EXPECT_EQ(gHeader1, "unknown");
    EXPECT_EQ(gFooter3, "unknown");
    EXPECT_EQ(gAdminPassword, "unknown");
    EXPECT_EQ(gSupervisorPassword, "unknown");
    EXPECT_EQ(gFormatNumeric, "unknown");
    EXPECT_TRUE(gPrintHeader);
    EXPECT_TRUE(gTaxableSC);
    EXPECT_EQ(gCurrentGudang, "GD1");
    EXPECT_EQ(gNamaPerusahaan, "Pt. Varunesa");
    EXPECT_EQ(gPrinterFontName, "13.3 cpi");
    // The load leaves a missing LenChar at 0, while modSetting::GetLenChar would answer 50 and
    // write it.
    EXPECT_EQ(gLenChar, 0);
    EXPECT_EQ(gPrintMultiLine, 0);
    EXPECT_FALSE(gCetakNota);  // "unknown" is no Boolean: the global keeps its value
    EXPECT_EQ(gSetPB, 0.0f);
    EXPECT_EQ(gPrinterName, "");
}

TEST_F(SettingsLoadSave, LoadConversions) {
    WriteIniText(
        "[POS]\nNextNota=1234\nDraft=2\nShow Price=0\nCetak Nota=true\nUse Local Database=1\nComputer_No=3\n"
        "SetDiscPrc=0.1\nNota Layout=2.5x\nPrintDestination=1\nUseCashDrawer=True\nLenChar=40\n"
        "W_KodeBrg=8 chars\nIsDoubleStruk=-1\nAdmin Password=$argon2id$v=19$m=1,t=1,p=1$abc$def\n"
        "PrinterName=EPSON TM-U210B Partial cut\nPortCashDrawer=2\n"
        "[MAIN]\nSetPB=abc\nSetServiceCharge=0.05\nFormatNumeric=#,##0\n");
    // A value other than 0 is set first, so that "left as it was" can be told from "reset to 0".
    gSetPB = 0.25f;
    EXPECT_TRUE(modPOS::LoadSettings());
    EXPECT_EQ(gNextNota, 1234);
    EXPECT_TRUE(gDraft);
    EXPECT_FALSE(gShowPrice);
    EXPECT_TRUE(gCetakNota);
    EXPECT_TRUE(gUseLocalDatabase);
    EXPECT_EQ(gComputerNo, 3);
    EXPECT_FLOAT_EQ(gSetDiscPrc, 0.1f);
    // "2.5x" is refused as a whole and gives 0, whereas "8 chars" below gives its leading number
    // 8.
    EXPECT_EQ(gNotaLayout, 0);
    EXPECT_EQ(gPrintDestination, 1);
    EXPECT_TRUE(gUseCashDrawer);
    EXPECT_EQ(gLenChar, 40);
    EXPECT_EQ(gW_KodeBrg, 8);
    EXPECT_TRUE(gIsDoubleStruk);
    EXPECT_FLOAT_EQ(gSetPB, 0.25f);  // not a number: left as it was
    EXPECT_FLOAT_EQ(gSetServiceCharge, 0.05f);
    EXPECT_EQ(gFormatNumeric, "#,##0");
    EXPECT_EQ(gPrinterName, "EPSON TM-U210B Partial cut");
    EXPECT_EQ(gPortCashDrawer, 2);
}

// A save writes what changed since the load; a key the file does not have
// and no window changed stays missing (it keeps meaning its default: a
// missing Cetak_ServiceCharge prints the service line, a written False would not).
TEST_F(SettingsLoadSave, SaveWritesTheChangedKeysAndLoadsBack) {
    WriteIniText("[POS]\nHeader2=Jl. Kenari 2\nShow Price=1\n");
    ASSERT_TRUE(modPOS::LoadSettings());
    // The snapshot comes after the load, because the load itself writes the defaulted keys.
    const std::string loaded = IniText();
    EXPECT_TRUE(modPOS::SaveSettings());
    EXPECT_EQ(IniText(), loaded);  // nothing changed: nothing written

    gUseCashDrawer = true;
    gDraft = true;
    gComputerNo = 7;
    gSetServiceCharge = 0.1f;
    gHeader1 = "Warung Sate";
    EXPECT_TRUE(modPOS::SaveSettings());

    EXPECT_EQ(Key("POS", "Header1"), "Warung Sate");
    // Draft is stored as 1 and not as True: GetDraft reads the text "True" as False. UseCashDrawer
    // below uses the words.
    EXPECT_EQ(Key("POS", "Draft"), "1");
    EXPECT_EQ(Key("POS", "Computer_No"), "7");
    EXPECT_EQ(Key("POS", "UseCashDrawer"), "True");
    // The Single has to be written in its short form, not as the longer decimal expansion of the
    // nearest binary value.
    EXPECT_EQ(Key("Main", "SetServiceCharge"), "0.1");
    EXPECT_EQ(Key("POS", "Header2"), "Jl. Kenari 2");
    EXPECT_EQ(Key("POS", "Show Price"), "1");
    for (const char* k : {"Cetak_ServiceCharge", "Header3", "PrintMultiLine", "AllowChangePrice", "PortCashDrawer",
                          "Cetak Nota", "Admin Password", "SetDiscPrc", "Use Local Database"})
        EXPECT_EQ(Key("POS", k), "<missing>") << k;
    EXPECT_EQ(Key("MAIN", "FormatNumeric"), "<missing>");
    EXPECT_EQ(Key("MAIN", "SetPB"), "<missing>");
    // Has to follow the checks for missing keys, since this getter writes its default True when
    // the key is absent.
    EXPECT_TRUE(modSetting::GetCetakServiceCharge());

    // Clears the globals so that the values below can come from nowhere but the file.
    modGlobal::ResetGlobals();
    ASSERT_TRUE(modPOS::LoadSettings());
    EXPECT_TRUE(gUseCashDrawer);
    EXPECT_TRUE(gDraft);
    EXPECT_EQ(gComputerNo, 7);
    EXPECT_FLOAT_EQ(gSetServiceCharge, 0.1f);
    EXPECT_EQ(gHeader1, "Warung Sate");
}

TEST_F(SettingsLoadSave, LoadFromAReadOnlyFileGoesOnWithTheDefaultsAndReportsIt) {
    WriteIniText("[Main]\nDisplayError=1\n[POS]\nHeader1=Warung Sate\n");
    SetIniReadOnly(true);
    EXPECT_TRUE(modPOS::LoadSettings());
    EXPECT_EQ(gHeader1, "Warung Sate");
    EXPECT_EQ(gCurrentGudang, "GD1");
    EXPECT_EQ(gNamaPerusahaan, "Pt. Varunesa");
    // Several defaults could not be stored, yet the user gets one message for the whole load.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("tidak dapat ditulis"), std::string::npos);
    SetIniReadOnly(false);

    // Count adds up over calls, so the earlier message is cleared before the second load.
    rec_->Clear();
    EXPECT_TRUE(modPOS::LoadSettings());
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(SettingsLoadSave, SaveToAReadOnlyFileAnswersFalse) {
    ASSERT_TRUE(modPOS::LoadSettings());
    const std::string before = IniText();
    SetIniReadOnly(true);
    gHeader1 = "Warung Sate";
    EXPECT_FALSE(modPOS::SaveSettings());
    EXPECT_EQ(IniText(), before);

    // Writable again: the same save goes through.
    SetIniReadOnly(false);
    // gHeader1 is not set again here: a refused save must not count the change as saved, or this
    // one would find nothing to write.
    EXPECT_TRUE(modPOS::SaveSettings());
    EXPECT_EQ(Key("POS", "Header1"), "Warung Sate");
}
