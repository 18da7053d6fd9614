// The program from start to end: its order, the background question, the
// login / sale-screen loop and the failure paths.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iostream>
#include <map>

#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/frmLogin.h"
#include "pos/shell/startup/frmSplash.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillDatabase.h"
#include "tests/support/FileMode.h"
#include "tests/support/TempDatabase.h"

namespace {

void LogIn(QWidget* w, const char* user, const char* password) {
    auto* login = static_cast<frmLogin*>(w);
    ui::Find<QLineEdit>(login, "txtUsername")->setText(user);
    ui::Find<QLineEdit>(login, "txtPassword")->setText(password);
    login->cmdOK_Click();
}

void QuitTill(QWidget* w) { static_cast<frmPos*>(w)->cmdQuit_Click(); }

// Logs in by typing, as a person does: the boxes take what they take.
void TypeLogIn(QWidget* w, const char* user, const char* password) {
    QTest::keyClicks(ui::Find<QLineEdit>(w, "txtUsername"), user);
    QTest::keyClicks(ui::Find<QLineEdit>(w, "txtPassword"), password);
    QTest::keyClick(w, Qt::Key_F6);
}

// The stored password of the user ADMIN in the database file.
std::string AdminLoginHash(const std::string& database) {
    auto conn = ado::Connection::Create();
    conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + database + ";");
    auto rs = conn->Execute("SELECT [Password] FROM [User] WHERE [User ID]='ADMIN'");
    const rt::Variant stored = rs->EOF_() ? rt::Variant() : (*rs)["Password"];
    rs->Close();
    conn->Close();
    return stored.isNull() ? std::string() : rt::CStr(stored);
}

}  // namespace

class StartupTest : public ShellFixture {
protected:
    void SetUp() override {
        frmSplash::Interval = 20;
        InstallSkins();
    }
    void TearDown() override {
        frmSplash::Interval = 2000;
        modPOS::SetSetupDialogPort(nullptr);
    }

    // A till that has been set up: its database and administrator password.
    void SetUpTill(const char* background = "False") {
        MakeTillDatabase(dir_.file("data.mdb"));
        win::WritePrivateProfileString("POS", "Admin Password", tillhash::Rahasia, Ini());
        if (background) win::WritePrivateProfileString("POS", "Background", background, Ini());
    }

    // The texts typed into the input boxes, in order.
    void QueueInputs(std::initializer_list<const char*> texts) {
        for (const char* t : texts) rec_->QueueInput(t);
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> out;
        for (const auto& b : rec_->Shown()) out.push_back(b.prompt);
        return out;
    }
    std::string LogText() const { return ReadFile(modError::LogFilePath()); }

    // A till whose [Database] names a server (its socket folder), the
    // database and the user (none: the system's), started: the start ends
    // before the splash, and this is the one box it showed.
    std::string BoxOfAStartOnServer(const std::string& server, const char* name, const char* user = nullptr) {
        SetUpTill();
        win::WritePrivateProfileString("Database", "Server", server.c_str(), Ini());
        win::WritePrivateProfileString("Database", "Name", name, Ini());
        if (user) win::WritePrivateProfileString("Database", "User", user, Ini());
        FormDriver drive;
        drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
        EXPECT_NE(modMain::Main(), 0);
        EXPECT_EQ(rec_->Count(), 1u);
        return rec_->Count() ? rec_->Last().prompt : std::string();
    }
};

// The starts on the tests' PostgreSQL server (the others start on the
// program folder's data.mdb, and run on SQLite alone).
class StartupOnServerTest : public StartupTest {};

TEST_F(StartupTest, FreshFolderSetsUpThenLoginAndQuit) {
    rec_->QueueInput("Rahasia");
    rec_->QueueInput("Rahasia");
    rec_->QueueAnswer(win::vbOK);  // the first login's user id
    rec_->QueueAnswer(win::vbNo);  // "Background ditampilkan."
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) {});
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "admin", "RAHASIA"); });
    drive.When("frmPos", [](QWidget* w) {
        EXPECT_EQ(gCurrentForm, w);
        EXPECT_EQ(static_cast<frmPos*>(w)->mNota.State(), frmPos::StateNew);  // a new bill is open
        QuitTill(w);
    });
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_FALSE(drive.TimedOut());
    EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmSplash", "frmLogin", "frmPos"}));
    ASSERT_EQ(rec_->Count(), 4u);
    EXPECT_TRUE(rec_->Shown()[0].password);
    EXPECT_TRUE(rec_->Shown()[1].password);
    // The new till names the user of the first login.
    EXPECT_EQ(rec_->Shown()[2].prompt, "Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.");
    EXPECT_EQ(rec_->Shown()[3].prompt, "Background ditampilkan.");
    EXPECT_EQ(rec_->Shown()[3].buttonSet(), win::vbYesNo);
    EXPECT_EQ(rec_->Shown()[3].icon(), win::vbExclamation);
    EXPECT_TRUE(std::filesystem::exists(dir_.file("data.mdb")));
    EXPECT_EQ(modSetting::ReadIni("POS", "Background"), "False");
    // The administrator password is kept only as a hash.
    const std::string stored = modSetting::ReadIni("POS", "Admin Password");
    EXPECT_TRUE(db::IsPasswordHash(stored));
    EXPECT_EQ(IniText().find("Rahasia"), std::string::npos);
    EXPECT_EQ(gUserID, "admin");
    EXPECT_TRUE(gQuit);
    EXPECT_TRUE(gSkinBack.isNull());  // pictures released at the end
}

