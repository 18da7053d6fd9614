// The two settings windows when the database does not take their save: the
// company's name and address lines go to the database, the rest to
// tolvane.ini, and a save is whole or nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/frmSetNota.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormKeys.h"

using formkeys::Box;
using formkeys::Retype;

class SettingsFormsDatabase : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        modSetting::WriteIni("POS", "SetDiscPrc", rt::Variant("0.05"));
        modSetting::WriteIni("POS", "Nama Perusahaan", rt::Variant("Kopi Pagi"));
        modSetting::WriteIni("POS", "Header1", rt::Variant("Jl. Sudirman 5"));
        ASSERT_TRUE(modPOS::LoadSettings());
        Exec("update preferences set [Company Name]='Kopi Pagi', Street='Jl. Sudirman 5'");
    }
    void TearDown() override {
        if (testsupport::OnPostgres()) server_.AllowConnections(true);
        DatabaseFixture::TearDown();
    }
    // The database stops taking the company record: the server down for the
    // till, or on SQLite a write of the record that fails.
    void DatabaseRefuses() {
        if (testsupport::OnPostgres()) {
            server_.AllowConnections(false);
            server_.EndSessions();
        } else {
            FailWrites("UPDATE", "Preferences");
        }
    }
    void DatabaseTakes() {
        if (testsupport::OnPostgres())
            server_.AllowConnections(true);
        else
            AllowWrites();
    }
    std::string Key(const char* key) { return win::GetPrivateProfileString("POS", key, "<missing>", Ini()); }
    std::string CompanyName() {
        return rt::CStr(gAdoConnection->Execute("select [Company Name] from preferences")->Fields(0).Value());
    }
};

// Simpan (F6) of Setting System and of Setting Nota while the database does
// not take the company record: one box in Indonesian says that nothing was
// kept, the window stays open with what was typed, and neither tolvane.ini
// nor the settings the till works with changed. Once the database takes it
// again, F6 stores the whole and closes the window.
TEST_F(SettingsFormsDatabase, ASaveTheDatabaseRefusesKeepsNothingAndSaysSoInOneBox) {
    struct Case {
        const char* window;
        std::function<std::unique_ptr<SettingsForm>()> open;
        const char* box;
        const char* typed;
        const char* key;          // in [POS] of tolvane.ini
        const char* stored;       // the key's text once saved
        std::string companyName;  // the record's once saved
        std::function<std::string()> inUse;
    };
    const Case cases[] = {
        {"Setting System", [] { return std::make_unique<frmSetPass>(); }, "txtDiscNota", "7", "SetDiscPrc", "0.07",
         "Kopi Pagi", [] { return rt::CStr(rt::Variant(gSetDiscPrc)); }},
        {"Setting Nota", [] { return std::make_unique<frmSetNota>(); }, "txtCompany", "Kopi Sore", "Nama Perusahaan",
         "Kopi Sore", "Kopi Sore", [] { return gNamaPerusahaan; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<SettingsForm> form = c.open();
        form->show();
        const std::string iniBefore = IniText();  // with the defaults the window's opening wrote
        const std::string inUseBefore = c.inUse();
        Retype(form.get(), c.box, c.typed);
        DatabaseRefuses();
        modError::CloseLog();
        rec_->Clear();
        QTest::keyClick(Box(form.get(), c.box), Qt::Key_F6);
        ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
        const std::string& told = rec_->Last().prompt;
        EXPECT_NE(told.find("Setting tidak disimpan"), std::string::npos) << told;
        EXPECT_NE(told.find("tercatat di " + modError::LogFilePath()), std::string::npos) << told;
        if (testsupport::OnPostgres()) {
            EXPECT_NE(told.find("Hubungan ke server database terputus"), std::string::npos) << told;
        }
        for (const char* engine : {"injected failure", "not currently accepting", "terminating connection"})
            EXPECT_EQ(told.find(engine), std::string::npos) << told;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Box(form.get(), c.box)->text().toStdString(), c.typed);
        EXPECT_EQ(IniText(), iniBefore);
        EXPECT_EQ(c.inUse(), inUseBefore);

        DatabaseTakes();
        EXPECT_EQ(CompanyName(), "Kopi Pagi");
        rec_->Clear();
        QTest::keyClick(Box(form.get(), c.box), Qt::Key_F6);
        EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Key(c.key), c.stored);
        EXPECT_EQ(CompanyName(), c.companyName);
    }
}
