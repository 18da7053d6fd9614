// The user-accounts form: add, edit and delete a user; the password is kept
// only as its hash and never shown; a save is done whole or not at all.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "db/schema/PasswordHash.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/settings/frmUser.h"
#include "pos/shell/settings/modUser.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/support/StateWait.h"

namespace {

// Drives the user form through its own widgets against a database the fixture has prepared, then
// reads the tables back to see what was stored. SetUp gives the tests one user, SPV1, in group
// SPV. A handler is handed to the FormDriver before Tambah or Display is called, because it has to
// act while that call has the form open; the checks on the tables follow once the call is back.
// Message boxes are read from the recorder rec_, whose list also shows their order.
QLineEdit* Field(QWidget* w, int i) { return ui::Find<QLineEdit>(w, ("txtFields" + std::to_string(i)).c_str()); }

// Types into the three boxes (a box given nullptr is left as it is), the Tab
// key moving on from box to box.
void Type(QWidget* w, const char* id, const char* name, const char* password) {
    const char* texts[] = {id, name, password};
    w->activateWindow();
    // focusWidget() below gives the right box only while this window is the active one. A failed
    // ASSERT leaves just this function; the calling handler goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testsupport::kStateWaitMs));
    Field(w, 0)->setFocus();
    for (int i = 0; i < 3; ++i) {
        QWidget* box = QApplication::focusWidget();
        // Each pass also checks the form's tab order: the Tab sent from box 0 has to arrive in box
        // 1, and the next one in box 2.
        ASSERT_EQ(box, Field(w, i));
        // An empty text differs from nullptr: "" clears the box and types nothing, nullptr leaves
        // what the form has loaded.
        if (texts[i]) {
            Field(w, i)->clear();
            QTest::keyClicks(box, texts[i]);
        }
        QTest::keyClick(box, Qt::Key_Tab);
    }
}

}  // namespace

using formkeys::Press;
using formkeys::Retype;

class UserForm : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Exec("INSERT INTO [User] ([User ID], [Username], [Password]) VALUES ('SPV1', 'Supervisor Satu', '" +
             tillhash::Supervisor + "')");
        Exec("INSERT INTO [User Job] ([user id], [group id]) VALUES ('SPV1', 'SPV')");
    }
    std::string Stored(const std::string& sql) {
        // The marker keeps a value that SQLINTO did not fill apart from a stored empty text.
        std::string v = "<none>";
        modSQL::SQLINTO(sql, {{0, v}});
        return v;
    }
    // Joins the user's groups in sorted order, each closed by a semicolon, so one comparison
    // covers the whole set: ADM and SPV give "ADM;SPV;", and no group gives "".
    std::string Groups(const std::string& id) {
        auto rs = gAdoConnection->Execute("select [group id] from [user job] where [user id]='" + id +
                                          "' order by [group id]");
        std::string all;
        for (; !rs->EOF_(); rs->MoveNext()) all += rt::CStr(rs->Fields(0).Value()) + ";";
        return all;
    }
    // Comparing the whole list makes a box too many, or two in the wrong order, fail the test.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> p;
        for (const auto& b : rec_->Shown()) p.push_back(b.prompt);
        return p;
    }
};

TEST_F(UserForm, TambahSavesANewCashierWithTheHashOfThePassword) {
    FormDriver driver;
    driver.When("frmUser", [](QWidget* w) {
        EXPECT_TRUE(ui::Find<QRadioButton>(w, "optJob1")->isChecked());  // Kasir
        EXPECT_EQ(Field(w, 2)->echoMode(), QLineEdit::Password);
        // The id goes in with blanks around it, yet the queries below look for plain 'KASIR2', so
        // the save has to trim it.
        Type(w, "  KASIR2 ", "Kasir Dua", "Kopi123");
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    });
    frmUser form;
    form.Tambah();
    EXPECT_TRUE(driver.Done());
    const std::string hash = Stored("select Password from [User] where [User ID]='KASIR2'");
    EXPECT_TRUE(db::IsPasswordHash(hash));
    // Typed as Kopi123 and verified as KOPI123: the hash must not depend on letter case.
    EXPECT_TRUE(db::VerifyPassword(hash, "KOPI123"));
    EXPECT_EQ(Stored("select Username from [User] where [User ID]='KASIR2'"), "Kasir Dua");
    EXPECT_EQ(Groups("KASIR2"), "KSR;");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"1 Record Affected", "1 Record Affected\nPlease refresh...\n"}));
}

TEST_F(UserForm, TambahRefusesAnEmptyIdAndANewUserWithoutPassword) {
    FormDriver driver;
    driver.When("frmUser", [this](QWidget* w) {
        // An id of three blanks counts as not filled in.
        Type(w, "   ", "Tanpa Id", "abc");
        Press(w, "cmdSave");
        EXPECT_EQ(rec_->Last().prompt, "User ID belum diisi.");
        // The same form is used again, so the "" here also wipes the "abc" left from the first
        // try; without that the second refusal would not come.
        Type(w, "BARU", "Tanpa Password", "");
        Press(w, "cmdSave");
        EXPECT_EQ(rec_->Last().prompt, "Password untuk user baru belum diisi.");
        EXPECT_TRUE(w->isVisible());
        // Both refusals leave the form open, so the handler has to close it itself.
        Press(w, "cmdExit");
    });
    frmUser form;
    form.Tambah();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Stored("select count(*) from [User] where [User ID]='BARU'"), "0");
    EXPECT_EQ(rec_->Last().prompt, "1 Record Affected\nPlease refresh...\n");  // closing without saving says it too
}

