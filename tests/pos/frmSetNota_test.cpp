// The receipt settings form: the layout presets, the panels, what Simpan
// stores and what Batal leaves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/frmSetNota.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/store/BillSettings.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormKeys.h"

namespace {

using formkeys::Box;

// Asks for both the read-only state and the grey background, so a box that is locked but still
// looks open to typing does not pass.
bool Locked(QLineEdit* box) { return box->isReadOnly() && box->styleSheet().contains("palette(button)"); }

}  // namespace

using formkeys::Press;
using formkeys::Retype;

// The form takes its values from the globals and the INI file when it is made, so a test changes
// those first and builds the form afterwards. What was saved is then read from the file, the
// globals or the preferences table.
class ReceiptSettings : public DatabaseFixture {
protected:
    // The base goes first, so the values set here are the ones that stand when a form is built.
    // For gPrintMultiLine, 1 shows as an unticked box and 2 as a ticked one; gCetakPPN is ticked
    // at -1.
    void SetUp() override {
        DatabaseFixture::SetUp();
        gNamaPerusahaan = "Kopi Pagi";
        gHeader1 = "Jl. Sudirman 5";
        gHeader2 = "unknown";
        gFooter1 = "Terima kasih";
        gW_KodeBrg = 6;
        gW_Qty = 4;
        gW_NamaBrg = 18;
        gLenChar = 40;
        gPrintMultiLine = 1;
        gCetakPPN = -1;
        WriteIniText("[POS]\nPrintDestination=1\nPrinterName=EPSON TM-U210B Partial cut\n");
    }
    // The fallback text keeps a key that is not in the file apart from one stored empty.
    std::string Key(const char* key) { return win::GetPrivateProfileString("POS", key, "<missing>", Ini()); }
};

TEST_F(ReceiptSettings, OpensWithTheGlobalsAndTheStoredOutput) {
    frmSetNota form;
    EXPECT_EQ(form.bar->text(), "Setting Nota");
    EXPECT_EQ(Box(&form, "txtCompany")->text(), "Kopi Pagi");
    EXPECT_EQ(Box(&form, "txtH2")->text(), "unknown");
    EXPECT_EQ(Box(&form, "txtKode")->text(), "6");
    EXPECT_FALSE(Box(&form, "txtKode")->isReadOnly());  // "User defined"
    EXPECT_FALSE(ui::Find<QCheckBox>(&form, "chkMultiline")->isChecked());
    EXPECT_TRUE(ui::Find<QCheckBox>(&form, "chkPPN")->isChecked());
    EXPECT_FALSE(ui::Find<QCheckBox>(&form, "chkDraft")->isChecked());
    EXPECT_TRUE(ui::Find<QRadioButton>(&form, "optOutPort1")->isChecked());
    EXPECT_TRUE(ui::Find<QRadioButton>(&form, "optOutPrint1")->isChecked());
    // A child of a window not yet shown is never visible, so the two panels can only be proved
    // hidden after this.
    form.show();
    EXPECT_FALSE(ui::Find<QLabel>(&form, "picPreset")->isVisible());
    EXPECT_FALSE(ui::Find<QLabel>(&form, "picPrintPort")->isVisible());
}

TEST_F(ReceiptSettings, APresetFillsAndLocksTheWidthsUserDefinedFreesThem) {
    // Set before the form is made. The preset's 3 and 30 differ from the fixture's 4 and 18, so
    // the boxes show that the preset wins over the globals.
    gNotaLayout = 2;
    frmSetNota form;
    EXPECT_EQ(Box(&form, "txtQty")->text(), "3");
    EXPECT_EQ(Box(&form, "txtNama")->text(), "30");
    EXPECT_TRUE(Locked(Box(&form, "txtQty")));
    EXPECT_TRUE(Locked(Box(&form, "txtLenChar")));
    auto* multiline = ui::Find<QCheckBox>(&form, "chkMultiline");
    EXPECT_TRUE(multiline->isChecked());
    EXPECT_FALSE(multiline->isEnabled());

    form.show();
    auto* layouts = ui::Find<QComboBox>(&form, "cboNota");
    layouts->setFocus();
    // Home picks the first entry. Going back to "User defined" only unlocks the boxes: the
    // preset's 3 stays as the starting value and the old 4 does not return.
    QTest::keyClick(layouts, Qt::Key_Home);  // "User defined"
    EXPECT_EQ(Box(&form, "txtQty")->text(), "3");
    EXPECT_FALSE(Box(&form, "txtQty")->isReadOnly());
    EXPECT_TRUE(Box(&form, "txtQty")->styleSheet().contains("#FFFFFF"));
    EXPECT_TRUE(multiline->isEnabled());
}

TEST_F(ReceiptSettings, PanelsFollowTheirButtons) {
    frmSetNota form;
    form.show();
    auto* preset = ui::Find<QLabel>(&form, "picPreset");
    // Space presses the button as a click would. The same button opens the panel and closes it
    // again.
    QTest::keyClick(ui::Find<QPushButton>(&form, "cmdPreset"), Qt::Key_Space);
    EXPECT_TRUE(preset->isVisible());
    QTest::keyClick(ui::Find<QPushButton>(&form, "cmdPreset"), Qt::Key_Space);
    EXPECT_FALSE(preset->isVisible());
    auto* draft = ui::Find<QCheckBox>(&form, "chkDraft");
    draft->setFocus();
    // The printer port panel follows the draft box, so ticking it is what brings the panel up.
    QTest::keyClick(draft, Qt::Key_Space);
    EXPECT_TRUE(ui::Find<QLabel>(&form, "picPrintPort")->isVisible());
}

