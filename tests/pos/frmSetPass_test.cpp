// The till and password settings form: what it shows, what Simpan stores
// (the passwords only as hashes), its refusals, Batal, F12 and the skins.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "db/schema/PasswordHash.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/BoxShowsWhole.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"

namespace {

using formkeys::Box;

}  // namespace

using formkeys::Press;
using formkeys::Retype;

// Gives each test the same known till globals and a way to read the ini file back. The tests build
// frmSetPass only after SetUp has run, so the form takes its texts from these values, and a save
// can be checked both in the globals and in the file.
class TillSettings : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        gIdTax = "PB1";
        // The global holds a hash, not a password. Tests compare the stored key with this same
        // constant to see that it was kept.
        gSupervisorPassword = tillhash::Kopi123;
        // Rates are held as fractions: 0.05 here is the 5 that the form's box shows.
        gSetDiscPrc = 0.05f;
        gSetPB = 0.1f;
        gCurrentGudang = "GD1";
        gComputerNo = 2;
        gSetServiceCharge = 0.05f;
        gGabungQtyItemSama = true;
        gAfterChangeItemNumber = 1;
    }
    // Reads the file afresh on each call. The default "<missing>" tells a key that was not written
    // from one written with an empty value.
    std::string Key(const char* section, const char* key) {
        return win::GetPrivateProfileString(section, key, "<missing>", Ini());
    }
};

// The form is never shown here: building it is enough to fill its boxes. The supervisor box must
// be empty although SetUp put a hash in the global, since a hash shown there could be taken for
// typed text on saving.
TEST_F(TillSettings, ShowsTheGlobalsButNeverAPassword) {
    frmSetPass form;
    EXPECT_EQ(form.windowTitle(), "Setting Discount dan Password");
    EXPECT_EQ(form.bar->text(), "Setting Password, Discount, dll");
    EXPECT_EQ(Box(&form, "txtTaxCode")->text(), "PB1");
    EXPECT_EQ(Box(&form, "txtAdminPwd")->text(), "");
    EXPECT_EQ(Box(&form, "txtSpvPwd")->text(), "");
    EXPECT_EQ(Box(&form, "txtAdminPwd")->echoMode(), QLineEdit::Password);
    // The "(%)" boxes show the stored fractions as percents.
    EXPECT_EQ(Box(&form, "txtDiscNota")->text(), "5");
    // The float 0.1 is not exactly a tenth, yet the box must read a plain 10.
    EXPECT_EQ(Box(&form, "txtPPN")->text(), "10");
    EXPECT_EQ(Box(&form, "txtComNo")->text(), "2");
    EXPECT_EQ(Box(&form, "txtSrvCharge")->text(), "5");
    EXPECT_TRUE(ui::Find<QCheckBox>(&form, "chkGabungItem")->isChecked());
    EXPECT_FALSE(ui::Find<QCheckBox>(&form, "chkAllowChPrice")->isChecked());
    EXPECT_EQ(ui::Find<QComboBox>(&form, "cbOnChItem")->currentIndex(), 1);
    // No skin is chosen at first (-1 is a combo box's "no item"). The skin test below relies on
    // this when it steps down the list.
    EXPECT_EQ(ui::Find<QComboBox>(&form, "cbSkin")->currentIndex(), -1);
}

