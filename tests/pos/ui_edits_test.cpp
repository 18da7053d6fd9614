#include <gtest/gtest.h>

#include <QTest>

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
