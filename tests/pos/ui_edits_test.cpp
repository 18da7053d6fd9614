#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/NumericEdit.h"

TEST(MaskedEdit, ADateMaskKeepsItsLiteralsAndPrompts) {
    QWidget form;
    ui::MaskedEdit box(&form, "txtTanggal", "##/##/####");
    form.show();
    box.setFocus();
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.ClipText(), "");
    QTest::keyClicks(&box, "1205");
    EXPECT_EQ(box.Text(), "12/05/");
    EXPECT_EQ(box.ClipText(), "1205");
    QTest::keyClicks(&box, "2026x");  // a letter has no place in a digit
    EXPECT_EQ(box.Text(), "12/05/2026");
    EXPECT_EQ(box.ClipText(), "12052026");
}

TEST(MaskedEdit, MaskLettersOfTheOriginalBecomeQtMasks) {
    struct Case {
        const char* mask;
        const char* qt;
    };
    const Case cases[] = {
        {"", ""},
        {"##/##/####", "00/00/0000;_"},
        {"?A&C", "anxx;_"},
        {"\\#99", "\\#00;_"},
        {"a-0", "\\a-\\0;_"},  // characters Qt reads as its own stay literals
    };
    for (const auto& c : cases) EXPECT_EQ(ui::MaskedEdit::QtMask(c.mask), c.qt) << c.mask;
}

TEST(NumericEdit, TakesNumbersOnly) {
    QWidget form;
    ui::NumericEdit box(&form, "txtJual");
    form.show();
    EXPECT_EQ(box.Value(), 0);
    QTest::keyClicks(&box, "-12a.5.0");
    EXPECT_EQ(box.text(), "-12.50");
    EXPECT_DOUBLE_EQ(box.Value(), -12.5);
    box.SetValue(1250000);
    EXPECT_EQ(box.text(), "1250000");
    box.SetValue(2.5);
    EXPECT_EQ(box.text(), "2.5");
}

TEST(DatePicker, HoldsAnRtDateShownInItsPicture) {
    QWidget form;
    ui::DatePicker picker(&form, "txtTanggal", "dd-MMM-yy HH:mm");
    const auto when = rt::DateTime::fromParts(2026, 12, 5, 23, 59);
    picker.SetValue(when);
    EXPECT_EQ(picker.Value(), when);
    EXPECT_EQ(picker.text(), "05-Dec-26 23:59");
    const auto old = rt::DateTime::fromParts(1899, 12, 30);  // the zero date
    picker.SetValue(old);
    EXPECT_EQ(picker.Value(), old);
}

// A box limited to a number of characters counts them as a text column does
// (an emoji is one) and cuts what comes in only between whole characters:
// a text pasted or typed loses the tail of what came in, as many of its
// characters as fit stay, and what stood before and after the cursor stays.
// The cut never falls inside an emoji's surrogate pair, also where the
// boundary finder puts one there (after a Thai letter).
TEST(CharacterLimit, CutsWhatComesInBetweenWholeCharacters) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");                 // one character, two UTF-16 units
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAE\xF0\x9F\x87\xA9");  // two characters seen as one
    const QString acute = QString::fromUtf8("e\xCC\x81");                        // e and its accent: two characters
    const QString ko = QString::fromUtf8("\xE0\xB8\x81");                        // a Thai letter
    const QString sawatdi =
        QString::fromUtf8("\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1");  // a letter, a letter and its vowel sign
    struct Case {
        QString had;
        int cursor;
        QString inserted;
        int limit;
        QString holds;
    };
    const Case cases[] = {
        {"", 0, "abc" + smile + "d", 4, "abc" + smile},
        {"", 0, "abcd" + smile, 4, "abcd"},
        {"", 0, smile + smile + smile, 2, smile + smile},
        {"", 0, "abc" + acute, 4, "abc"},
        {"", 0, "ab" + acute, 4, "ab" + acute},
        {"", 0, flag + flag, 3, flag},
        {"abyz", 2, smile + smile + smile, 6, "ab" + smile + smile + "yz"},
        {"abyz", 2, "cd" + acute, 6, "abcdyz"},
        {"abyz", 2, "x", 4, "abyz"},  // a full box takes nothing more
        {"", 0, "abc" + ko + smile + "C", 5, "abc" + ko + smile},
        {"", 0, ko + smile + smile + smile, 3, ko + smile + smile},
        {smile + smile, 4, ko, 2, smile + smile},
        {smile + smile, 2, ko, 2, smile + smile},
        {smile, 2, ko + smile, 2, smile + ko},
        {smile, 0, ko + smile, 2, ko + smile},
        {"ab", 1, smile + ko + smile, 4, "a" + smile + ko + "b"},
        {"abc", 1, "b", 3, "abc"},  // the text typed is the one after it: what stood there stays
        {"", 0, sawatdi, 2, sawatdi.left(1)},
        {"", 0, sawatdi, 3, sawatdi},
    };
    for (const Case& c : cases) {
        QWidget form;
        QLineEdit box(&form);
        ui::LimitCharacters(&box, c.limit);
        EXPECT_EQ(ui::CharacterLimit(&box), c.limit);
        box.setText(c.had);
        box.setCursorPosition(c.cursor);
        box.insert(c.inserted);
        EXPECT_EQ(box.text(), c.holds) << c.had.toStdString() << " + " << c.inserted.toStdString();
        EXPECT_LE(ui::Characters(box.text()), c.limit);
    }
}

// A text set in the box, and one pasted in place of its text, are cut as
// well; a box whose limit is taken away takes a text whole again.
TEST(CharacterLimit, ATextSetOrPastedIsCutTooAndNoLimitTakesItWhole) {
    QWidget form;
    QLineEdit box(&form);
    form.show();
    ui::LimitCharacters(&box, 50);
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    box.setText(QString(49, 'a') + smile + "b");
    EXPECT_EQ(box.text(), QString(49, 'a') + smile);
    QApplication::clipboard()->setText(QString(60, 'c'));
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString(50, 'c'));
    ui::LimitCharacters(&box, 0);
    EXPECT_EQ(ui::CharacterLimit(&box), 0);
    box.setText(QString(300, 'd'));
    EXPECT_EQ(box.text(), QString(300, 'd'));
}