// Changes some boxes and leaves others alone, so that one save shows both: new values written, and
// untouched ones written back as they were. The rates typed here as 0.11 and 0.075 are stored as
// they stand, while a typed 1.5 is stored as 0.015 in the rate box test further down.
TEST_F(TillSettings, SimpanWithF6StoresTheValuesAndThePasswordsAsHashes) {
    frmSetPass form;
    form.show();
    Retype(&form, "txtComNo", "7");
    Retype(&form, "txtAdminPwd", "Baru123");
    Retype(&form, "txtPPN", "0.11");
    Retype(&form, "txtSrvCharge", "0.075");
    auto* price = ui::Find<QCheckBox>(&form, "chkAllowChPrice");
    price->setFocus();
    // The box starts unticked, so one Space ticks it and the file must say True. F6 then goes to
    // the tick box itself, which shows that the key works from whichever control has the focus.
    QTest::keyClick(price, Qt::Key_Space);
    QTest::keyClick(price, Qt::Key_F6);
    EXPECT_FALSE(form.isVisible());

    EXPECT_EQ(Key("POS", "Computer_No"), "7");
    // The one PPN box feeds two keys, SetPB under MAIN and PrcTax under POS, and the two must
    // agree.
    EXPECT_EQ(Key("MAIN", "SetPB"), "0.11");
    EXPECT_EQ(Key("POS", "PrcTax"), "0.11");
    // The discount box was not touched. It shows 5, and saving must turn that back into 0.05
    // rather than store the percent.
    EXPECT_EQ(Key("POS", "SetDiscPrc"), "0.05");
    EXPECT_EQ(Key("MAIN", "SetServiceCharge"), "0.075");
    EXPECT_EQ(Key("POS", "AllowChangePrice"), "True");
    EXPECT_EQ(Key("POS", "AfterChangeItemNumber"), "1");
    EXPECT_EQ(Key("POS", "CurrentGudang"), "GD1");
    const std::string admin = Key("POS", "Admin Password");
    EXPECT_TRUE(db::IsPasswordHash(admin));
    // Typed as Baru123 and verified as baru123: letter case does not count in a password.
    EXPECT_TRUE(db::VerifyPassword(admin, "baru123"));
    // The running till and the file hold the same hash, so the new password counts at once without
    // a restart.
    EXPECT_EQ(gAdminPassword, admin);
    EXPECT_EQ(Key("POS", "Supervisor Password"), tillhash::Kopi123);  // the empty box kept it
    // Searches the whole file, not just the password keys, for the text as typed.
    EXPECT_EQ(IniText().find("Baru123"), std::string::npos);
}

// Three characters against a minimum of four. The refusal must leave the form open, the old hash
// in the global and the key unwritten.
TEST_F(TillSettings, RefusesAShortAdministratorPassword) {
    frmSetPass form;
    form.show();
    Retype(&form, "txtAdminPwd", "abc");
    QTest::keyClick(Box(&form, "txtAdminPwd"), Qt::Key_F6);
    EXPECT_EQ(rec_->Last().prompt, "Password administrator paling sedikit 4 karakter.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(gAdminPassword, AdminHash());
    EXPECT_EQ(Key("POS", "Admin Password"), "<missing>");
}

// Changes an ordinary box and a password box, then leaves with F4. Neither change may reach a
// global or the file.
TEST_F(TillSettings, BatalWithF4LeavesGlobalsAndFileUntouched) {
    const bool had = std::filesystem::exists(Ini());  // a till on a server has its [Database] there
    const std::string before = had ? IniText() : "";
    frmSetPass form;
    form.show();
    Retype(&form, "txtGudang", "GD9");
    Retype(&form, "txtSpvPwd", "Lain123");
    QTest::keyClick(Box(&form, "txtSpvPwd"), Qt::Key_F4);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gCurrentGudang, "GD1");
    EXPECT_EQ(gSupervisorPassword, tillhash::Kopi123);
    // Leaving must not create the file where there was none, nor remove one that was there.
    EXPECT_EQ(std::filesystem::exists(Ini()), had);
    if (had) {
        EXPECT_EQ(IniText(), before);
    }
}