// A till pointed at a server database that holds nothing yet makes the
// system's tables there at its first start, as it makes a new data.mdb.
TEST_F(StartupOnServerTest, AnEmptyServerDatabaseIsSetUpAtTheFirstStart) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a database on a server";
    const std::string conn = testsupport::PostgresEmptyDatabase();
    const size_t at = conn.find(";Database=") + 10;
    win::WritePrivateProfileString("Database", "Server", std::getenv("TOLBASE_TEST_PG_SOCKET"), Ini());
    win::WritePrivateProfileString("Database", "Name", conn.substr(at, conn.find(';', at) - at), Ini());
    win::WritePrivateProfileString("Database", "User", "tolbase", Ini());
    QueueInputs({"Rahasia", "Rahasia"});
    rec_->QueueAnswer(win::vbOK);  // the first login's user id
    rec_->QueueAnswer(win::vbNo);  // "Background ditampilkan."
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) {});
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "admin", "RAHASIA"); });
    drive.When("frmPos", [](QWidget* w) { QuitTill(w); });
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_FALSE(drive.TimedOut());
    EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmSplash", "frmLogin", "frmPos"}));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("data.mdb")));
    auto made = ado::Connection::Create();
    made->Open(conn);
    EXPECT_EQ(rt::CLng(made->Execute("SELECT count(*) FROM [User] WHERE [User ID]='ADMIN'")->Fields(0L).Value()), 1);
}

TEST_F(StartupTest, NoPasswordGivenEndsBeforeAnyDatabaseIsMade) {
    rec_->QueueInputCancel();
    FormDriver drive;
    drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    EXPECT_NE(modMain::Main(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("data.mdb")));
    EXPECT_TRUE(drive.Seen().empty());
}

TEST_F(StartupTest, BackgroundQuestionOncePerIniFile) {
    SetUpTill(nullptr);
    rec_->QueueAnswer(win::vbYes);
    {
        FormDriver drive;
        drive.When("frmLogin", [](QWidget* w) {
            EXPECT_NE(FormDriver::Find("frmBack"), nullptr);  // the background is up
            LogIn(w, "ADMIN", "rahasia");
        });
        drive.When("frmPos", QuitTill);
        EXPECT_EQ(modMain::Main(), 0);
    }
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Background ditampilkan."});
    EXPECT_EQ(modSetting::ReadIni("POS", "Background"), "True");
    EXPECT_EQ(FormDriver::Find("frmBack"), nullptr);  // gone with the program

    rec_->Clear();
    modGlobal::ResetGlobals();
    {
        FormDriver drive;
        drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
        drive.When("frmPos", QuitTill);
        EXPECT_EQ(modMain::Main(), 0);
    }
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(StartupTest, BackgroundValues) {
    SetUpTill("0");
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) {
        EXPECT_EQ(FormDriver::Find("frmBack"), nullptr);
        LogIn(w, "ADMIN", "rahasia");
    });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_TRUE(drive.Done());

    // A value that is no Boolean stops the start-up with a report.
    win::WritePrivateProfileString("POS", "Background", "kadang", Ini());
    modGlobal::ResetGlobals();
    FormDriver none;
    none.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    EXPECT_NE(modMain::Main(), 0);
    EXPECT_EQ(LogText().rfind("Error Number: 13.\t", 0), 0u);
    EXPECT_NE(LogText().find("\tModule Name: TOLVANE\tSub/Function: \t\n"), std::string::npos);
}

