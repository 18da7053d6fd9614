// The login form, the login check and the administrator gate.
#include <gtest/gtest.h>

#include <algorithm>

#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/runtime/Clock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/QtDialogPort.h"
#include "platform/win/Ini.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/DatabaseSetting.h"
#include "pos/shell/startup/frmLogin.h"
#include "pos/shell/startup/frmPassword.h"
#include "pos/shell/startup/frmSplash.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormDriver.h"
#include "tests/support/StateWait.h"

namespace {

// Runs the login form, the login check, the administrator gate and the program's start on the
// fixture's database, and judges them by the globals gUserID, gWorkDate and gQuit, by the recorded
// message boxes and by the log file. The administrator's prompt opens inside the call under test,
// so a FormDriver handler is set up before that call and answers through TypePassword, which ends
// with Enter or, when confirm is false, with Esc. Where real message boxes matter, Qt's dialog
// port takes the recorder's place for a while and the earlier port is put back.
void TypePassword(QWidget* w, const char* text, bool confirm) {
    QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
    QTest::keyClicks(box, text);
    QTest::keyClick(box, confirm ? Qt::Key_Return : Qt::Key_Escape);
}

// The login's boxes, found by their names.
struct LoginBoxes {
    explicit LoginBoxes(QWidget* login)
        : txtTanggal(ui::Find<QLineEdit>(login, "txtTanggal")),
          txtUsername(ui::Find<QLineEdit>(login, "txtUsername")),
          txtPassword(ui::Find<QLineEdit>(login, "txtPassword")) {}
    // These point to widgets owned by the login form, so a LoginBoxes must not outlive it; the
    // tests declare it after the form, and it goes first.
    QLineEdit* txtTanggal;
    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
};

// A box that got the focus: yellow, with its whole text selected.
bool Highlighted(const QLineEdit* box) {
    // An empty box does not count as highlighted, since there is no text to select. The start is
    // checked beside the length because the selection has to cover the whole text.
    return box->hasFocus() && box->styleSheet().contains("yellow") && !box->text().isEmpty() &&
           box->selectionStart() == 0 && box->selectionLength() == box->text().size();
}

// The program's own Qt message boxes in place of the recorder; each box that
// shows is answered with its default button, as a person pressing Enter.
class RealBoxes {
public:
    // SetDialogPort hands back the port it replaces; it is kept so that the destructor can restore
    // it for the tests that follow.
    RealBoxes() : previous_(win::SetDialogPort(std::make_shared<ui::QtDialogPort>())) {
        // A message box runs its own event loop inside the call that shows it, and the test stands
        // still until it closes. A timer still fires in that loop, so it is what answers the box.
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is taken before the click, because the click closes the box.
                texts.push_back(box->text().toStdString());
                box->defaultButton()->click();
            }
        });
        timer_.start();
    }
    ~RealBoxes() { win::SetDialogPort(previous_); }
    // One entry for each box answered, oldest first, so back() is the latest message.
    std::vector<std::string> texts;

private:
    std::shared_ptr<win::DialogPort> previous_;
    QTimer timer_;
};

}  // namespace

class LoginTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // Two users for the password cases: KASIR1 with the hash of Kopi123, and KOSONG with
        // nothing stored.
        Exec("INSERT INTO [User] ([User ID], [Username], [Password]) VALUES ('KASIR1', 'Kasir Satu', '" +
             tillhash::Kopi123 + "')");
        Exec("INSERT INTO [User] ([User ID], [Username], [Password]) VALUES ('KOSONG', 'Tanpa Password', '')");
    }
};

TEST_F(LoginTest, CheckLoginCases) {
    struct Case {
        const char* user;
        const char* password;
        bool ok;
    } cases[] = {
        {"KASIR1", "Kopi123", true},
        {"kasir1", "KOPI123", true},  // the user found by the database's own
                                      // comparison, any letter case
        {"KASIR1", "kopi123", true},
        {"KASIR1", "Kopi12", false},
        {"KASIR1", "", false},
        {"KOSONG", "", false},  // an empty stored password never logs in
        {"NOBODY", "Kopi123", false},
        {"ADMIN", "rahasia", true},    // the starter administrator of a new database
        {"x' OR '1'='1", "x", false},  // typed text stays a value
        {"KASIR1'--", "Kopi123", false},
    };
    for (const Case& c : cases) EXPECT_EQ(modPOS::CheckLogin(c.user, c.password), c.ok) << c.user << "/" << c.password;
    EXPECT_EQ(rec_->Count(), 0u);  // no error report on the way
    // An id with a quote in it could break the query and still come back as a refused login. A
    // missing log file, together with no box, shows that the refusals were real answers.
    EXPECT_FALSE(std::filesystem::exists(modError::LogFilePath()));
}