// Presses F6 with nothing changed, so the read-only file is the only thing that can stop the save.
// The single message must name the failed file and also say which part was already stored.
TEST_F(TillSettings, AFileThatRefusesTheWriteIsSaidAndTheFormStays) {
    SetIniReadOnly(true);
    frmSetPass form;
    form.show();
    QTest::keyClick(Box(&form, "txtComNo"), Qt::Key_F6);
    EXPECT_TRUE(form.isVisible());
    // Stops here if no message came, because the checks below read the last one.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("tidak dapat ditulis"), std::string::npos);
    // What was kept all the same: the company record, written before the file.
    EXPECT_NE(rec_->Last().prompt.find("Nama dan alamat perusahaan sudah tersimpan di database."), std::string::npos)
        << rec_->Last().prompt;
    SetIniReadOnly(false);
}

TEST_F(TillSettings, F12OpensTheNumberingDesignerOnThePosPattern) {
    FormDriver driver;
    // Set up before F12 is pressed, since the designer opens during that key press. The handler
    // checks the pattern and closes the designer, and Done afterwards confirms that it ran.
    driver.When("frmAutoKode", [](QWidget* w) {
        EXPECT_EQ(ui::Find<QLineEdit>(w, "txtKey")->text(), "POS Numbering");
        QTest::keyClick(ui::Find<QPushButton>(w, "cmdClose"), Qt::Key_Space);
    });
    frmSetPass form;
    form.show();
    QTest::keyClick(Box(&form, "txtComNo"), Qt::Key_F12);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(form.isVisible());
}

// Two failures in turn: a skin without a folder, then a skin whose folder holds only the first
// picture. Pictures copied before the gap stay copied, and the rest keep their old content.
TEST_F(TillSettings, ASkinCopiesItsPicturesUntilOneIsMissing) {
    namespace fs = std::filesystem;
    fs::create_directories(dir_.file("skin/UnderSea"));
    std::ofstream(dir_.file("skin/UnderSea/back2.gif")) << "undersea back2";
    // UnderSea gets no back3.gif, so this content must still be there at the end.
    const std::string before = ReadFile(dir_.file("back3.gif"));
    frmSetPass form;
    form.show();
    auto* skins = ui::Find<QComboBox>(&form, "cbSkin");
    skins->setFocus();
    // With no item chosen, the first Down lands on the first entry.
    QTest::keyClick(skins, Qt::Key_Down);  // InDark: no such folder
    EXPECT_EQ(rec_->Last().prompt,
              std::string("Skin ini belum terdaftar, cek skin yang tersedia di ") + frmSetPass::SkinAddress + ".");
    QTest::keyClick(skins, Qt::Key_Down);  // UnderSea
    EXPECT_EQ(ReadFile(dir_.file("back2.gif")), "undersea back2");
    EXPECT_EQ(ReadFile(dir_.file("back3.gif")), before);
    // One message for each skin tried: the missing folder, then the missing picture.
    EXPECT_EQ(rec_->Count(), 2u);
}

// The rate boxes show a rate whole (a percent with four places, a fraction
// below 1 % with six), and so a refused text left in its box after F6.
TEST_F(TillSettings, RateBoxesShowARateWhole) {
    frmSetPass form;
    form.show();
    // Three boxes by four texts. 39.99999 is one that the save refuses, but it stays in its box
    // afterwards and so must fit as well.
    for (const char* name : {"txtDiscNota", "txtPPN", "txtSrvCharge"})
        for (const char* rate : {"12.3456", "0.001234", "0.000001", "39.99999"})
            EXPECT_TRUE(boxshowswhole::ShowsWhole(formkeys::Box(&form, name), rate)) << name << " " << rate;
    // The tax code box must end before the PPN box begins, so that the two do not overlap.
    EXPECT_LT(formkeys::Box(&form, "txtTaxCode")->geometry().right(), formkeys::Box(&form, "txtPPN")->x());
}