// A rate setting out of range (SetPB=150 written by hand or by an older
// version) is told once at the start, naming it, and charged as 0: the new
// bill's PPN is 0 until Setting System sets it. The rates in range stand.
TEST_F(StartupTest, ARateSettingOutOfRangeIsToldOnceAtTheStartAndChargedAs0) {
    SetUpTill();
    win::WritePrivateProfileString("MAIN", "SetPB", "150", Ini());
    win::WritePrivateProfileString("MAIN", "SetServiceCharge", "5", Ini());
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    const auto newBill = [](QWidget* w) {
        auto* pos = static_cast<frmPos*>(w);
        EXPECT_EQ(pos->mBill.taxRate, rt::Exact());
        EXPECT_EQ(ui::Find<QLineEdit>(pos, "txtPpnPrc")->text(), "0");
        EXPECT_EQ(pos->mBill.serviceRate, rt::Exact::fromRaw(50000));
    };
    drive.When("frmPos", [&](QWidget* w) {
        newBill(w);
        w->close();  // the login again, and a new sale screen: no other box
    });
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    drive.When("frmPos", [&](QWidget* w) {
        newBill(w);
        QuitTill(w);
    });
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Setting tarif di luar batas:\nSetPB=150: PPN paling besar 100 %.\n"
                                                  "Tarif itu dihitung 0 sampai diubah di Setting System."});
}

// A rate setting past any number the till computes with (SetPB=1e20,
// SetDiscPrc=9.3e12) or a percent of more than four places, which the bill
// cannot keep exactly (SetServiceCharge=12.345678), stops no start: each is
// told at the start as one past 100 % is, and charged as 0.
TEST_F(StartupTest, ARateSettingPastAnyNumberOrTooExactIsToldAtTheStartAndChargedAs0) {
    SetUpTill();
    win::WritePrivateProfileString("MAIN", "SetPB", "1e20", Ini());
    win::WritePrivateProfileString("MAIN", "SetServiceCharge", "12.345678", Ini());
    win::WritePrivateProfileString("POS", "SetDiscPrc", "9.3e12", Ini());
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    drive.When("frmPos", [](QWidget* w) {
        auto* pos = static_cast<frmPos*>(w);
        EXPECT_EQ(pos->mBill.taxRate, rt::Exact());
        EXPECT_EQ(pos->mBill.serviceRate, rt::Exact());
        EXPECT_EQ(pos->mBill.discountRate, rt::Exact());
        QuitTill(w);
    });
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{
                  "Setting tarif di luar batas:\nSetPB=1e20: PPN paling besar 100 %.\n"
                  "SetServiceCharge=12.345678: Service Charge tidak bisa disimpan setepat itu: persen paling "
                  "banyak 4 angka di belakang titik.\nSetDiscPrc=9.3e12: Discount paling besar 100 %.\n"
                  "Tarif itu dihitung 0 sampai diubah di Setting System."});
}

TEST_F(StartupTest, CancelOnTheFirstLoginEndsWithoutTheSaleScreen) {
    SetUpTill();
    win::WritePrivateProfileString("POS", "AskAdminPassForExit", "False", Ini());
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { static_cast<frmLogin*>(w)->cmdCancel_Click(); });
    drive.When("frmPos", [](QWidget*) { ADD_FAILURE() << "no sale screen expected"; });
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_EQ(drive.Seen(), std::vector<std::string>{"frmLogin"});
}

TEST_F(StartupTest, ClosingTheSaleScreenBringsTheLoginBack) {
    SetUpTill();
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    drive.When("frmPos", [](QWidget* w) { w->close(); });  // not the quit command
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmLogin", "frmPos", "frmLogin", "frmPos"}));
}

TEST_F(StartupTest, NotUnitedStatesEndsAtTheSplashScreen) {
    SetUpTill();
    testsupport::ScopedEnv locale("LC_ALL", "id_ID.UTF-8");
    FormDriver drive;
    drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    EXPECT_NE(modMain::Main(), 0);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Regional setting harus English (United Stated)\nTolong buka Control Panel window.");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
}

TEST_F(StartupTest, DamagedSkinStopsTheStartUp) {
    SetUpTill();
    std::ofstream(dir_.file("back4.gif"), std::ios::trunc) << "no picture";
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
    EXPECT_NE(modMain::Main(), 0);
    ASSERT_EQ(rec_->Count(), 1u);  // the log has the detail, the box says it failed
    EXPECT_EQ(rec_->Last().prompt.rfind("Perintah tidak berhasil:\n", 0), 0u);
    EXPECT_NE(rec_->Last().prompt.find("back4.gif"), std::string::npos);
    EXPECT_EQ(LogText().rfind("Error Number: 481.\tError Description: Invalid picture: ", 0), 0u);
    EXPECT_NE(LogText().find("back4.gif"), std::string::npos);
    EXPECT_NE(LogText().find("\tModule Name: TOLVANE\tSub/Function: \t\n"), std::string::npos);
    EXPECT_EQ(ReadFile(dir_.file("back4.gif")), "no picture");  // a picture there is never replaced
}

