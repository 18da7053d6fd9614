// The numbering-pattern designer: its token list, the add buttons and their
// prompts, removing a token, and what Simpan stores.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/settings/frmAutoKode.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"

namespace {

// Gives the rows of the designer's list from top to bottom. An empty row stays in the result as an
// empty text, so a comparison also covers the gaps in a pattern.
QStringList Tokens(QWidget* w) {
    QStringList t;
    auto* list = ui::Find<QListWidget>(w, "List1");
    for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
    return t;
}

}  // namespace

using formkeys::Press;
using formkeys::Retype;

// Each test stores a pattern under a name, works the designer on it through Edit(), then reads the
// stored text back with SysVar, so what is checked is the result of loading and saving together.
class PatternDesigner : public DatabaseFixture {
protected:
    // The action is registered before the designer opens, because it runs while the window is up.
    // Done() afterwards catches a window that never came, where the checks inside the action would
    // not have run at all.
    void Edit(FormDriver::Action action) {
        FormDriver driver;
        driver.When("frmAutoKode", std::move(action));
        frmAutoKode::Edit("POS Numbering");
        EXPECT_TRUE(driver.Done());
    }
};

TEST_F(PatternDesigner, UnchangedPatternIsStoredExactlyAsLoaded) {
    SysVar::SetVar("POS Numbering", "!POS~@-~~$00001~?MM11");
    // The text is cut at each ~, so the double ~~ gives an empty third token. Neither that one nor
    // "?MM11" is of a kind the add buttons make, yet both have to come through a save unchanged.
    Edit([](QWidget* w) {
        EXPECT_EQ(ui::Find<QLineEdit>(w, "txtKey")->text(), "POS Numbering");
        EXPECT_EQ(Tokens(w), (QStringList{"!POS", "@-", "", "$00001", "?MM11"}));
        Press(w, "cmdSave");
    });
    EXPECT_EQ(SysVar::ReadVar("POS Numbering"), "!POS~@-~~$00001~?MM11");
}

TEST_F(PatternDesigner, AddButtonsAppendTheirTokens) {
    // Prompts take these answers in the order queued. Only the text, symbol and counter buttons
    // ask, so the six answers match the six prompts among the ten presses below.
    rec_->QueueInput("INV");   // Sisip Text
    rec_->QueueInputCancel();  // Sisip Symbol, cancelled
    rec_->QueueInput("/");     // Sisip Symbol
    rec_->QueueInput("3");     // Sisip Autonumber
    rec_->QueueInput("0");
    rec_->QueueInput("lima");
    Edit([this](QWidget* w) {
        EXPECT_TRUE(Tokens(w).isEmpty());
        for (const char* b : {"cmdAddText", "cmdAddSep", "cmdAddSep", "cmdAddDay", "cmdAddMonth", "cmdAddYear",
                              "cmdAddRoma", "cmdAddInc", "cmdAddInc", "cmdAddInc"})
            Press(w, b);
        // The cancelled symbol adds no token. A counter length of 3 gives "$001", while 0 and
        // "lima" both come out as the shortest counter, "$1".
        EXPECT_EQ(Tokens(w), (QStringList{"!INV", "@/", "#DD", "#MM", "#YY", "#XX", "$001", "$1", "$1"}));
        const auto& asked = rec_->Shown();
        ASSERT_EQ(asked.size(), 6u);
        EXPECT_EQ(asked[0].prompt, "Enter Text Identification.");
        EXPECT_EQ(asked[0].title, "Identification");
        EXPECT_EQ(asked[0].defaultText, "PJL");
        EXPECT_EQ(asked[1].prompt, "Enter Separator");
        EXPECT_EQ(asked[1].defaultText, "/");
        EXPECT_EQ(asked[3].prompt, "Length of value");
        EXPECT_EQ(asked[3].defaultText, "5");
        // The last two counters go; "Hapus item" with nothing selected does nothing.
        auto* list = ui::Find<QListWidget>(w, "List1");
        // The last row is worked out anew on each pass, since the list gets shorter: nine tokens,
        // then eight, then seven.
        for (int i = 0; i < 2; ++i) {
            list->setCurrentRow(list->count() - 1);
            Press(w, "cmdRemove");
        }
        list->clearSelection();
        Press(w, "cmdRemove");
        Press(w, "cmdSave");
    });
    EXPECT_EQ(SysVar::ReadVar("POS Numbering"), "!INV~@/~#DD~#MM~#YY~#XX~$001");
}

TEST_F(PatternDesigner, SavesUnderTheNameTypedInTheKeyBox) {
    SysVar::SetVar("POS Numbering", "!POS~$01");
    Edit([](QWidget* w) {
        auto* key = ui::Find<QLineEdit>(w, "txtKey");
        key->setFocus();
        key->selectAll();
        // The old name is selected, so typing replaces it. The changed pattern goes under the new
        // name and the one it was loaded from keeps its text.
        QTest::keyClicks(key, "Retur Numbering");
        Press(w, "cmdAddYear");
        Press(w, "cmdSave");
    });
    EXPECT_EQ(SysVar::ReadVar("Retur Numbering"), "!POS~$01~#YY");
    EXPECT_EQ(SysVar::ReadVar("POS Numbering"), "!POS~$01");
}

TEST_F(PatternDesigner, RefusesAnEmptyPatternATildeAndKeluarStoresNothing) {
    SysVar::SetVar("POS Numbering", "$1");
    rec_->QueueInput("A~B");
    Edit([this](QWidget* w) {
        Press(w, "cmdAddText");
        EXPECT_EQ(rec_->Last().prompt, "Tanda ~ tidak boleh dipakai di dalam pola penomoran.");
        auto* list = ui::Find<QListWidget>(w, "List1");
        // The refused "A~B" added nothing, so row 0 is the loaded "$1" and removing it leaves the
        // pattern empty.
        list->setCurrentRow(0);
        Press(w, "cmdRemove");
        Press(w, "cmdSave");
        EXPECT_EQ(rec_->Last().prompt, "Pola penomoran masih kosong, tidak ada yang disimpan.");
        EXPECT_TRUE(w->isVisible());
        // Gives the designer something unsaved again, so that closing it has a change to drop.
        Press(w, "cmdAddDay");
        Press(w, "cmdClose");
    });
    EXPECT_EQ(SysVar::ReadVar("POS Numbering"), "$1");
}