TEST_F(UserForm, DisplayNeverShowsThePasswordAndAnEmptyBoxKeepsIt) {
    // The second group is one that the radio buttons used here do not stand for; it shows whether
    // a save touches more than the chosen job.
    Exec("INSERT INTO [User Job] ([user id], [group id]) VALUES ('SPV1', 'ADM')");
    FormDriver driver;
    driver.When("frmUser", [](QWidget* w) {
        EXPECT_EQ(Field(w, 0)->text(), "SPV1");
        EXPECT_EQ(Field(w, 1)->text(), "Supervisor Satu");
        EXPECT_EQ(Field(w, 2)->text(), "");
        EXPECT_TRUE(ui::Find<QRadioButton>(w, "optJob0")->isChecked());  // Supervisor
        Type(w, nullptr, "Supervisor Baru", nullptr);
        ui::Find<QRadioButton>(w, "optJob1")->setChecked(true);
        Press(w, "cmdSave");
    });
    frmUser form;
    form.Display(std::string("SPV1"));
    EXPECT_TRUE(driver.Done());
    // The stored text itself is compared, so a hash made from the empty box would be noticed.
    EXPECT_EQ(Stored("select Password from [User] where [User ID]='SPV1'"), tillhash::Supervisor);
    EXPECT_EQ(Stored("select Username from [User] where [User ID]='SPV1'"), "Supervisor Baru");
    EXPECT_EQ(Groups("SPV1"), "ADM;KSR;");  // ADM kept, SPV replaced
}

TEST_F(UserForm, ChangingTheIdSavesAnotherUserAndLeavesTheLoadedOne) {
    FormDriver driver;
    driver.When("frmUser", [](QWidget* w) {
        // The name box is left alone, which is why SPV2 ends up with SPV1's name; a password is
        // typed because SPV2 has none stored that could be kept.
        Type(w, "SPV2", nullptr, "Rahasia9");
        Press(w, "cmdSave");
    });
    frmUser form;
    form.Display(std::string("SPV1"));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Groups("SPV1"), "SPV;");
    EXPECT_EQ(Groups("SPV2"), "SPV;");
    EXPECT_EQ(Stored("select Username from [User] where [User ID]='SPV2'"), "Supervisor Satu");
    EXPECT_TRUE(db::VerifyPassword(Stored("select Password from [User] where [User ID]='SPV2'"), "rahasia9"));
}

TEST_F(UserForm, DisplayOfAnUnknownUserSaysSoAndShowsNoForm) {
    frmUser form;
    // Pasted into the SQL as it is, this id would end the quoted text and its or '1'='1' would
    // match SPV1 too. Taken as a value it matches nobody.
    form.Display(std::string("x' or '1'='1"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Data not found !"});
}

TEST_F(UserForm, ASaveThatFailsHalfWayChangesNothing) {
    // Only a new KSR row is made to fail, so the SPV row from SetUp stays readable and the save
    // breaks at the group it has to add.
    FailWrites("INSERT", "User Job", "NEW.[group id]='KSR'");
    // With DisplayError=1 the box carries the procedure's name, which the check for
    // cmdSave@frmUser needs.
    WriteIniText("[Main]\nDisplayError=1\n");
    FormDriver driver;
    driver.When("frmUser", [this](QWidget* w) {
        Type(w, nullptr, "Nama Lain", "Baru123");
        ui::Find<QRadioButton>(w, "optJob1")->setChecked(true);
        Press(w, "cmdSave");
        EXPECT_NE(rec_->Last().prompt.find("cmdSave@frmUser"), std::string::npos);
        EXPECT_TRUE(w->isVisible());  // the typed values are still there
        Press(w, "cmdExit");
    });
    frmUser form;
    form.Display(std::string("SPV1"));
    EXPECT_TRUE(driver.Done());
    // Name, hash and group were all to change, so finding the three old values shows that nothing
    // written before the failure was kept.
    EXPECT_EQ(Stored("select Username from [User] where [User ID]='SPV1'"), "Supervisor Satu");
    EXPECT_EQ(Stored("select Password from [User] where [User ID]='SPV1'"), tillhash::Supervisor);
    EXPECT_EQ(Groups("SPV1"), "SPV;");
}

TEST_F(UserForm, DeleteRemovesTheUserWithEveryGroup) {
    Exec("INSERT INTO [User Job] ([user id], [group id]) VALUES ('SPV1', 'ADM')");
    frmUser form;
    form.Delete(std::string("SPV1"));
    EXPECT_EQ(Stored("select count(*) from [User] where [User ID]='SPV1'"), "0");
    EXPECT_EQ(Groups("SPV1"), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"1 Record Affected\nPlease refresh...\n"});
}

TEST_F(UserForm, UserOkChecksThePasswordInAnyLetterCase) {
    EXPECT_FALSE(modUser::UserOk("SPV1", "salah"));
    EXPECT_TRUE(modUser::UserOk("SPV1", "supervisor"));
    // A successful check also leaves the user's id in this global.
    EXPECT_EQ(modUser::gReceiptBy, "SPV1");
    // The password is right for SPV1, so the refusal can only come from the unknown id.
    EXPECT_FALSE(modUser::UserOk("NOBODY", "supervisor"));
}