// The program started from its binary alone on a new folder gives it the
// skin pictures, as it gives it the starter settings, and goes on to the
// first password; a picture already there is kept.
TEST_F(StartupTest, ANewFolderGetsTheSkinPicturesAndAsksTheFirstPassword) {
    const char* const pictures[] = {"back.gif", "back2.gif", "back3.gif", "back4.gif", "logo.bmp"};
    for (const char* f : pictures) std::filesystem::remove(dir_.file(f));
    std::filesystem::copy_file(SkinFolder() + "/back.gif", dir_.file("back2.gif"));  // the folder's own
    rec_->QueueInputCancel();
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
    EXPECT_NE(modMain::Main(), 0);
    const auto prompts = Prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts[0].rfind("Belum ada password administrator untuk kasir ini.\n", 0), 0u) << prompts[0];
    for (const char* f : pictures) {
        SCOPED_TRACE(f);
        const std::string given = dir_.file(f);
        EXPECT_EQ(ReadFile(given), ReadFile(SkinFolder() + "/" + (std::string(f) == "back2.gif" ? "back.gif" : f)));
        if (std::string(f) != "back2.gif") {
            EXPECT_EQ(testsupport::ModeOf(given), 0600u);
        }
    }
}

// A folder that an earlier version made keeps its settings (the password
// hashes), its database and the backups of it, its pictures and the folder
// of its error log readable by every account: the start takes that away,
// and leaves the group its rights. Another file of the folder stays as it is.
TEST_F(StartupTest, TheStartTakesAwayWhatOtherAccountsMayDoWithTheTillsFiles) {
    SetUpTill();
    struct File {
        const char* name;
        ::mode_t before, after;
    } files[] = {
        {"tolvane.ini", 0644, 0640},    {"data.mdb", 0666, 0660},        {"data.mdb-wal", 0664, 0660},
        {"data.mdb-shm", 0666, 0660},   {"DB20240131.mdb", 0644, 0640},  {"DB20240131.mdb-journal", 0644, 0640},
        {"db20240201.MDB", 0644, 0640}, {"DB20240131.dump", 0644, 0640}, {"catatan.txt", 0644, 0644},
        {"back.gif", 0644, 0640},       {"logo.bmp", 0664, 0660},        {"drive_c", 0755, 0750}};
    std::filesystem::create_directory(dir_.file("drive_c"));
    for (const File& f : files) {
        if (!std::filesystem::exists(dir_.file(f.name))) std::ofstream(dir_.file(f.name)) << "";
        ASSERT_EQ(::chmod(dir_.file(f.name).c_str(), f.before), 0) << f.name;
    }
    std::map<std::string, ::mode_t> seen;  // while the till runs: its journal files go when it ends
    FormDriver drive;
    drive.When("frmLogin", [&](QWidget* w) {
        for (const File& f : files) seen[f.name] = testsupport::ModeOf(dir_.file(f.name));
        LogIn(w, "ADMIN", "rahasia");
    });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    for (const File& f : files) EXPECT_EQ(seen[f.name], f.after) << f.name;
}

// The first-password set-up on a folder whose tolvane.ini holds a
// back-office password already (its data.mdb gone, or a new one from
// tolbase-mkdb): the password set now answers at the login and in the back
// office, the old one nowhere.
TEST_F(StartupTest, TheFirstPasswordReplacesTheBackOfficePasswordTheSettingsHeld) {
    struct Case {
        const char* name;
        void (*make)(const std::string&);
    } cases[] = {{"no data.mdb", nullptr}, {"a database from tolbase-mkdb", MakeNewDatabase}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_.file("data.mdb"));
        if (c.make) c.make(dir_.file("data.mdb"));
        WriteIniText("[POS]\nBackground=False\nAdmin Password=" + tillhash::Rahasia + "\n");
        rec_->Clear();
        modGlobal::ResetGlobals();
        QueueInputs({"Baru123", "Baru123"});
        {
            FormDriver drive;
            drive.When("frmLogin", [](QWidget* w) { TypeLogIn(w, "ADMIN", "baru123"); });
            drive.When("frmPos", QuitTill);
            EXPECT_EQ(modMain::Main(), 0);
            EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmLogin", "frmPos"}));
        }
        // The next start's back office: its password window takes the new
        // password and refuses the old one.
        modGlobal::ResetGlobals();
        ASSERT_TRUE(modPOS::LoadSettings());
        for (const char* typed : {"Rahasia", "Baru123"}) {
            rec_->Clear();
            FormDriver drive;
            drive.When("frmPassword", [typed](QWidget* w) {
                QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
                QTest::keyClicks(box, typed);
                QTest::keyClick(box, Qt::Key_Return);
            });
            const bool open = modPOS::CheckAdminPassword();
            EXPECT_EQ(open, std::string(typed) == "Baru123") << typed;
            EXPECT_EQ(rec_->Count(), open ? 0u : 1u) << typed;  // "Password  salah."
        }
    }
}

