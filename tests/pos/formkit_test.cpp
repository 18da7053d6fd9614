// The form kit: named controls, the focus highlight and the key map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "tests/support/StateWait.h"

namespace {

TEST(FormKit, ControlsAreNamedAndFoundByName) {
    QDialog w;
    int clicks = 0;
    ui::Label(&w, "Tanggal:", {10, 10, 80, 20}, "lblTanggal");
    QLineEdit* pass = ui::Box(&w, "txtPassword", {10, 40, 80, 20}, 10, true);
    ui::Button(&w, "cmdOK", "&OK - F12", {10, 70, 80, 20}, [&] { ++clicks; });
    EXPECT_EQ(ui::Find<QLineEdit>(&w, "txtPassword"), pass);
    EXPECT_EQ(pass->maxLength(), 10);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_NE(ui::Find<QLabel>(&w, "lblTanggal"), nullptr);
    EXPECT_EQ(ui::Find<QLabel>(&w, "nothing"), nullptr);
    QPushButton* ok = ui::Find<QPushButton>(&w, "cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->autoDefault());
    ok->click();
    EXPECT_EQ(clicks, 1);
}

TEST(FormKit, TheFocusedBoxTurnsYellowWithItsTextSelected) {
    QDialog w;
    QLineEdit* a = ui::Box(&w, "a", {10, 10, 80, 20});
    QLineEdit* b = ui::Box(&w, "b", {10, 40, 80, 20}, 0, true);
    a->setText("ADMIN");
    b->setText("secret");
    ui::HighlightOnFocus({a, b});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testsupport::kStateWaitMs));
    a->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(a->styleSheet().contains("yellow"));
    EXPECT_EQ(a->selectedText(), "ADMIN");
    // A click into a filled box selects the whole of it as well.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(b->styleSheet().contains("yellow"));
    EXPECT_TRUE(b->styleSheet().contains("lineedit-password-character: 42"));
    EXPECT_EQ(b->selectedText(), "secret");
    EXPECT_TRUE(a->styleSheet().contains("white"));
}

// Keys typed ahead into a box that has just taken the focus (a fast
// cashier, a scanner that types, the login's Enter then the password) are
// all kept: the selection made for the focus never swallows them.
TEST(FormKit, KeysTypedAheadIntoABoxJustFocusedAreAllKept) {
    QDialog w;
    QLineEdit* user = ui::Box(&w, "txtUser", {10, 10, 80, 20});
    QLineEdit* pass = ui::Box(&w, "txtPassword", {10, 40, 80, 20}, 10, true);
    pass->setText("lama");
    ui::HighlightOnFocus({user, pass});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testsupport::kStateWaitMs));
    user->setFocus();
    QApplication::processEvents();
    // The focus moves and the keys come before the event loop turns again.
    pass->setFocus();
    QTest::keyClicks(pass, "Rah");
    QApplication::processEvents();
    QTest::keyClicks(pass, "asia");
    EXPECT_EQ(pass->text(), "Rahasia");
}

TEST(FormKit, KeyMapRunsTheKeysActionAndTakesKeysWithoutOne) {
    int ok = 0, shifted = 0;
    ui::KeyMap keys{
        {Qt::Key_F6, [&] { ++ok; }}, {Qt::Key_F4, [&] { ++shifted; }, Qt::ShiftModifier}, {Qt::Key_Escape, nullptr}};
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool taken;
    } cases[] = {{Qt::Key_F6, Qt::NoModifier, true},     {Qt::Key_F4, Qt::ShiftModifier, true},
                 {Qt::Key_F4, Qt::NoModifier, false},    {Qt::Key_Escape, Qt::NoModifier, true},
                 {Qt::Key_F6, Qt::KeypadModifier, true}, {Qt::Key_A, Qt::NoModifier, false}};
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(keys.Handle(&e), c.taken) << c.key;
    }
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(shifted, 1);
}

}  // namespace
