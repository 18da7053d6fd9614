// The schedule's keys that are not plain text or numbers: a calendar note's
// date and time, and a calendar icon's value of any kind. Each reaches a
// statement as a literal of its own type, so it finds its own row on a
// machine that writes the day first and a decimal comma.
#include "core/framework/SqlQuote.h"
#include "core/schedule/CompanyScheduleCalNotes.h"
#include "core/schedule/yesCalendarIcons.h"
#include "platform/runtime/Regional.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::CompanyScheduleCalNotes;
using tol::yesCalendarIcons;

// A machine that writes 4 March as 04/03/2026 and one and a half as 1,5.
void DayFirstWithDecimalComma() {
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    rt::Regional().decimal = ',';
    rt::Regional().grouping = '.';
}

class ScheduleKeys : public fwtest::FrameworkDb {
protected:
    void SetUp() override {
        FrameworkDb::SetUp();
        DayFirstWithDecimalComma();
    }
    rt::RegionalScope keepSettings;

    std::shared_ptr<yesCalendarIcons> SavedIcon(const rt::Variant& key, const std::string& name) {
        auto icon = std::make_shared<yesCalendarIcons>();
        icon->setNoteIcon(key);
        icon->setNoteIconName(name);
        EXPECT_TRUE(icon->Save());
        return icon;
    }
};

TEST(VariantKeyLiterals, EachValueIsWrittenInTheFormOfItsOwnType) {
    rt::RegionalScope keep;
    DayFirstWithDecimalComma();
    struct Case {
        rt::Variant value;
        const char* literal;
    };
    const Case cases[] = {
        {rt::Variant(int16_t(0)), "0"},
        {rt::Variant(int32_t(-12)), "-12"},
        {rt::Variant(1.5), "1.5"},
        {rt::Variant(0.1), "0.1"},
        {rt::Variant(2.5f), "2.5"},
        {rt::Variant(rt::Currency::fromRaw(15005000)), "1500.5"},
        {rt::Variant(true), "True"},
        {rt::Variant("12"), "'12'"},
        {rt::Variant("Men's"), "'Men''s'"},
        {rt::Variant(rt::DateTime::fromParts(2026, 3, 4, 10, 15, 0)), "#3/4/2026 10:15:00 AM#"},
        {rt::Variant(), "Null"},
        {rt::Variant::Null(), "Null"},
    };
    for (const Case& c : cases) EXPECT_EQ(tol::SqlLiteral(c.value, tol::ColType::Variant), c.literal) << c.literal;
}

TEST_F(ScheduleKeys, AnIconNumberAndItsTextFindTheSameRow) {
    SavedIcon(rt::Variant(int32_t(12)), "Rapat");
    SavedIcon(rt::Variant("Men's"), "Tamu");
    for (const rt::Variant& key : {rt::Variant(int32_t(12)), rt::Variant("12"), rt::Variant(int16_t(12))}) {
        yesCalendarIcons back;
        ASSERT_TRUE(back.Load(key));
        EXPECT_EQ(back.NoteIconName(), "Rapat");
        EXPECT_TRUE(back.OriginalKey() == rt::Variant(int32_t(12)));
    }
    yesCalendarIcons quoted;
    ASSERT_TRUE(quoted.Load(rt::Variant("Men's")));
    EXPECT_EQ(quoted.NoteIconName(), "Tamu");
    EXPECT_FALSE(quoted.Load(rt::Variant()));  // an Empty key names no row
    EXPECT_FALSE(quoted.Load(rt::Variant::Null()));

    auto list = quoted.LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":12")->NoteIconName(), "Rapat");
    EXPECT_EQ(list->Item(":Men's")->NoteIconName(), "Tamu");
    yesCalendarIcons text;
    text.setNoteIcon(rt::Variant("12"));
    EXPECT_EQ(list->Key(text), ":12");
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(ScheduleKeys, AFractionalIconIsSavedAndDeletedInItsOwnRow) {
    SavedIcon(rt::Variant(1.0), "Satu");
    auto half = SavedIcon(rt::Variant(1.5), "Setengah");
    EXPECT_TRUE(half->NoteIcon() == rt::Variant(1.5));
    half->setNoteIconCategory("Libur");
    ASSERT_TRUE(half->Save());
    EXPECT_EQ(Scalar("SELECT [NoteIconCategory] FROM [yesCalendarIcons] WHERE [NoteIconName]='Setengah'").asString(),
              "Libur");

    yesCalendarIcons back;
    ASSERT_TRUE(back.Load(rt::Variant(1.5)));
    EXPECT_EQ(back.NoteIconCategory(), "Libur");
    back.Delete();
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(RowCount("yesCalendarIcons"), 1);
    EXPECT_EQ(Scalar("SELECT [NoteIconName] FROM [yesCalendarIcons]").asString(), "Satu");
    EXPECT_EQ(Boxes().Count(), 0u);
}

