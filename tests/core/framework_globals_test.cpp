// The error box, the broken-rules box, the field-name cleaner and BrokenRules.
#include <gtest/gtest.h>

#include "core/framework/BrokenRules.h"
#include "core/framework/Globals.h"
#include "platform/win/DialogRecorder.h"

namespace {

using tol::BrokenRules;
namespace Globals = tol::Globals;

// Pins the exact text, icon and events that callers of the framework's validation helpers depend
// on. The box tests install a DialogRecorder before the call, so each prompt is recorded and can
// be read back and compared whole. The cleaner is driven by a table of inputs and results.
// BrokenRulesEvents wires both events of a rule set to counters, which lets a test tell a real
// change from a call that had no effect.
TEST(ErrorBox, FourLinesJoinedByCrLfWithNoBreakAtTheEnd) {
    auto rec = win::DialogRecorder::Install();
    Globals::ShowError(5, "x", "M", "F");
    Globals::ShowError(-2147217900, "", "", "");
    ASSERT_EQ(rec->Count(), 2u);
    EXPECT_EQ(rec->Shown()[0].prompt, "Error Number:5\r\nError Message:x\r\nModule:M\r\nFunction:F");
    EXPECT_EQ(rec->Shown()[0].icon(), win::vbCritical);
    EXPECT_EQ(rec->Shown()[0].buttonSet(), win::vbOKOnly);
    EXPECT_EQ(rec->Shown()[0].title, win::AppTitle());  // no caption of its own
    // Empty arguments keep their labels and line breaks, so the box has four lines whatever is
    // passed in.
    EXPECT_EQ(rec->Shown()[1].prompt, "Error Number:-2147217900\r\nError Message:\r\nModule:\r\nFunction:");
}

TEST(ErrorBox, BrokenRulesBoxPutsTheHeadingBeforeTheRules) {
    auto rec = win::DialogRecorder::Install();
    Globals::ShowBrokenRules("\r\nName\r\nCode");
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_EQ(rec->Last().prompt, "The following fields must be filled With: \r\nName\r\nCode");
    EXPECT_EQ(rec->Last().icon(), win::vbCritical);
}

TEST(CleanFieldName, RemovesEveryOneOfTheTwentyCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The row of letters a to u holds one of the characters in each of its 20 gaps, so one that
    // was missed shows up at its own place. The MixedCase row does the opposite: hyphen,
    // apostrophe, colon and letter case must survive.
    const Case cases[] = {
        {"Zip/Postal Code", "ZipPostalCode"},
        {"Your Order #", "YourOrder"},
        {"Item Number", "ItemNumber"},
        {"qty_awal", "qtyawal"},
        {"Disc_Amount_1", "DiscAmount1"},
        {"~!@#$%^&*()_+.<>\\/? ", ""},
        {"a~b!c@d#e$f%g^h&i*j(k)l_m+n.o<p>q\\r/s?t u", "abcdefghijklmnopqrstu"},
        {"Sales Tax Percent 2", "SalesTaxPercent2"},
        {"MixedCase-Keeps'Other:Chars", "MixedCase-Keeps'Other:Chars"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Globals::CleanFieldName(rt::Variant(c.in)), c.out) << c.in;
}

class BrokenRulesEvents : public ::testing::Test {
protected:
    void SetUp() override {
        rules.BrokenRule.connect([this] { ++broken; });
        rules.NoBrokenRules.connect([this] { ++none; });
    }
    BrokenRules rules;
    int broken = 0, none = 0;
};

TEST_F(BrokenRulesEvents, AddingAPresentRuleChangesNothing) {
    rules.RuleBroken("Name", true);
    rules.RuleBroken("name", true);  // letter case ignored
    rules.RuleBroken("Name", true);
    EXPECT_EQ(rules.Count(), 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(BrokenRulesEvents, RemovingAnAbsentRuleRaisesNothing) {
    rules.RuleBroken("Name", false);
    EXPECT_EQ(rules.Count(), 0);
    EXPECT_EQ(none, 0);
}

TEST_F(BrokenRulesEvents, OnlyTheLastRemovalRaisesNoBrokenRules) {
    rules.RuleBroken("A", true);
    rules.RuleBroken("B", true);
    rules.RuleBroken("A", false);
    EXPECT_EQ(none, 0);
    // The count goes 2, 1, 0, and the event belongs to the step from 1 to 0. Removal ignores
    // letter case too, so "b" takes out "B".
    rules.RuleBroken("b", false);
    EXPECT_EQ(none, 1);
    EXPECT_EQ(rules.Count(), 0);
}

TEST_F(BrokenRulesEvents, TextPutsCrLfBeforeEachRuleInOrder) {
    // No rules give an empty text. The break before the first rule lets the text follow the
    // ShowBrokenRules heading directly, since that heading ends without one.
    EXPECT_EQ(rules.BrokenRulesText(), "");
    rules.RuleBroken("A", true);
    rules.RuleBroken("B", true);
    EXPECT_EQ(rules.BrokenRulesText(), "\r\nA\r\nB");
}

}  // namespace
