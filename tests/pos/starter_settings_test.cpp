// A new till's settings: the program gives a new program folder the starter
// tolvane.ini, which prints a whole receipt; the Setting Nota window opened
// from the sale screen's menu shows its lines and keeps what it does not show.
#include <sys/stat.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/StarterIni.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/print/NotaPrint.h"
#include "pos/till/print/modLPT.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

class StarterSettingsTest : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        std::filesystem::remove(IniPath());
        nota.number = "A-001";
        nota.date = rt::DateTime::fromParts(2026, 12, 14);
        till::BillLine line;
        line.lineNumber = 1;
        line.item = "K01";
        line.description = "Kopi Susu";
        line.qty = rt::Exact::fromInt(2);
        line.unit = "PCS";
        line.price = rt::Currency::fromInt(15000);
        line.amount = rt::Currency::fromInt(30000);
        nota.lines = {line};
        nota.srvPrc = rt::Exact::fromSingle(0.05f);
        nota.srvAmount = rt::Currency::fromInt(1500);
        nota.total = rt::Currency::fromInt(31500);
    }
    std::string IniPath() const { return ShellFixture::Ini(); }
    // A till set up from the starter file: its settings loaded, the
    // administrator password in place.
    void StartFromStarter() {
        ASSERT_TRUE(modSetting::GiveStarterIni());
        Ini("POS", "Admin Password", AdminHash());
    }
    void Load() {
        modGlobal::ResetGlobals();
        ASSERT_TRUE(modPOS::LoadSettings());
        gUserID = "KASIR1";
    }
    // The receipt as the printer port LPT1 got it (the starter prints there;
    // without a [Ports] line that is LPT1.TXT in the program folder).
    std::string Receipt() {
        NotaPrint printer;
        printer.PrintBill(nota);
        return ReadFile(dir_.file("LPT1.TXT"));
    }
    static void OpenSetNotaFromTheMenu(frmPos& pos) {
        QAction* action = pos.Menu("mnSet2")->findChild<QAction*>("mnSetNota");
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    static void TypeAdminPassword(QWidget* w) {
        QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
        QTest::keyClicks(box, "Supervisor");
        QTest::keyClick(box, Qt::Key_Return);
    }

    NotaOnScreen nota;
};

TEST_F(StarterSettingsTest, ANewFolderGetsTheStarterFileOwnerOnlyAndAFileThereIsKept) {
    ASSERT_TRUE(modSetting::GiveStarterIni());
    EXPECT_EQ(IniText(), ReadFile(std::string(NUVERO_SOURCE_DIR) + "/resources/tolvane.ini"));
    struct stat st;
    ASSERT_EQ(::stat(IniPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    WriteIniText("[POS]\nHeader1=Warung Sate\n");
    EXPECT_TRUE(modSetting::GiveStarterIni());
    EXPECT_EQ(IniText(), "[POS]\nHeader1=Warung Sate\n");
}

TEST_F(StarterSettingsTest, TheStarterFilePrintsAWholeReceipt) {
    StartFromStarter();
    Load();
    const std::string receipt = Receipt();
    EXPECT_NE(receipt.find("NAMA TOKO"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Kopi Susu" + std::string(9, ' ') + "15,000.00" + std::string(4, ' ') + "30,000.00\r\n"),
              std::string::npos)
        << receipt;
    EXPECT_NE(receipt.find("ServChg:"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("31,500.00"), std::string::npos) << receipt;
}

// Every header and footer line of the starter fits the starter's receipt
// width and is printed whole on a paid bill's receipt: the header above the
// lines, the footer under the payment.
TEST_F(StarterSettingsTest, EveryHeaderAndFooterLineFitsTheStarterReceipt) {
    StartFromStarter();
    Load();
    NotaPrint printer;
    printer.PrintHeader(nota);
    printer.PrintDetail(nota);
    printer.PrintFooter(nota);
    PaymentOnReceipt pay;
    pay.tendered = "50,000.00";
    pay.change = "18,500.00";
    pay.total = "31,500.00";
    printer.PrintPayment(pay);
    modLPT::EndPrint();
    const std::string receipt = ReadFile(dir_.file("LPT1.TXT"));
    const int width = std::stoi(win::GetPrivateProfileString("POS", "LenChar", "", IniPath()));
    EXPECT_EQ(width, 40);
    for (const char* key : {"Header1", "Header2", "Header3", "Footer1", "Footer2", "Footer3"}) {
        const std::string line = win::GetPrivateProfileString("POS", key, "", IniPath());
        EXPECT_FALSE(line.empty()) << key;
        EXPECT_LE(static_cast<int>(line.size()), width) << key << ": " << line;
        EXPECT_NE(receipt.find(line), std::string::npos) << key << ": " << line << "\n" << receipt;
    }
}

// A new till's Setting System, opened from the sale screen's menu, shows an
// empty tax code (the starter has none), and Simpan stores none.
TEST_F(StarterSettingsTest, SettingSystemShowsNoTaxCodeOnANewTill) {
    StartFromStarter();
    Load();
    frmPos pos;
    pos.show();
    QString shown = "<not shown>";
    FormDriver drive;
    drive.When("frmPassword", TypeAdminPassword);
    drive.When("frmSetPass", [&](QWidget* w) {
        shown = ui::Find<QLineEdit>(w, "txtTaxCode")->text();
        QTest::keyClick(w, Qt::Key_F6);  // Simpan
    });
    QAction* action = pos.Menu("mnSet2")->findChild<QAction*>("mnSetPass");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(shown, "");
    EXPECT_EQ(win::GetPrivateProfileString("POS", "IdTax", "<missing>", IniPath()), "<missing>");
}

// Opened from the sale screen's Setting menu, the window shows the starter's
// header and footer lines; Simpan without a change leaves a key the window
// does not show as it is: a till whose file had no Cetak_ServiceCharge line
// (the receipt then writes its default) still prints the service charge
// after the save.
TEST_F(StarterSettingsTest, SettingNotaFromTheMenuShowsTheLinesAndKeepsWhatItDoesNotShow) {
    StartFromStarter();
    win::DeletePrivateProfileKey("POS", "Cetak_ServiceCharge", IniPath());
    Load();
    const std::string before = Receipt();
    ASSERT_NE(before.find("ServChg:"), std::string::npos);

    frmPos pos;
    pos.show();
    std::vector<std::string> shown;
    FormDriver drive;
    drive.When("frmPassword", TypeAdminPassword);
    drive.When("frmSetNota", [&](QWidget* w) {
        for (const char* box : {"txtH1", "txtH2", "txtH3", "txtF1", "txtF2", "txtF3"})
            shown.push_back(ui::Find<QLineEdit>(w, box)->text().toStdString());
        QTest::keyClick(w, Qt::Key_F6);  // Simpan
    });
    OpenSetNotaFromTheMenu(pos);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(shown, (std::vector<std::string>{"NAMA TOKO", "Alamat toko", "Telepon toko", "Terima kasih",
                                               "Selamat datang kembali", "Barang yang dibeli tidak dapat ditukar"}));
    EXPECT_NE(win::GetPrivateProfileString("POS", "Cetak_ServiceCharge", "<missing>", IniPath()), "False");
    EXPECT_EQ(Receipt(), before);
}

}  // namespace