TEST_F(StartupTest, DatabaseThatCannotBeOpenedIsReportedAndEnds) {
    SetUpTill();
    std::filesystem::remove(dir_.file("data.mdb"));
    std::filesystem::create_directory(dir_.file("data.mdb"));  // there, but no database
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
    EXPECT_NE(modMain::Main(), 0);
    // DisplayError off: the detail in the log, and a box that says the
    // database could not be opened and where the detail is.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt.rfind("Perintah tidak berhasil:\n", 0), 0u);
    EXPECT_NE(rec_->Last().prompt.find("tercatat di " + modError::LogFilePath()), std::string::npos);
    EXPECT_EQ(rec_->Last().prompt.find("Unrecognized database format"), std::string::npos) << rec_->Last().prompt;
    const std::string log = LogText();
    EXPECT_EQ(log.rfind("Error Number: ", 0), 0u);
    EXPECT_NE(log.find("Unrecognized database format"), std::string::npos) << log;
    // One report: its parts separated by tabs, the routine label's own line feeds kept.
    const std::string components =
        "\tModule Name: TOLVANE\tSub/Function: \nMicrosoft Access 2000\nMicrosoft ADO 2.0\nMicrosoft DAO 3.6\n"
        "Dicek dulu !!!\t\n";
    ASSERT_GE(log.size(), components.size()) << log;
    EXPECT_EQ(log.substr(log.size() - components.size()), components) << log;
    EXPECT_EQ(log.find("Error Number: ", 1), std::string::npos) << log;

    // With DisplayError on, the same report in a critical box.
    modError::CloseLog();
    modGlobal::ResetGlobals();
    rec_->Clear();
    win::WritePrivateProfileString("Main", "DisplayError", "1", Ini());
    EXPECT_NE(modMain::Main(), 0);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().icon(), win::vbCritical);
    EXPECT_NE(rec_->Last().prompt.find("Sub/Function: \nMicrosoft Access 2000\n"), std::string::npos);
}

// A server out of reach at the start (a socket folder where no server
// listens): one box in the till's words with the log pointer, the
// connection library's own words in the log only; the program ends.
TEST_F(StartupTest, AServerOutOfReachIsToldInIndonesianTheLibraryWordsInTheLog) {
    std::filesystem::create_directory(dir_.file("nosocket"));
    const std::string box = BoxOfAStartOnServer(dir_.file("nosocket"), "tolvane");
    EXPECT_NE(box.find("Server database " + dir_.file("nosocket") + " tidak dapat dihubungi"), std::string::npos)
        << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    for (const char* words : {"connection to server", "No such file", "Is the server running", "Could not connect"})
        EXPECT_EQ(box.find(words), std::string::npos) << box;
    // The library's words of several lines, with their line feeds.
    EXPECT_NE(LogText().find("No such file or directory\n\tIs the server running"), std::string::npos) << LogText();
    EXPECT_NE(LogText().find("Sub/Function: \nMicrosoft Access 2000\nMicrosoft ADO 2.0\n"), std::string::npos)
        << LogText();
}

// A server that refuses the till's user at the start (here a user it does
// not know; the tests' server takes every user it knows without a
// password, and refuses a wrong password the same way): told as such,
// never as a server out of reach. The box names the user and the settings
// to check; the server's own words go to the log; the program ends.
TEST_F(StartupOnServerTest, AServerThatRefusesTheUserIsToldSoAndNotAsOutOfReach) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    const std::string server = std::getenv("TOLBASE_TEST_PG_SOCKET");
    const std::string box = BoxOfAStartOnServer(server, "tolbase_template", "tidakada");
    EXPECT_NE(box.find("Server database " + server +
                       " menolak user tidakada atau password-nya, yang diatur di bagian [Database] file " + Ini() +
                       ".\nPeriksa User dan PasswordFile di sana"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("jalankan program lagi.\nProgram dihentikan."), std::string::npos) << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    for (const char* words : {"tidak dapat dihubungi", "does not exist", "FATAL", "Could not connect"})
        EXPECT_EQ(box.find(words), std::string::npos) << box;
    EXPECT_NE(LogText().find("role \"tidakada\" does not exist"), std::string::npos) << LogText();
}

