// The error report (box or log line) and the error box.
#include <gtest/gtest.h>

#include "platform/runtime/Error.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "tests/pos/ShellFixture.h"
#include "tests/support/FileMode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class ErrorReport : public ShellFixture {};

TEST_F(ErrorReport, BoxWhenDisplayErrorIsOne) {
    WriteIniText("[Main]\nDisplayError=1\n");
    modError::LogError(3021, "Either BOF or EOF is True", "cmdSave@frmUser", "TOLVANE");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt,
              "Error Number: 3021.\r\nError Description: Either BOF or EOF is True\r\nModule Name: TOLVANE\r\n"
              "Sub/Function: cmdSave@frmUser\r\n");
    EXPECT_EQ(rec_->Last().icon(), win::vbCritical);
    EXPECT_FALSE(std::filesystem::exists(modError::LogFilePath()));

    // Switched off during the run: boxes go on until the next start.
    WriteIniText("[Main]\nDisplayError=0\n");
    modError::LogError(5, "x", "", "TOLVANE");
    EXPECT_EQ(rec_->Count(), 2u);
    EXPECT_FALSE(std::filesystem::exists(modError::LogFilePath()));
}

TEST_F(ErrorReport, LogLinesTabsBetweenPartsAndAFreshFilePerRun) {
    const std::string path = modError::LogFilePath();
    EXPECT_NE(path.find("LOG.TXT"), std::string::npos);
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "an earlier run\n";
    }
    modError::LogError(13, "Type mismatch", "", "TOLVANE");
    // The person at the till sees that something failed; the log has the detail.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt,
              "Perintah tidak berhasil:\nType mismatch\n\nRincian kesalahan tercatat di " + path + ".");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    EXPECT_EQ(ReadFile(path),
              "Error Number: 13.\tError Description: Type mismatch\tModule Name: TOLVANE\tSub/Function: \t\n");
    modError::LogError(5, "first\nsecond", "Tambah@frmUser", "TOLVANE");
    EXPECT_EQ(ReadFile(path),
              "Error Number: 13.\tError Description: Type mismatch\tModule Name: TOLVANE\tSub/Function: \t\n"
              "Error Number: 5.\tError Description: first\nsecond\tModule Name: TOLVANE\tSub/Function: "
              "Tambah@frmUser\t\n");

    modError::CloseLog();  // a new run
    modError::LogError(6, "Overflow", "x", "POS");
    EXPECT_EQ(ReadFile(path), "Error Number: 6.\tError Description: Overflow\tModule Name: POS\tSub/Function: x\t\n");
}

// A report's CR LF pairs are tabs in the log; a line feed alone inside a
// text stays as it is: an engine's message keeps its DETAIL and HINT lines,
// a label its line breaks. The cashier's box keeps the text as it was.
TEST_F(ErrorReport, ALogLineHasATabForEachCrLfAndKeepsALineFeedAlone) {
    struct Case {
        const char* description;
        const char* procedure;
        const char* logged;  // the entry's description and procedure as the log has them
    } cases[] = {
        {"duplicate key value\nDETAIL:  Key (id)=(1) already exists.\nHINT:  Use another key.", "Save@frmPos",
         "duplicate key value\nDETAIL:  Key (id)=(1) already exists.\nHINT:  Use another key.\tModule Name: "
         "TOLVANE\tSub/Function: Save@frmPos"},
        {"first\r\nsecond", "a\nb", "first\tsecond\tModule Name: TOLVANE\tSub/Function: a\nb"},
        {"lone\rcarriage\r\r\nreturns\n", "", "lone\rcarriage\r\treturns\n\tModule Name: TOLVANE\tSub/Function: "},
    };
    std::string expected;
    for (const Case& c : cases) {
        modError::LogError(5, c.description, c.procedure, "TOLVANE");
        ASSERT_FALSE(rec_->Shown().empty());
        EXPECT_EQ(rec_->Last().prompt.find(c.description), std::string("Perintah tidak berhasil:\n").size());
        expected += "Error Number: 5.\tError Description: " + std::string(c.logged) + "\t\n";
    }
    modError::LogDetail(40001, "could not serialize access\nDETAIL:  another till", "Pay", "TOLVANE");
    expected +=
        "Error Number: 40001.\tError Description: could not serialize access\nDETAIL:  another till\tModule Name: "
        "TOLVANE\tSub/Function: Pay\t\n";
    EXPECT_EQ(ReadFile(modError::LogFilePath()), expected);
}

// The log's lines tell what failed, with the data it failed on; each run
// starts it afresh.
TEST_F(ErrorReport, TheLogIsItsOwnersOnly) {
    const auto newRun = [] {
        modError::CloseLog();
        modError::LogError(13, "Type mismatch", "", "TOLVANE");
    };
    testsupport::ExpectOwnerOnlyAndKept(modError::LogFilePath(), newRun);
    testsupport::ExpectOthersTakenAwayWhenWrittenAgain(modError::LogFilePath(), newRun);
}

TEST_F(ErrorReport, LogErrObjectUsesTheModuleLabelTolvane) {
    WriteIniText("[Main]\nDisplayError=1\n");
    const rt::Error e(94, "Invalid use of Null");
    modError::LogErrObject(e, "Invalid use of Null", "120", rt::Variant(int32_t(0)));
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, modError::ReportText(94, "Invalid use of Null", "120", "TOLVANE"));
}

// A log that cannot be written loses the line, never the cashier's box.
TEST_F(ErrorReport, UnwritableLogStillShowsTheFailure) {
    testsupport::ScopedEnv drive("NUVERO_DRIVE_ROOT", "/proc/nuvero-no-such-drive");
    modError::LogError(1, "Printer LPT1: tidak bisa dibuka", "", "TOLVANE");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Perintah tidak berhasil:\nPrinter LPT1: tidak bisa dibuka");
}

TEST_F(ErrorReport, ShowErrorPlainForm) {
    try {
        rt::Raise(13, "Type mismatch");
    } catch (...) {
        modError::ShowError();
    }
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "This program has error: \n" + std::string(34, '-') + "\n[13]\nType mismatch\n");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    EXPECT_FALSE(std::filesystem::exists(modError::LogFilePath()));  // never logged

    modError::ShowError(0, "");  // no error: nothing shown
    modError::ShowError();       // outside a catch: nothing shown
    EXPECT_EQ(rec_->Count(), 1u);
}

namespace {

// A control whose event handler lets an error out.
class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) rt::Raise(rt::errOverflow);
        return QObject::event(e);
    }
};

}  // namespace

// The last guard of the event loop: an error let out of an event handler is
// reported in the log and the program goes on.
TEST_F(ErrorReport, AnErrorOutOfAnEventHandlerIsLoggedAndTheProgramGoesOn) {
    Throwing control;
    control.setObjectName("txtDiscPrc");
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&control, &e));
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("Overflow"), std::string::npos) << rec_->Last().prompt;
    EXPECT_NE(ReadFile(modError::LogFilePath()).find("notify@txtDiscPrc"), std::string::npos);
}