TEST_F(LoginTest, StoredPasswordsAreHashes) {
    std::string stored;
    modSQL::SQLINTO("select Password from [User] where [User ID]='ADMIN'", {{0, stored}});
    EXPECT_TRUE(db::IsPasswordHash(stored));
    // find() minds letter case, so the password is looked for both as written and in capitals.
    EXPECT_EQ(stored.find("Rahasia"), std::string::npos);
    EXPECT_EQ(stored.find("RAHASIA"), std::string::npos);
}

TEST_F(LoginTest, OkSetsUserAndWorkDate) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    EXPECT_FALSE(form.txtTanggal->text().isEmpty());
    // The two-digit year is read as 2026, as the check on gWorkDate expects.
    form.txtTanggal->setText("13-Dec-26");
    form.txtUsername->setText("kasir1");
    form.txtPassword->setText("kopi123");
    login.cmdOK_Click();
    EXPECT_EQ(gUserID, "kasir1");  // as typed
    EXPECT_EQ(gWorkDate, rt::DateTime::fromParts(2026, 12, 13));
    EXPECT_FALSE(login.isVisible());
    // A cancelled login hides the form too; gQuit is what tells the two ways out apart.
    EXPECT_FALSE(gQuit);
}

TEST_F(LoginTest, WrongPasswordAndBadDateKeepTheForm) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    form.txtUsername->setText("KASIR1");
    form.txtPassword->setText("salah");
    // The key goes to the form and not to a box, so F6 has to work as a key of the whole window.
    QTest::keyClick(&login, Qt::Key_F6);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "UserID atau Password salah.\n");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(form.txtUsername->text(), "KASIR1");

    // User and password are right this time, so only the date, a day that February does not have,
    // can hold the login back.
    form.txtPassword->setText("Kopi123");
    form.txtTanggal->setText("31-Feb-26");
    login.cmdOK_Click();
    ASSERT_EQ(rec_->Count(), 2u);
    EXPECT_EQ(rec_->Last().prompt.find("UserID"), std::string::npos);  // the conversion error's description
    EXPECT_TRUE(login.isVisible());
    // The date fails although the password is good, and still no user may be set: a login takes
    // effect whole or not at all.
    EXPECT_EQ(gUserID, "");
}

// F6 while the users cannot be read (the server down; on SQLite the users'
// table gone): one box in the till's words with the log pointer, never a
// wrong password beside it, the engine's words in the log; the form stays,
// and once the database answers again F6 logs in.
TEST_F(LoginTest, ADatabaseFailureIsToldInOneBoxAndNotAsAWrongPassword) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    form.txtUsername->setText("KASIR1");
    form.txtPassword->setText("Kopi123");
    if (testsupport::OnPostgres()) {
        // New connections are shut out before the running sessions are ended; the other way round
        // the program could connect again in between.
        server_.AllowConnections(false);
        server_.EndSessions();
    } else {
        Native("ALTER TABLE [User] RENAME TO UserLama", "");
    }
    QTest::keyClick(&login, Qt::Key_F6);
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
    // Copied because the recorder is cleared further down, before the second try.
    const std::string box = rec_->Last().prompt;
    EXPECT_EQ(box.find("UserID atau Password salah"), std::string::npos) << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    // A few words of the database engine's own message, which differ between the two databases.
    // They must be missing from the box and present in the log.
    const std::string engine = testsupport::OnPostgres() ? "not currently accepting" : "no such table";
    EXPECT_EQ(box.find(engine), std::string::npos) << box;
    EXPECT_NE(ReadFile(modError::LogFilePath()).find(engine), std::string::npos);
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(gUserID, "");

    if (testsupport::OnPostgres())
        server_.AllowConnections(true);
    else
        Native("ALTER TABLE UserLama RENAME TO [User]", "");
    // Emptied so that the count after the next F6 speaks of that try alone.
    rec_->Clear();
    // Nothing is typed again: the boxes must have kept the user and password through the failure
    // for this key to log in.
    QTest::keyClick(&login, Qt::Key_F6);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_EQ(gUserID, "KASIR1");
    EXPECT_FALSE(login.isVisible());
}

