/*
 * Drives message and input boxes without a screen by swapping the port that win::MsgBox and
 * win::InputBox pass through, then checks both the answer returned and what the port was given. A
 * null port writes to stderr, a recorder replays a queued script, and NobodyThere refuses. The
 * port is shared state, so each test that opens a box puts its own in place first. Guards restore
 * the port before them when they go out of scope, which makes nesting order matter.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/DialogRecorder.h"
#include "platform/win/NobodyThere.h"

namespace {

TEST(DialogDefaultAnswer, FirstButtonOrTheFlaggedOne) {
    struct Case {
        // One sum carries the button set, the icon and the default-button flag, so an icon must
        // not change which button is the default.
        int buttons;
        win::MsgBoxResult expected;
    } cases[] = {
        {win::vbOKOnly, win::vbOK},
        {win::vbOKCancel, win::vbOK},
        {win::vbOKCancel + win::vbDefaultButton2, win::vbCancel},
        {win::vbYesNo + win::vbQuestion, win::vbYes},
        {win::vbYesNo + win::vbQuestion + win::vbDefaultButton2, win::vbNo},
        {win::vbYesNoCancel + win::vbDefaultButton3, win::vbCancel},
        {win::vbAbortRetryIgnore + win::vbDefaultButton2, win::vbRetry},
        {win::vbRetryCancel + win::vbCritical, win::vbRetry},
        {win::vbYesNo + win::vbDefaultButton3, win::vbYes},  // no third button: the first
        {win::vbOKOnly + win::vbDefaultButton2, win::vbOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(win::DefaultAnswer(c.buttons), c.expected);
    }
}

TEST(DialogStdErrPort, AnswersTheDefaultAndWritesTheBox) {
    win::SetDialogPort(nullptr);
    ::testing::internal::CaptureStderr();
    // The flag makes No the default; an answer of Yes would mean the first button was taken
    // regardless.
    EXPECT_EQ(win::MsgBox("Hapus data?", win::vbYesNo + win::vbDefaultButton2, "Konfirmasi"), win::vbNo);
    EXPECT_EQ(win::InputBox("Jumlah", "Input", "5"), "5");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Konfirmasi"), std::string::npos);
    EXPECT_NE(err.find("Hapus data?"), std::string::npos);
    EXPECT_NE(err.find("Jumlah"), std::string::npos);
}

TEST(DialogStdErrPort, PasswordIsNotWrittenOut) {
    win::SetDialogPort(nullptr);
    ::testing::internal::CaptureStderr();
    // The secret goes in as the default text, and the last argument marks the box as a password.
    win::InputBoxEx("Password", "", "rahasia", true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("rahasia"), std::string::npos);
}

class DialogRecorderTest : public ::testing::Test {
protected:
    void SetUp() override { win::SetAppTitle("TOLVANE"); }
    // Built anew with the fixture for each test, so queued answers and recorded boxes do not carry
    // over.
    win::DialogRecorder::Guard rec = win::DialogRecorder::Install();
};

TEST_F(DialogRecorderTest, AnswersFromTheScriptThenTheDefault) {
    rec->QueueAnswer(win::vbNo);
    rec->QueueAnswer(win::vbCancel);
    EXPECT_EQ(win::MsgBox("a", win::vbYesNo), win::vbNo);
    EXPECT_EQ(win::MsgBox("b", win::vbYesNoCancel), win::vbCancel);
    // Both queued answers are used up by now, so this box falls back to its flagged second button,
    // No.
    EXPECT_EQ(win::MsgBox("c", win::vbYesNo + win::vbDefaultButton2), win::vbNo);
    EXPECT_EQ(win::MsgBox("d", win::vbOKCancel), win::vbOK);
    // Stops the test here on a wrong count, since the indexes below would run past the list.
    ASSERT_EQ(rec->Count(), 4u);
    EXPECT_EQ(rec->Shown()[0].result, win::vbNo);
    EXPECT_EQ(rec->Shown()[3].result, win::vbOK);
}

TEST_F(DialogRecorderTest, RecordsPromptButtonsIconAndTitle) {
    win::MsgBox("Nomor pelanggan tidak ada", win::vbYesNo + win::vbExclamation, "Peringatan");
    win::MsgBox("Saldo tidak cukup.");
    ASSERT_EQ(rec->Count(), 2u);
    const win::ShownBox& first = rec->Shown()[0];
    EXPECT_EQ(first.kind, win::ShownBox::Message);
    EXPECT_EQ(first.prompt, "Nomor pelanggan tidak ada");
    EXPECT_EQ(first.title, "Peringatan");
    EXPECT_EQ(first.buttonSet(), win::vbYesNo);
    EXPECT_EQ(first.icon(), win::vbExclamation);
    EXPECT_EQ(rec->Last().title, "TOLVANE") << "no title: the application's title";
    EXPECT_EQ(rec->Last().buttons, win::vbOKOnly);
}

TEST_F(DialogRecorderTest, InputBoxAnswersTextOrCancel) {
    rec->QueueInput("12");
    rec->QueueInputCancel();
    EXPECT_EQ(win::InputBox("Qty", "", "1"), "12");
    // InputBox turns a cancel into empty text, so only the recorded result or InputBoxEx can tell
    // it from an empty entry.
    EXPECT_EQ(win::InputBox("Qty", "", "1"), "") << "Cancel gives the empty text";
    EXPECT_EQ(win::InputBox("Qty", "", "1"), "1") << "script used up: the default text";
    win::InputBoxResult r = win::InputBoxEx("Password", "Admin", "", true);
    EXPECT_FALSE(r.cancelled);
    ASSERT_EQ(rec->Count(), 4u);
    EXPECT_EQ(rec->Shown()[1].kind, win::ShownBox::Input);
    EXPECT_TRUE(rec->Shown()[1].input.cancelled);
    EXPECT_EQ(rec->Shown()[0].defaultText, "1");
    EXPECT_TRUE(rec->Last().password);
    EXPECT_EQ(rec->Last().title, "Admin");
}

TEST_F(DialogRecorderTest, MessageAndInputScriptsAreSeparate) {
    rec->QueueInput("abc");
    // The queued text must survive this box: it answers its own default, Yes, and leaves "abc" for
    // the input box.
    EXPECT_EQ(win::MsgBox("x", win::vbYesNo), win::vbYes);
    EXPECT_EQ(win::InputBox("y"), "abc");
}

// Nobody there to answer (the program ends): nothing a box asks is taken,
// whatever its default button; each box is written instead.
TEST(DialogNobodyThere, TakesNothingABoxAsks) {
    // Refusing is not always Cancel: Yes/No/Cancel gives No, and Abort/Retry/Ignore gives Abort
    // although Retry is flagged.
    const struct {
        int buttons;
        win::MsgBoxResult expected;
    } cases[] = {
        {win::vbOKOnly, win::vbOK},
        {win::vbOKCancel, win::vbCancel},
        {win::vbYesNo + win::vbQuestion, win::vbNo},
        {win::vbYesNoCancel, win::vbNo},
        {win::vbAbortRetryIgnore + win::vbDefaultButton2, win::vbAbort},
        {win::vbRetryCancel, win::vbCancel},
    };
    // Sits beneath NobodyThere, so a count of zero proves no box got through to it.
    auto rec = win::DialogRecorder::Install();
    std::vector<std::string> written;
    {
        // The callback holds a reference to written, which must therefore outlive this object.
        const win::NobodyThere nobody([&written](const std::string& box) { written.push_back(box); });
        for (const auto& c : cases) {
            SCOPED_TRACE(c.buttons);
            EXPECT_EQ(win::RefusingAnswer(c.buttons), c.expected);
            EXPECT_EQ(win::MsgBox("Mau diteruskan ?", c.buttons, "Nota"), c.expected);
        }
        EXPECT_TRUE(win::InputBoxEx("Jumlah", "", "5").cancelled);
    }
    EXPECT_EQ(rec->Count(), 0u) << "no box shown";
    // One line for each case, in order, plus one for the input box: 6 + 1 = 7.
    ASSERT_EQ(written.size(), std::size(cases) + 1);
    // A box with OK alone offers no choice, so no answer is appended.
    EXPECT_EQ(written[0], "[Nota] Mau diteruskan ?");
    EXPECT_EQ(written[2], "[Nota] Mau diteruskan ? -> No");
    EXPECT_EQ(written[1], "[Nota] Mau diteruskan ? -> Cancel");
    win::MsgBox("after");
    EXPECT_EQ(rec->Count(), 1u) << "the port before is back";
}

// The question of the box open, the innermost one, while it is open: a
// message box of more than one button or an input box; a box of OK alone
// asks nothing.
TEST(DialogOpenQuestion, IsTheQuestionOfTheBoxOpen) {
    struct Asking : win::DialogPort {
        std::vector<std::string> seen;
        win::MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string&) override {
            seen.push_back(win::OpenQuestion());
            // Opens a box inside a box; the question noted after it must be the outer one again.
            if (prompt == "outer") win::InputBox("inner");
            seen.push_back(win::OpenQuestion());
            return win::DefaultAnswer(buttons);
        }
        win::InputBoxResult InputBox(const std::string&, const std::string&, const std::string&, bool) override {
            seen.push_back(win::OpenQuestion());
            return {"", true};
        }
    };
    auto port = std::make_shared<Asking>();
    // The earlier port is kept for restoring, while the local pointer keeps seen readable after
    // the swap back.
    auto before = win::SetDialogPort(port);
    EXPECT_EQ(win::OpenQuestion(), "");
    win::MsgBox("outer", win::vbYesNo);
    win::MsgBox("told", win::vbOKOnly);
    EXPECT_EQ(win::OpenQuestion(), "");
    win::SetDialogPort(before);
    // The first box yields outer, inner, outer; the OK box notes an empty question twice.
    EXPECT_EQ(port->seen, (std::vector<std::string>{"outer", "inner", "outer", "", ""}));
}

TEST(DialogRecorderGuard, PutsThePreviousPortBack) {
    auto outer = win::DialogRecorder::Install();
    {
        auto inner = win::DialogRecorder::Install();
        win::MsgBox("inner");
        EXPECT_EQ(inner->Count(), 1u);
    }
    win::MsgBox("outer");
    // One box, not two: the inner recorder kept its own to itself.
    EXPECT_EQ(outer->Count(), 1u);
    EXPECT_EQ(outer->Last().prompt, "outer");
}

}  // namespace