// A server that will not open the database for the till (no database of
// that name there; a user it knows but who may not connect to that
// database) is still told as a database that could not be opened, with the
// settings to check, and the box gives the server's own words, which the
// log has too; the program ends.
TEST_F(StartupOnServerTest, ADatabaseTheServerWillNotOpenIsToldInTheServersOwnWords) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    const std::string server = std::getenv("TOLBASE_TEST_PG_SOCKET");
    const std::string id = std::to_string(::getpid());
    const std::string closed = "tertutup_" + id, role = "tamu_" + id;
    testsupport::PostgresExec("postgres", "DROP DATABASE IF EXISTS " + closed);
    testsupport::PostgresExec("postgres", "CREATE DATABASE " + closed);
    testsupport::PostgresExec("postgres", "REVOKE CONNECT ON DATABASE " + closed +
                                              " FROM PUBLIC; DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role +
                                              " LOGIN");
    struct Gone {
        std::string database, role;
        ~Gone() {
            try {
                testsupport::PostgresDropDatabase(database);
                testsupport::PostgresExec("postgres", "DROP ROLE IF EXISTS " + role);
            } catch (const std::exception&) {
            }
        }
    } gone{closed, role};
    const struct {
        std::string database;
        std::string user;
        std::string words;
    } cases[] = {
        {"tidakada_" + id, "tolbase", "database \"tidakada_" + id + "\" does not exist"},
        {closed, role, "permission denied for database \"" + closed + "\" User does not have CONNECT privilege."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database);
        const std::string box = BoxOfAStartOnServer(server, c.database.c_str(), c.user.c_str());
        EXPECT_NE(box.find("Server database " + server + " tidak dapat dihubungi, atau database " + c.database +
                           " di sana tidak dapat dibuka.\nJawaban server: " + c.words + "\nPeriksa server"),
                  std::string::npos)
            << box;
        EXPECT_NE(box.find("jalankan program lagi.\nProgram dihentikan."), std::string::npos) << box;
        EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
        for (const char* words : {"FATAL", "Could not connect", "connection to server", "DETAIL"})
            EXPECT_EQ(box.find(words), std::string::npos) << words << ": " << box;
        EXPECT_NE(LogText().find(c.words.substr(0, c.words.find(" User"))), std::string::npos) << LogText();
        rec_->Clear();
        modError::CloseLog();
        modGlobal::ResetGlobals();
    }
}

// The users cannot be read once the database is open (here their table is
// gone while the splash shows): one box says so in the till's words, no new
// administrator password is asked, and the program ends.
TEST_F(StartupTest, UsersThatCannotBeReadAfterTheOpenAreToldInOneBoxAndEnd) {
    SetUpTill();
    FormDriver drive;
    drive.When("frmSplash", [this](QWidget*) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir_.file("data.mdb").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE [User] RENAME TO UserLama", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    });
    drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    EXPECT_NE(modMain::Main(), 0);
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
    const std::string box = rec_->Last().prompt;
    EXPECT_NE(box.find("Database tidak dapat menjalankan perintah ini."), std::string::npos) << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    EXPECT_EQ(box.find("no such table"), std::string::npos) << box;
    EXPECT_NE(LogText().find("no such table"), std::string::npos) << LogText();
    EXPECT_EQ(modSetting::ReadIni("POS", "Admin Password"), tillhash::Rahasia);
}

// A data.mdb that is no database (an empty file too) is reported and left
// as it is: it is neither opened as an empty database nor taken for a missing
// file, so no new administrator password is asked.
TEST_F(StartupTest, DataFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
    SetUpTill();
    for (const std::string content : {"", "not a database"}) {
        SCOPED_TRACE(content.size());
        {
            std::ofstream f(dir_.file("data.mdb"), std::ios::binary);
            f << content;
        }
        FormDriver drive;
        drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
        EXPECT_NE(modMain::Main(), 0);
        ASSERT_EQ(rec_->Count(), 1u);  // no password asked; the failure said in a box
        // The engine's words are in the log; the box has the log pointer.
        EXPECT_EQ(rec_->Last().prompt.find("Unrecognized database format"), std::string::npos) << rec_->Last().prompt;
        EXPECT_NE(rec_->Last().prompt.find("tercatat di " + modError::LogFilePath()), std::string::npos);
        EXPECT_NE(LogText().find("Unrecognized database format"), std::string::npos) << LogText();
        rec_->Clear();
        EXPECT_EQ(ReadFile(dir_.file("data.mdb")), content);
        modError::CloseLog();
        modGlobal::ResetGlobals();
    }
}

// Another program's SQLite file in place of data.mdb: refused with a message,
// no administrator password asked, and the file left byte for byte as it was
// (not switched to WAL, no journal files beside it).
TEST_F(StartupTest, ForeignSqliteFileIsRefusedAndLeftAsItWas) {
    SetUpTill();
    const std::string path = dir_.file("data.mdb");
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (id INTEGER, text TEXT); INSERT INTO notes VALUES (1, 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadFile(path);
    win::WritePrivateProfileString("POS", "Admin Password", "unknown", Ini());
    FormDriver drive;
    drive.When("frmSplash", [](QWidget*) { ADD_FAILURE() << "no splash expected"; });
    EXPECT_NE(modMain::Main(), 0);
    ASSERT_EQ(rec_->Count(), 1u);  // no password asked
    EXPECT_EQ(rec_->Last().prompt, "File " + path +
                                       " bukan database program ini: tabel [User] tidak ada.\n"
                                       "File tidak diubah. Program dihentikan.");
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    EXPECT_EQ(modSetting::ReadIni("POS", "Admin Password"), "unknown");
}

// The start shows the splash, then the login form once the splash has gone.
// (How long the start takes is the benchmarks' business: a bound in seconds
// here would be decided by the machine's load.)
TEST_F(StartupTest, LoginFormFollowsTheSplash) {
    SetUpTill();
    QElapsedTimer clock;
    qint64 splashShown = 0, splashGone = 0, loginShown = 0;
    FormDriver drive;
    drive.When("frmSplash", [&](QWidget* w) {
        splashShown = clock.elapsed();
        QObject::connect(w, &QObject::destroyed, [&] { splashGone = clock.elapsed(); });
    });
    drive.When("frmLogin", [&](QWidget* w) {
        loginShown = clock.elapsed();
        LogIn(w, "ADMIN", "rahasia");
    });
    drive.When("frmPos", QuitTill);
    clock.start();
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_GT(splashGone, splashShown);
    EXPECT_GE(loginShown, splashGone);
}

TEST_F(StartupTest, DatabaseWithoutAPasswordAsksForOneBeforeTheLogin) {
    MakeNewDatabase(dir_.file("data.mdb"));  // as tolbase-mkdb makes it: ADMIN has no password
    win::WritePrivateProfileString("POS", "Background", "False", Ini());
    win::WritePrivateProfileString("POS", "Admin Password", "unknown", Ini());
    QueueInputs({"Baru1", "Baru2", "Baru1", "Baru1"});  // not the same at first: asked again
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "baru1"); });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmLogin", "frmPos"}));
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 6u);
    EXPECT_EQ(prompts[2], "Kedua password tidak sama. Silakan ulangi.");
    EXPECT_EQ(prompts[5], "Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.");
    EXPECT_TRUE(db::VerifyPassword(modSetting::ReadIni("POS", "Admin Password"), "BARU1"));
    EXPECT_EQ(gUserID, "ADMIN");
}

