// The sale screen's report menu: which commands ask the administrator
// password before the period, and what a refusal or a cancel leaves.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

// Fires the report commands of the sale screen through their menu actions and answers the windows
// they open. The answers are registered with FormDriver before Trigger is called, because the
// windows come up during that call. Afterwards the tests check that the answers were used, which
// windows appeared and whether a message was recorded.
class TillMenusTest : public TillFixture {
protected:
    static void Trigger(frmPos& pos, const char* menu, const char* item) {
        QAction* action = pos.Menu(menu)->findChild<QAction*>(item);
        // A failed ASSERT leaves only this helper: the null action is not triggered, but the
        // calling test runs on.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    static void Password(QWidget* w, const char* text) {
        QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The cast is unchecked, so this may be registered only for the window named frmDateFromTo.
    static void CancelPeriod(QWidget* w) { static_cast<frmDateFromTo*>(w)->cmdExit_Click(); }
};

TEST_F(TillMenusTest, ReportsAskThePasswordWhereTheMenuSaysSo) {
    struct Case {
        const char* item;
        bool password;
    };
    const Case cases[] = {{"mnRanJual", false}, {"mnJualNota", true}, {"mnLaku", true},
                          {"mnTakLaku", true},  {"mnRugiLaba", true}, {"mnDafInOut", true}};
    for (const Case& c : cases) {
        // A new screen and driver for each case keep the window counts apart.
        frmPos pos;
        pos.show();
        FormDriver drive;
        if (c.password) drive.When("frmPassword", [](QWidget* w) { Password(w, "Supervisor"); });
        drive.When("frmDateFromTo", CancelPeriod);
        Trigger(pos, "mnLp", c.item);
        EXPECT_TRUE(drive.Done()) << c.item;
        // The count also catches a password window that appears where none is expected, as for
        // mnRanJual.
        EXPECT_EQ(drive.Seen().size(), c.password ? 2u : 1u) << c.item;
        EXPECT_EQ(rec_->Count(), 0u) << c.item;  // a cancelled period ends quietly
    }
}

TEST_F(TillMenusTest, AWrongPasswordEndsTheCommandBeforeThePeriod) {
    frmPos pos;
    pos.show();
    FormDriver drive;
    drive.When("frmPassword", [](QWidget* w) { Password(w, "salah"); });
    Trigger(pos, "mnLp", "mnLaku");
    EXPECT_TRUE(drive.Done());
    // Stops the test here if no message came, since Last needs one to read.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Password  salah.");
    EXPECT_EQ(FormDriver::Find("frmDateFromTo"), nullptr);
}

}  // namespace