TEST_F(LoginTest, EnterMovesThroughTheBoxes) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    // hasFocus() is true only inside the active window, so the login has to be that before focus
    // is moved and checked.
    QApplication::setActiveWindow(&login);
    form.txtTanggal->setFocus();
    QTest::keyClick(form.txtTanggal, Qt::Key_Return);
    EXPECT_TRUE(form.txtUsername->hasFocus());
    QTest::keyClicks(form.txtUsername, "KASIR1");
    QTest::keyClick(form.txtUsername, Qt::Key_Return);
    EXPECT_TRUE(form.txtPassword->hasFocus());
    QTest::keyClicks(form.txtPassword, "Kopi123");
    // The third Enter has no further box to go to; in the password box it confirms the login.
    QTest::keyClick(form.txtPassword, Qt::Key_Return);
    EXPECT_EQ(gUserID, "KASIR1");
}

TEST_F(LoginTest, AfterAMessageBoxTheFocusedBoxIsHighlighted) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login, testsupport::kStateWaitMs));
    // Real boxes are needed here because the test is about the focus that returns when a box
    // window closes.
    RealBoxes boxes;
    enum class Confirm { Enter, F6, Click };
    struct Case {
        const char* user;
        const char* password;
        const char* typedIn;  // the box the person is in when confirming
        Confirm confirm;
        // Differs from typedIn only in the last case: F6 from the user id comes back to the user
        // id, but a click on the button from there ends in the password box.
        const char* focused;  // the box that has the focus after the message
    } cases[] = {
        {"KASIR1", "salah", "txtPassword", Confirm::Enter, "txtPassword"},  // a wrong password, Enter in its box
        {"NOBODY", "Kopi123", "txtUsername", Confirm::F6, "txtUsername"},   // an unknown user, F6 from the user id
        {"KASIR1", "salah", "txtPassword", Confirm::Click, "txtPassword"},  // Teruskan clicked with the mouse
        {"NOBODY", "Kopi123", "txtUsername", Confirm::Click, "txtPassword"},
    };
    QPushButton* teruskan = ui::Find<QPushButton>(&login, "cmdOK");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.typedIn + " " + std::to_string(int(c.confirm)));
        QLineEdit* typedIn = ui::Find<QLineEdit>(&login, c.typedIn);
        form.txtUsername->setText(c.user);
        form.txtPassword->setText(c.password);
        // Focus is given as the Tab key would give it, before the case's own way of confirming.
        typedIn->setFocus(Qt::TabFocusReason);
        if (c.confirm == Confirm::Click)
            QTest::mouseClick(teruskan, Qt::LeftButton);
        else
            QTest::keyClick(typedIn, c.confirm == Confirm::Enter ? Qt::Key_Return : Qt::Key_F6);
        ASSERT_FALSE(boxes.texts.empty());
        EXPECT_EQ(boxes.texts.back(), "UserID atau Password salah.\n");
        // The login gets its activation back from the window system some time after the box has
        // closed, so it is waited for and not just checked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &login; }, testsupport::kStateWaitMs));
        // Lets events still in the queue run, since the highlight may be set by one of them.
        QApplication::processEvents();
        EXPECT_TRUE(Highlighted(ui::Find<QLineEdit>(&login, c.focused)));
        // Matters for the two mouse cases, where the click could leave the focus on the button.
        EXPECT_FALSE(teruskan->hasFocus());
    }
    // Four cases and one box each; a higher number would mean that some login was refused with two
    // messages.
    EXPECT_EQ(boxes.texts.size(), 4u);
}