TEST_F(StartupTest, NewAdminPasswordMustFitTheLoginBox) {
    WriteIniText("[POS]\nBackground=False\n");
    QueueInputs({"Rahasia12345", "abc", "Rahasia123", "Rahasia123"});  // 12 characters: the login box takes 10
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { TypeLogIn(w, "ADMIN", "Rahasia123"); });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_EQ(drive.Seen(), (std::vector<std::string>{"frmLogin", "frmPos"}));
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 7u);
    EXPECT_EQ(prompts[0],
              "Belum ada password administrator untuk kasir ini.\n"
              "Ketikkan password administrator yang baru (4 sampai 10 karakter):");
    EXPECT_EQ(prompts[1], "Password administrator harus 4 sampai 10 karakter. Silakan ulangi.");
    EXPECT_EQ(rec_->Shown()[1].icon(), win::vbExclamation);
    EXPECT_EQ(prompts[3], prompts[1]);
    EXPECT_EQ(prompts[6], "Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.");
    EXPECT_EQ(gUserID, "ADMIN");
}

TEST_F(StartupTest, ReadOnlySettingsEndTheFirstStartWithNothingStored) {
    WriteIniText("[POS]\nBackground=False\n");
    SetIniReadOnly(true);
    QueueInputs({"Rahasia", "Rahasia"});
    {
        FormDriver drive;
        drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
        EXPECT_NE(modMain::Main(), 0);
    }
    // The settings' defaults not stored (said at the load), the two
    // passwords, and the end.
    ASSERT_EQ(rec_->Count(), 4u);
    EXPECT_NE(rec_->Shown()[0].prompt.find("setting bawaan tidak tersimpan"), std::string::npos);
    EXPECT_EQ(rec_->Last().prompt, "Password administrator tidak dapat disimpan: file " + Ini() +
                                       " tidak dapat ditulis.\nProgram dihentikan.");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("data.mdb")));  // the next start is a first start again

    // Once the file can be written, the next start sets the till up.
    SetIniReadOnly(false);
    rec_->Clear();
    modGlobal::ResetGlobals();
    QueueInputs({"Kopi123", "Kopi123"});
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "kopi123"); });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    EXPECT_EQ(Prompts().back(), "Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.");
    EXPECT_TRUE(db::VerifyPassword(modSetting::ReadIni("POS", "Admin Password"), "KOPI123"));
}