// The three rate boxes of Setting System, opened from the sale screen's
// menu: a number from 0 to 100 (%) is stored as its fraction (1.5 is 1.5 %);
// anything else, a percent past four places too, is refused with the
// reason, the window stays open with the text in the box, and nothing is
// stored.
TEST_F(TillSettings, EachRateBoxTakesANumberFrom0To100OrSaysWhyNot) {
    // Hides the helper Box from formkeys inside this test, which is why the calls below name it in
    // full.
    struct Box {
        const char* box;
        const char* section;
        const char* key;
        const char* name;  // in the refusals of its own
    };
    const Box boxes[] = {{"txtDiscNota", "POS", "SetDiscPrc", "Discount"},
                         {"txtPPN", "MAIN", "SetPB", "PPN"},
                         {"txtSrvCharge", "MAIN", "SetServiceCharge", "Service Charge"}};
    struct Case {
        const char* typed;
        std::string refusal;  // "%s": the box's name
    };
    // The texts also show the order of the checks. 99999999999999 is far above 100 but is refused
    // for its digits, so that check comes before the upper limit. 100.5 passes it and meets the
    // limit. 1.000001 has seven digits, six of them after the point, so it passes too and is
    // stopped by the four places allowed in a percent.
    const Case cases[] = {
        {"-1", "Persen tidak boleh kurang dari 0."},
        {"abc", "\"abc\" bukan angka."},
        {"", "%s tidak boleh kosong: isi 0 bila tidak ada."},
        {"1,5",
         "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
         "(1,500)."},
        {"99999999999999", "Persen tidak bisa disimpan setepat itu: paling banyak 7 angka, 6 di belakang titik."},
        {"100.5", "%s paling besar 100 %."},
        {"9.99999", "%s tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
        {"39.99999", "%s tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
        {"1.000001", "%s tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
    };
    // Failures are gathered instead of ending the test, so one run reports each box and text that
    // went wrong.
    std::vector<std::string> failures;
    FormDriver drive;
    // The menu entry asks for the supervisor password before it opens the settings, so each window
    // gets its own handler.
    drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    drive.When("frmSetPass", [&](QWidget* form) {
        for (const Box& b : boxes) {
            for (const Case& c : cases) {
                // Makes the count of one below belong to this case alone.
                rec_->Clear();
                const std::string stored = Key(b.section, b.key);
                QLineEdit* box = formkeys::Box(form, b.box);
                Retype(form, b.box, c.typed);
                QTest::keyClick(box, Qt::Key_F6);
                std::string refusal = c.refusal;
                if (const size_t at = refusal.find("%s"); at != std::string::npos) refusal.replace(at, 2, b.name);
                // A refusal must do everything at once: keep the window, show exactly one message
                // with the right text, leave the typed text, put the focus on the offending box
                // and store nothing. The text is compared after cutting it to the box's maximum
                // length, since typing stops there.
                if (!form->isVisible() || rec_->Count() != 1 || rec_->Last().prompt != refusal ||
                    box->text() != QString(c.typed).left(box->maxLength()) || form->focusWidget() != box ||
                    Key(b.section, b.key) != stored)
                    failures.push_back(std::string(b.box) + " \"" + c.typed +
                                       "\": " + (rec_->Count() ? rec_->Last().prompt : "<no message>"));
                // Once the window has closed there is nothing left to type into.
                if (!form->isVisible()) return;
            }
            // Leaves a valid rate behind. Otherwise this box would go on refusing the save while
            // the next one is being tried, and the final save would fail.
            Retype(form, b.box, "1.5");
        }
        // The one save that must succeed: all three boxes hold 1.5, and the window closes.
        QTest::keyClick(formkeys::Box(form, "txtComNo"), Qt::Key_F6);
    });
    frmPos pos;
    pos.show();
    QAction* action = pos.Menu("mnSet2")->findChild<QAction*>("mnSetPass");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(failures, std::vector<std::string>{});
    // 1.5 percent becomes the fraction 0.015 in each of the three keys.
    for (const Box& b : boxes) EXPECT_EQ(Key(b.section, b.key), "0.015") << b.box;
    EXPECT_EQ(Key("POS", "PrcTax"), "0.015");
    EXPECT_FLOAT_EQ(gSetServiceCharge, 0.015f);
}
