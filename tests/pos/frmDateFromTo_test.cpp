// The period prompt: today's whole day by default, the answer in
// gReturnValue, the empty text after a cancel.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/runtime/Clock.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/ShellFixture.h"

namespace {

// The cast is unchecked: it holds because the driver step is registered for the window named
// frmDateFromTo.
frmDateFromTo* Prompt(QWidget* w) { return static_cast<frmDateFromTo*>(w); }

// Shows the prompt modally, as the report menus do, with one driver step.
std::string Ask(FormDriver::Action step) {
    // exec() returns only once the window has closed, so the step is registered first and has to
    // end the prompt itself. The answer is returned as a copy of the global, which the next
    // showing overwrites.
    FormDriver d;
    d.When("frmDateFromTo", std::move(step));
    frmDateFromTo f;
    f.exec();
    EXPECT_TRUE(d.Done());
    return gReturnValue;
}

}  // namespace

// Holds the clock at 5 December 2026, 10:30, so the default period is known. The time of day is
// neither midnight nor the day's end, and would show up in an answer that took it over.
class DateFromToTest : public ShellFixture {
protected:
    void SetUp() override {
        QImage skin(420, 260, QImage::Format_RGB32);
        skin.fill(Qt::darkCyan);
        gSkinBack2 = skin;
        rt::SetClock(rt::DateTime::fromParts(2026, 12, 5, 10, 30));
    }
    // The clock is set for the whole process, so the fixed time is taken off before other tests
    // run.
    void TearDown() override { rt::SetClock(std::nullopt); }
};

TEST_F(DateFromToTest, ConfirmAtOnceGivesTodaysWholeDay) {
    std::string title;
    const std::string answer = Ask([&](QWidget* w) {
        title = ui::Find<QLabel>(w, "bar")->text().toStdString();
        QTest::keyClick(Prompt(w)->dtpFrom, Qt::Key_F12);  // the window sees F12 before the picker
    });
    // A start at midnight is written as the date alone, the end with its time, and "|" stands
    // between the two.
    EXPECT_EQ(answer, "12/5/2026|12/5/2026 11:59:00 PM");
    EXPECT_EQ(title, "Selection Criteria.");
}

TEST_F(DateFromToTest, AFromTimeOtherThanMidnightIsWritten) {
    const std::string answer = Ask([](QWidget* w) {
        Prompt(w)->dtpFrom->setDateTime(QDateTime(QDate(2026, 11, 30), QTime(7, 15)));
        Prompt(w)->cmdPrint->click();
    });
    EXPECT_EQ(answer, "11/30/2026 7:15:00 AM|12/5/2026 11:59:00 PM");
}

TEST_F(DateFromToTest, CancelGivesTheEmptyTextAfterAnEarlierAnswer) {
    // A confirmed answer comes before every way of cancelling, so the empty text after it cannot
    // be one left from the start.
    ASSERT_FALSE(Ask([](QWidget* w) { QTest::keyClick(w, Qt::Key_F12); }).empty());
    EXPECT_EQ(Ask([](QWidget* w) { QTest::keyClick(Prompt(w)->dtpTo, Qt::Key_Escape); }), "");
    ASSERT_FALSE(Ask([](QWidget* w) { Prompt(w)->cmdPrint->click(); }).empty());
    EXPECT_EQ(Ask([](QWidget* w) { Prompt(w)->cmdExit->click(); }), "");
    ASSERT_FALSE(Ask([](QWidget* w) { QTest::keyClick(w, Qt::Key_F12); }).empty());
    EXPECT_EQ(Ask([](QWidget* w) { QTest::mouseClick(Prompt(w)->lblClose, Qt::LeftButton); }), "");
}

TEST_F(DateFromToTest, EachShowingStartsFromToday) {
    Ask([](QWidget* w) {
        // Moves the end to 2020 and confirms, so a date kept from one showing to the next would
        // appear in the second answer.
        Prompt(w)->dtpTo->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QTest::keyClick(w, Qt::Key_F12);
    });
    EXPECT_EQ(Ask([](QWidget* w) { QTest::keyClick(w, Qt::Key_F12); }), "12/5/2026|12/5/2026 11:59:00 PM");
}