// An icon value of Null cannot be looked up: an object that remembers no
// value (never saved) or a Null one stands for no row it can find, and its
// Save adds a row instead of failing on the lookup.
TEST_F(ScheduleKeys, AnIconRememberingNoValueAddsItsRow) {
    auto none = SavedIcon(rt::Variant::Null(), "Tanpa ikon");
    EXPECT_TRUE(none->NoteIcon().isNull());  // read back as the row holds it
    EXPECT_TRUE(none->OriginalKey().isNull());
    EXPECT_EQ(RowCount("yesCalendarIcons"), 1);
    none->setNoteIconName("Tanpa ikon lagi");
    EXPECT_TRUE(none->Save());
    EXPECT_EQ(RowCount("yesCalendarIcons"), 2);

    auto list = yesCalendarIcons().LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);  // both read as 0 and share one list key
    EXPECT_EQ(list->Item(":0")->NoteIcon().type(), rt::VarType::Integer);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(ScheduleKeys, ANoteIsFoundOnlyUnderItsOwnDateAndTime) {
    const rt::DateTime morning = rt::DateTime::fromParts(2026, 3, 4, 10, 15, 0);
    const rt::DateTime midnight = rt::DateTime::fromParts(2026, 3, 4);
    for (rt::DateTime when : {morning, midnight}) {
        CompanyScheduleCalNotes note;
        note.setNoteDate(when);
        note.setNoteText(when == morning ? "Rapat pagi" : "Libur");
        ASSERT_TRUE(note.Save());
    }
    CompanyScheduleCalNotes back;
    ASSERT_TRUE(back.Load(rt::Variant(morning)));
    EXPECT_EQ(back.NoteText(), "Rapat pagi");
    ASSERT_TRUE(back.Load(rt::Variant(midnight)));
    EXPECT_EQ(back.NoteText(), "Libur");
    EXPECT_FALSE(back.Load(rt::Variant(rt::DateTime::fromParts(2026, 4, 3, 10, 15, 0))));  // 3 April is another day

    auto list = back.LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Key(*list->Item(1)), ":04/03/2026 10:15:00");  // the list keys follow the settings
    auto listed = list->Item(":04/03/2026");
    ASSERT_TRUE(listed);
    listed->setNoteLongText("Kantor tutup");
    ASSERT_TRUE(listed->Save());
    EXPECT_EQ(Scalar("SELECT [NoteLongText] FROM [Company ScheduleCalNotes] WHERE [NoteText]='Libur'").asString(),
              "Kantor tutup");
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(ScheduleKeys, ANoteWithANullIconKeepsZeroOnceSaved) {
    Exec("INSERT INTO [Company ScheduleCalNotes] ([NoteDate],[NoteText]) VALUES (#3/4/2026#,'Libur')");
    CompanyScheduleCalNotes note;
    ASSERT_TRUE(note.Load(rt::Variant(rt::DateTime::fromParts(2026, 3, 4))));
    EXPECT_TRUE(note.NoteIcon() == rt::Variant(int16_t(0)));
    EXPECT_EQ(note.NoteIcon().type(), rt::VarType::Integer);
    note.setNoteText("Libur nasional");
    ASSERT_TRUE(note.Save());
    EXPECT_EQ(rt::CLng(Scalar("SELECT [NoteIcon] FROM [Company ScheduleCalNotes]")), 0);

    note.setNoteIcon(rt::Variant::Null());  // a Null icon is written as Null
    ASSERT_TRUE(note.Save());
    EXPECT_TRUE(Scalar("SELECT [NoteIcon] FROM [Company ScheduleCalNotes]").isNull());
}

}  // namespace