TEST_F(ReceiptSettings, SimpanWithF6StoresTheReceiptSettings) {
    frmSetNota form;
    form.show();
    Retype(&form, "txtCompany", "Kopi Sore");
    Retype(&form, "txtF3", "Sampai jumpa");
    QTest::keyClick(ui::Find<QPushButton>(&form, "cmdPreset"), Qt::Key_Space);
    Retype(&form, "txtKode", "abc");  // not a whole number: the code width stays
    Retype(&form, "txtQty", "7x");    // the leading number
    Retype(&form, "txtNama", "");     // empty: 0
    // The box starts unticked from the fixture's 1, so one press ticks it and 2 is stored below.
    auto* multiline = ui::Find<QCheckBox>(&form, "chkMultiline");
    multiline->setFocus();
    QTest::keyClick(multiline, Qt::Key_Space);
    auto* draft = ui::Find<QCheckBox>(&form, "chkDraft");
    draft->setFocus();
    QTest::keyClick(draft, Qt::Key_Space);
    auto* lpt = ui::Find<QRadioButton>(&form, "optOutPort0");
    lpt->setFocus();
    QTest::keyClick(lpt, Qt::Key_Space);
    auto* defaultPrinter = ui::Find<QRadioButton>(&form, "optOutPrint0");
    defaultPrinter->setChecked(true);
    // Sent to a radio button, not to the window: F6 has to save whichever control holds the focus.
    QTest::keyClick(lpt, Qt::Key_F6);
    EXPECT_FALSE(form.isVisible());

    EXPECT_EQ(Key("Nama Perusahaan"), "Kopi Sore");
    EXPECT_EQ(Key("Footer3"), "Sampai jumpa");
    // "abc" leaves the width at the fixture's 6, "7x" gives 7 and the empty box gives 0.
    EXPECT_EQ(Key("W_KodeBrg"), "6");
    EXPECT_EQ(Key("W_Qty"), "7");
    EXPECT_EQ(Key("W_NamaBrg"), "0");
    EXPECT_EQ(Key("PrintMultiLine"), "2");
    EXPECT_EQ(Key("Draft"), "1");
    EXPECT_EQ(Key("PrintDestination"), "0");
    EXPECT_EQ(modSetting::GetPrinterName(), "");  // the default printer
    // Not touched in the form, so the loaded value has to be written back as it was.
    EXPECT_EQ(Key("Cetak_PPN"), "-1");
    EXPECT_EQ(Key("Nota Layout"), "0");
    // Saving writes to the database as well: the company name typed above, and the first header
    // line as the street.
    auto rs = gAdoConnection->Execute("select [Company Name], Street from preferences");
    EXPECT_EQ(rt::CStr(rs->Fields(0).Value()), "Kopi Sore");
    EXPECT_EQ(rt::CStr(rs->Fields(1).Value()), "Jl. Sudirman 5");
}

TEST_F(ReceiptSettings, SlipPrinterAndOneLinePerItem) {
    // Starts from the ticked state, the reverse of the test above, so that unticking is seen to
    // store 1.
    gPrintMultiLine = 2;
    frmSetNota form;
    EXPECT_TRUE(ui::Find<QCheckBox>(&form, "chkMultiline")->isChecked());
    form.show();
    auto* multiline = ui::Find<QCheckBox>(&form, "chkMultiline");
    multiline->setChecked(false);
    ui::Find<QRadioButton>(&form, "optOutPrint1")->setChecked(true);
    QTest::keyClick(Box(&form, "txtCompany"), Qt::Key_F6);
    EXPECT_EQ(Key("PrintMultiLine"), "1");
    EXPECT_EQ(Key("PrinterName"), frmSetNota::SlipPrinter);
    // The running program uses the global, so it has to change together with the file.
    EXPECT_EQ(gPrinterName, frmSetNota::SlipPrinter);
}

// What the bill on the sale screen keeps of the settings is read again once
// the settings window has stored new ones, not after Batal.
TEST_F(ReceiptSettings, SimpanMakesTheBillReadItsSettingsAgain) {
    // Keeps the account number after its first read. The 4100 has to be read once before the table
    // changes, otherwise the 4200 would be found on a first read and prove nothing.
    till::BillSettings kept;
    gAdoConnection->Execute("UPDATE Preferences SET [Inventory Sales]=4100");
    ASSERT_EQ(kept.RevenueAccount(*gAdoConnection), 4100);
    gAdoConnection->Execute("UPDATE Preferences SET [Inventory Sales]=4200");
    {
        // This form is left with F4 and gone at the end of the block, before the second one is
        // made. The kept 4100 must outlast it, although the table already says 4200.
        frmSetNota form;
        form.show();
        QTest::keyClick(Box(&form, "txtCompany"), Qt::Key_F4);
    }
    EXPECT_EQ(kept.RevenueAccount(*gAdoConnection), 4100);
    frmSetNota form;
    form.show();
    QTest::keyClick(Box(&form, "txtCompany"), Qt::Key_F6);
    EXPECT_FALSE(form.isVisible());
    // Nothing in the table changed since the last check, so the new value can only come from the
    // save making the kept one invalid.
    EXPECT_EQ(kept.RevenueAccount(*gAdoConnection), 4200);
}

TEST_F(ReceiptSettings, BatalWithF4LeavesGlobalsAndFileUntouched) {
    // The whole text of the file is compared, so a write to any key would show, not only one to
    // the two fields changed below.
    const std::string before = IniText();
    frmSetNota form;
    form.show();
    Retype(&form, "txtCompany", "Lain");
    Retype(&form, "txtH1", "Lain");
    QTest::keyClick(Box(&form, "txtH1"), Qt::Key_F4);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gNamaPerusahaan, "Kopi Pagi");
    EXPECT_EQ(gHeader1, "Jl. Sudirman 5");
    EXPECT_EQ(IniText(), before);
}