TEST_F(StartupTest, ReadOnlySettingsLeaveTheDatabaseAsItWas) {
    // A database without any password (as tolbase-mkdb makes it), and one
    // whose users can log in; neither has the back-office password yet.
    // Without any password the first-password set-up asks a new one twice;
    // with users that can log in, ADMIN's login password restores the line.
    struct Case {
        const char* name;
        void (*make)(const std::string&);
        bool adminHasPassword;
        std::vector<const char*> typed;
    } cases[] = {
        {"no password anywhere", MakeNewDatabase, false, {"Baru1", "Baru1"}},
        {"users with passwords", MakeTillDatabase, true, {"rahasia"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_.file("data.mdb"));
        c.make(dir_.file("data.mdb"));
        const std::string before = AdminLoginHash(dir_.file("data.mdb"));
        SetIniReadOnly(false);
        WriteIniText("[POS]\nBackground=False\n");
        SetIniReadOnly(true);
        rec_->Clear();
        modGlobal::ResetGlobals();
        for (const char* t : c.typed) rec_->QueueInput(t);
        FormDriver drive;
        drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
        EXPECT_NE(modMain::Main(), 0);
        ASSERT_EQ(rec_->Count(), c.typed.size() + 2);  // the defaults not stored, then the end
        EXPECT_NE(rec_->Last().prompt.find(" tidak dapat ditulis.\nProgram dihentikan."), std::string::npos);
        EXPECT_EQ(AdminLoginHash(dir_.file("data.mdb")), before);
        EXPECT_EQ(!before.empty(), c.adminHasPassword);
    }
}

// A missing or damaged back-office password line on a till whose users can
// log in is no new till: the line comes back only with ADMIN's login
// password, never with a new password from whoever is at the till.
TEST_F(StartupTest, LostAdminPasswordLineNeedsTheAdminLogin) {
    for (const char* line : {"", "unknown", "$argon2id$rusak"}) {
        SCOPED_TRACE(line);
        std::filesystem::remove(dir_.file("data.mdb"));
        SetUpTill();
        win::WritePrivateProfileString("POS", "Admin Password", line, Ini());
        rec_->Clear();
        modGlobal::ResetGlobals();
        QueueInputs({"Baru1", "rahasia"});  // a new password is no answer; ADMIN's login password is
        FormDriver drive;
        drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
        drive.When("frmPos", QuitTill);
        EXPECT_EQ(modMain::Main(), 0);
        const auto prompts = Prompts();
        ASSERT_EQ(prompts.size(), 4u);
        EXPECT_EQ(prompts[0], "Password administrator di file " + Ini() +
                                  " hilang atau rusak.\nKetikkan password login user ADMIN untuk memulihkannya:");
        EXPECT_TRUE(rec_->Shown()[0].password);
        EXPECT_EQ(prompts[1], "Password  salah.");
        EXPECT_EQ(prompts[3], "Password administrator dipulihkan.");
        EXPECT_TRUE(db::VerifyPassword(modSetting::ReadIni("POS", "Admin Password"), "RAHASIA"));
    }

    // Nobody who knows it: the program ends and the line stays as it was.
    win::WritePrivateProfileString("POS", "Admin Password", "unknown", Ini());
    rec_->Clear();
    modGlobal::ResetGlobals();
    QueueInputs({"Baru1", "Baru1", "Baru1"});
    FormDriver none;
    none.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    EXPECT_NE(modMain::Main(), 0);
    EXPECT_EQ(Prompts().back(), "Program tidak dapat dipakai tanpa password administrator.");
    EXPECT_EQ(modSetting::ReadIni("POS", "Admin Password"), "unknown");
}

TEST_F(StartupTest, SetUpDialogueGoesToItsOwnPort) {
    auto setup = std::make_shared<win::DialogRecorder>();
    modPOS::SetSetupDialogPort(setup);
    setup->QueueInput("Rahasia");
    setup->QueueInput("Rahasia");
    rec_->QueueAnswer(win::vbNo);  // "Background ditampilkan." on the program's own port
    FormDriver drive;
    drive.When("frmLogin", [](QWidget* w) { LogIn(w, "ADMIN", "rahasia"); });
    drive.When("frmPos", QuitTill);
    EXPECT_EQ(modMain::Main(), 0);
    ASSERT_EQ(setup->Count(), 3u);
    EXPECT_TRUE(setup->Shown()[0].password);
    EXPECT_EQ(setup->Last().prompt, "Password tersimpan. Login pertama dengan User ID ADMIN dan password ini.");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Background ditampilkan."});
}