TEST_F(LoginTest, ClickingIntoAFilledBoxSelectsItsText) {
    frmLogin login;
    const LoginBoxes form(&login);
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login, testsupport::kStateWaitMs));
    form.txtUsername->setText("KASIR1");
    form.txtPassword->setText("Kopi123");
    // Starting away from the user id makes each click a move into a box without focus. The user id
    // comes last so that it holds the focus for the click after the loop.
    for (QLineEdit* box : {form.txtPassword, form.txtTanggal, form.txtUsername}) {  // the user id has the focus first
        SCOPED_TRACE(box->objectName().toStdString());
        // The click lands 4 pixels from the right edge at half height. Such a click would normally
        // just place the cursor, so a full selection has to come from the form.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(Highlighted(box));
    }
    // A click into the box that has the focus already places the cursor.
    QTest::mouseClick(form.txtUsername, Qt::LeftButton, {}, QPoint(4, form.txtUsername->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(form.txtUsername->hasSelectedText());
    // The click was 4 pixels from the left edge, in front of the first letter, which gives
    // position 0.
    EXPECT_EQ(form.txtUsername->cursorPosition(), 0);
}

TEST_F(LoginTest, CancelWithoutAskingEndsTheProgram) {
    // The setting has to be there and say False; with the line missing, cancel ends in an error
    // box, as the next test shows.
    win::WritePrivateProfileString("POS", "AskAdminPassForExit", "False", Ini());
    frmLogin login;
    login.show();
    QTest::keyClick(&login, Qt::Key_F4);
    EXPECT_TRUE(gQuit);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(gUserID, "");
}

TEST_F(LoginTest, CancelWithTheSettingMissingShowsTheErrorBox) {
    frmLogin login;
    login.show();
    login.cmdCancel_Click();
    ASSERT_EQ(rec_->Count(), 1u);
    // rfind with position 0 can only match at the very start, so this checks the beginning of the
    // text and leaves the error's own wording open.
    EXPECT_EQ(rec_->Last().prompt.rfind("This program has error: ", 0), 0u);
    // An exit setting that cannot be read must not let anyone out, so the program stays at the
    // login.
    EXPECT_FALSE(gQuit);
    EXPECT_TRUE(login.isVisible());
}

// The program's own input and message boxes speak the till's language: the
// administrator's password asked at the start (its line of the settings
// lost) offers "OK" and "Batal", never the toolkit's "Cancel", and Esc there
// cancels it; a question offers "Ya", "Tidak" and "Batal".
TEST_F(LoginTest, TheBoxesButtonsAreInIndonesian) {
    const std::shared_ptr<win::DialogPort> previous = win::SetDialogPort(std::make_shared<ui::QtDialogPort>());
    std::vector<std::vector<std::string>> buttons;  // of each box shown, sorted, without their '&'
    // Remembers the box already answered, so a later tick does not record it twice while it
    // closes. A QPointer turns null when the box is deleted, so a new box at the same address is
    // still seen as new.
    QPointer<QWidget> answered;
    // The handler refers to the locals above it; declared after them, the timer is destroyed
    // before they are.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered || !(qobject_cast<QInputDialog*>(box) || qobject_cast<QMessageBox*>(box))) return;
        answered = box;
        std::vector<std::string> texts;
        for (const QPushButton* b : box->findChildren<QPushButton*>())
            texts.push_back(b->text().remove('&').toStdString());
        // The order of buttons in a box can differ with the desktop's style, so the texts are
        // sorted before they are compared.
        std::sort(texts.begin(), texts.end());
        buttons.push_back(texts);
        // Esc closes the box, and only then does the call that showed it return to the test.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    timer.start();

    // The value for a settings line that is not there; it makes EnsureAdminPassword ask for the
    // password.
    gAdminPassword = "unknown";
    EXPECT_FALSE(modPOS::EnsureAdminPassword());
    // front() on an empty vector is undefined, so the test must stop here if no box came up.
    ASSERT_FALSE(buttons.empty());
    // Only the first box is looked at, which leaves room for a message after the cancelled input.
    EXPECT_EQ(buttons.front(), (std::vector<std::string>{"Batal", "OK"}));

    buttons.clear();
    // Esc on a question that has a cancel button answers vbCancel, not "Tidak".
    EXPECT_EQ(win::MsgBox("Simpan perubahan?", win::vbYesNoCancel | win::vbQuestion), win::vbCancel);
    EXPECT_EQ(buttons, (std::vector<std::vector<std::string>>{{"Batal", "Tidak", "Ya"}}));
    win::SetDialogPort(previous);
}

TEST_F(LoginTest, StarterSettingsLetTheAdministratorLeave) {
    // copy_file throws if the target exists, so the test relies on having no settings file yet. It
    // comes before the form so that cancel finds the starter settings.
    std::filesystem::copy_file(std::string(NUVERO_SOURCE_DIR) + "/resources/tolvane.ini", Ini());
    frmLogin login;
    login.show();
    FormDriver drive;
    drive.When("frmPassword", [](QWidget* w) { TypePassword(w, "Supervisor", true); });
    login.cmdCancel_Click();
    EXPECT_TRUE(drive.Done());
    // A starter file without the exit setting would show up here as an error box.
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_TRUE(gQuit);
}

TEST_F(LoginTest, CancelAsksTheAdministratorPassword) {
    win::WritePrivateProfileString("POS", "AskAdminPassForExit", "True", Ini());
    frmLogin login;
    login.show();
    {
        // Each prompt gets a driver of its own, gone before the next one is set up.
        FormDriver drive;
        drive.When("frmPassword", [](QWidget* w) { TypePassword(w, "salah", true); });
        login.cmdCancel_Click();
        EXPECT_TRUE(drive.Done());
    }
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Password  salah.");
    EXPECT_FALSE(gQuit);
    EXPECT_TRUE(login.isVisible());
    {
        FormDriver drive;
        // The right password in small letters has to open as well; the login then closes and gQuit
        // is set.
        drive.When("frmPassword", [](QWidget* w) { TypePassword(w, "supervisor", true); });
        login.cmdCancel_Click();
    }
    EXPECT_TRUE(gQuit);
    EXPECT_FALSE(login.isVisible());
}

TEST_F(LoginTest, WindowCloseIsACancel) {
    win::WritePrivateProfileString("POS", "AskAdminPassForExit", "True", Ini());
    frmLogin login;
    login.show();
    {
        FormDriver drive;
        // Esc at the prompt counts as a wrong password when leaving the program and brings the
        // message, whereas CheckAdminPassword called directly says nothing on Esc.
        drive.When("frmPassword", [](QWidget* w) { TypePassword(w, "", false); });
        // close() does not hide the form by itself here: without the password the form must refuse
        // the close and stay visible.
        login.close();  // the window system's close command
    }
    EXPECT_EQ(rec_->Last().prompt, "Password  salah.");
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(gQuit);
    EXPECT_EQ(gUserID, "");

    // Changed while the same form is open, so the close below passes only if the setting is read
    // again at each cancel.
    win::WritePrivateProfileString("POS", "AskAdminPassForExit", "False", Ini());
    login.close();
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(gQuit);
}

// Adds nothing to DatabaseFixture, so the password that opens the gate is the one the fixture
// leaves in place.
class AdminGateTest : public DatabaseFixture {};

TEST_F(AdminGateTest, GateCases) {
    struct Case {
        const char* typed;
        bool confirm;
        bool opens;
        // Whether the message is expected. It is separate from opens because a blank entry and Esc
        // are refused in silence, while a wrong text is refused with a box.
        bool box;
    } cases[] = {
        {"Supervisor", true, true, false},   {"SUPERVISOR", true, true, false},  {"supervisor", true, true, false},
        {"salah", true, false, true},        {" Supervisor", true, false, true},  // blanks count in the comparison
        {"   ", true, false, false},                                              // blank only: no message
        {"Supervisor", false, false, false},                                      // Esc
    };
    for (const Case& c : cases) {
        // The recorder serves all cases of the loop; cleared here, its count belongs to the
        // current one.
        rec_->Clear();
        FormDriver drive;
        drive.When("frmPassword", [&](QWidget* w) { TypePassword(w, c.typed, c.confirm); });
        EXPECT_EQ(modPOS::CheckAdminPassword(), c.opens) << "'" << c.typed << "'";
        EXPECT_EQ(rec_->Count(), c.box ? 1u : 0u) << c.typed;
        if (c.box) {
            EXPECT_EQ(rec_->Last().prompt, "Password  salah.");
        }
    }
    // No FormDriver is alive at this point, so true has to come without anybody typing a password.
    EXPECT_TRUE(modPOS::AskAdminPass());
}

// The administrator check at the start cannot read the users (the server
// out of reach since the splash; on SQLite their table gone): the program
// ends, and its one box says so and what to do before the next start, never
// to try again; the engine's words go to the log only.
TEST_F(AdminGateTest, TheStartsCheckThatCannotReadTheUsersSaysTheProgramEnds) {
    // This is a static value shared by the whole test program: shortened to keep the start quick,
    // and set back to 2000 right after Main returns.
    frmSplash::Interval = 20;
    win::WritePrivateProfileString("POS", "Background", "False", Ini());
    FormDriver drive;
    // The users go out of reach only while the splash is up, so the start is already under way
    // when its administrator check meets the failure.
    drive.When("frmSplash", [this](QWidget*) {
        if (testsupport::OnPostgres()) {
            server_.AllowConnections(false);
            server_.EndSessions();
        } else {
            Native("ALTER TABLE [User] RENAME TO UserLama", "");
        }
    });
    // This handler is there to fail the test: a login must not open after the check could not be
    // made.
    drive.When("frmLogin", [](QWidget*) { ADD_FAILURE() << "no login expected"; });
    const int code = modMain::Main();
    frmSplash::Interval = 2000;
    // Opened again before the checks, because a failed ASSERT below would leave the test with the
    // server still shut.
    if (testsupport::OnPostgres()) server_.AllowConnections(true);
    EXPECT_NE(code, 0);
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
    const std::string box = rec_->Last().prompt;
    EXPECT_EQ(box.rfind("Password administrator tidak dapat diperiksa atau disimpan di database.\n", 0), 0u) << box;
    // The advice has to fit the database in use: the server's name from the settings for Postgres,
    // the path of the data file otherwise.
    const std::string next = testsupport::OnPostgres()
                                 ? "Periksa server database " + pos::DatabaseSetting::Read().server + " dan jaringannya"
                                 : "Periksa file database " + dir_.file("data.mdb");
    EXPECT_NE(box.find("\nProgram dihentikan. " + next + ", lalu jalankan program lagi."), std::string::npos) << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    // Both spellings of "coba lagi" are listed because find() minds letter case. The last two
    // texts are the engines' words, which belong in the log.
    for (const char* words :
         {"coba lagi", "Coba lagi", "perintah berikutnya", "not currently accepting", "no such table"})
        EXPECT_EQ(box.find(words), std::string::npos) << box;
    const std::string engine = testsupport::OnPostgres() ? "not currently accepting" : "no such table";
    EXPECT_NE(ReadFile(modError::LogFilePath()).find(engine), std::string::npos);
}

TEST_F(AdminGateTest, MissingPasswordNeverOpensTheBackOffice) {
    // Each stored value meets each typed one, nine pairs in all. Among them are equal texts, such
    // as "unknown" with "unknown" and "Supervisor" with "Supervisor", which a plain comparison
    // would let in; here nothing but a match with a real hash may open.
    for (const char* stored : {"unknown", "", "Supervisor"}) {  // missing key, empty, a text that is no hash
        gAdminPassword = stored;
        for (const char* typed : {"unknown", "UNKNOWN", "Supervisor"}) {
            FormDriver drive;
            drive.When("frmPassword", [&](QWidget* w) { TypePassword(w, typed, true); });
            EXPECT_FALSE(modPOS::CheckAdminPassword()) << stored << " / " << typed;
        }
    }
}

TEST_F(AdminGateTest, PromptLeavesTheClipboardAlone) {
    // A known text is put on the clipboard first, so a prompt that used the clipboard, even on its
    // successful way, would be noticed afterwards.
    QApplication::clipboard()->setText("belanja");
    FormDriver drive;
    drive.When("frmPassword", [](QWidget* w) { TypePassword(w, "Supervisor", true); });
    EXPECT_TRUE(modPOS::CheckAdminPassword());
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "belanja");
}
