#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "platform/ui/AmountBox.h"

namespace {

// How a box of the sale screen is set up: its place, alignment, font and
// the body of its style sheet (the selector is the box's own class).
struct BoxLook {
    const char* what;
    QSize size;
    Qt::Alignment alignment;
    QString text;
    const char* sheet;
    bool bold = false;
    int morePoints = 0;         // added to the inherited point size
    QStringList families = {};  // empty: the inherited font
    int pixelSize = 0;
};

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const char* const kWhite = "background: white;";
const char* const kDisplay = "background: black; color: rgb(0, 255, 0);";
const QStringList kCourier = {"Courier New", "monospace"};

void Dress(QWidget* box, const BoxLook& look, const char* selector) {
    box->resize(look.size);
    QFont f = box->font();
    if (!look.families.isEmpty()) f.setFamilies(look.families);
    if (look.pixelSize) f.setPixelSize(look.pixelSize);
    if (look.morePoints) f.setPointSize(f.pointSize() + look.morePoints);
    if (look.bold) f.setBold(true);
    f.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(f);
    box->setStyleSheet(QString("%1 { %2 }").arg(selector, look.sheet));
}

// The pixels in which two pictures of the same size differ (all of them
// when the sizes differ).
long Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return static_cast<long>(a.width()) * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    long n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

// A read-only line edit and the box, set up alike, one above the other on a
// window of the sale screen's colour (which shows in the corners that the
// frame rounds off).
struct SideBySide {
    QWidget form;
    QLineEdit* edit = new QLineEdit(&form);
    ui::AmountBox* box = new ui::AmountBox(&form);

    explicit SideBySide(const BoxLook& look) {
        form.resize(400, 220);
        QPalette window = form.palette();
        window.setColor(QPalette::Window, QColor(226, 234, 244));
        form.setPalette(window);
        form.setAutoFillBackground(true);
        Dress(edit, look, "QLineEdit");
        edit->move(10, 10);
        edit->setAlignment(look.alignment);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setText(look.text);
        Dress(box, look, "ui--AmountBox");
        box->move(10, 20 + look.size.height());
        box->setAlignment(look.alignment);
        box->setText(look.text);
        form.show();
    }
    // The pixels in which the two differ as the window shows them now.
    long Difference() {
        QApplication::processEvents();
        const QImage all = form.grab().toImage();
        return Differing(all.copy(edit->geometry()), all.copy(box->geometry()));
    }
};

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

// The box draws what a read-only line edit that takes no focus draws with the
// same settings, pixel for pixel: the sale screen's amount boxes and display,
// and the texts at the edges.
TEST(AmountBox, LooksExactlyAsAReadOnlyLineEdit) {
    const BoxLook looks[] = {
        {"amount", {130, 26}, kRight, "27,000.00", kWhite},
        {"amount, zero", {130, 26}, kRight, "0.00", kWhite},
        {"total quantity", {100, 26}, kRight, "3.00", kWhite},
        {"total", {185, 30}, kRight, "103,950.00", kWhite, true, 2},
        {"display", {355, 90}, kRight, "         103950", kDisplay, true, 0, kCourier, 34},
        {"display, zero", {355, 90}, kRight, "0", kDisplay, true, 0, kCourier, 34},
        {"empty", {130, 26}, kRight, "", kWhite},
        {"wider than the box", {100, 26}, kRight, "100,035,802,467,123.00", kWhite},
        {"display, wider than the box", {355, 90}, kRight, "  99999999999999999", kDisplay, true, 0, kCourier, 34},
        {"left-aligned", {130, 26}, Qt::AlignLeft | Qt::AlignVCenter, "1,250.00", kWhite},
        {"left-aligned, wider", {100, 26}, Qt::AlignLeft | Qt::AlignVCenter, "100,035,802,467,123.00", kWhite},
    };
    for (const BoxLook& look : looks) {
        SideBySide both(look);
        EXPECT_EQ(both.Difference(), 0) << look.what;
        EXPECT_EQ(both.box->text(), look.text) << look.what;
    }
}

// A box already painted shows a new text and a new font as the line edit does.
TEST(AmountBox, ATextAndAFontChangedAfterAPaintShowAsOnALineEdit) {
    SideBySide both({"amount", {130, 26}, kRight, "27,000.00", kWhite});
    ASSERT_EQ(both.Difference(), 0);
    for (QWidget* w : {static_cast<QWidget*>(both.edit), static_cast<QWidget*>(both.box)}) {
        QFont f = w->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        w->setFont(f);
    }
    EXPECT_EQ(both.Difference(), 0) << "font";
    both.edit->setText("1,234,567.00");
    both.box->setText("1,234,567.00");
    EXPECT_EQ(both.Difference(), 0) << "text";
}

TEST(AmountBox, AWriteOfTheSameTextAsksForNoRepaint) {
    QWidget form;
    auto* box = new ui::AmountBox(&form);
    box->setGeometry(0, 0, 130, 26);
    box->setText("12,500.00");
    EXPECT_EQ(box->text(), "12,500.00");  // kept at once, not when painted
    form.show();
    QApplication::processEvents();
    PaintCounter counter;
    box->installEventFilter(&counter);

    box->setText("12,500.00");
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    box->setText("13,000.00");
    EXPECT_EQ(box->text(), "13,000.00");
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}
