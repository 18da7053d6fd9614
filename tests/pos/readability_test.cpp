// What the cashier sees of the start-up windows: every text readable against
// what is drawn behind it, passwords shown as stars, the splash screen closing
// only by its timer, the background covering the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <cmath>

#include "platform/ui/FormKit.h"
#include "pos/shell/startup/frmBack.h"
#include "pos/shell/startup/frmLogin.h"
#include "pos/shell/startup/frmPassword.h"
#include "pos/shell/startup/frmSplash.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/ShellFixture.h"

namespace {

double Luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The label's text colour against the window drawn without the label, at
// the corners and the centre of the box its text takes. White on white is
// 1, the design's green on white about 2.5.
void ExpectReadable(QWidget* form, QLabel* label) {
    label->ensurePolished();
    const QColor text = label->palette().color(label->foregroundRole());
    label->hide();
    const QImage behind = form->grab().toImage();
    label->show();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    const QRect inner =
        box.intersected(label->contentsRect()).translated(label->mapTo(form, QPoint(0, 0))).adjusted(1, 1, -2, -2);
    for (const QPoint& p :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(), inner.center()}) {
        const QColor back = behind.pixelColor(p);
        EXPECT_GE(Contrast(text, back), 2.0)
            << form->objectName().toStdString() << ": \"" << label->text().toStdString() << "\" in "
            << text.name().toStdString() << " on " << back.name().toStdString() << " at " << p.x() << "," << p.y();
    }
}

}  // namespace

class ReadabilityTest : public ShellFixture {
protected:
    void SetUp() override {
        InstallSkins();
        gSkinBack = QImage(QString::fromStdString(dir_.file("back.gif")));
        gSkinBack2 = QImage(QString::fromStdString(dir_.file("back2.gif")));
        ASSERT_FALSE(gSkinBack.isNull());
        ASSERT_FALSE(gSkinBack2.isNull());
    }
};

TEST_F(ReadabilityTest, SplashTexts) {
    frmSplash splash;
    splash.show();
    ui::Find<QTimer>(&splash, "Timer1")->stop();
    ASSERT_EQ(ui::Find<QLabel>(&splash, "lblProductName")->text(), "Nuvero Point Of Sales (POS) !");
    for (QLabel* label : splash.findChildren<QLabel*>())
        if (!label->text().isEmpty()) ExpectReadable(&splash, label);
}

TEST_F(ReadabilityTest, LoginAndSaleScreenTexts) {
    frmLogin login;
    for (QLabel* label : login.picMainSkin->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label != login.bar) ExpectReadable(&login, label);
    gUserID = "KASIR1";
    gWorkDate = rt::DateTime::fromParts(2026, 12, 13);
    frmPos pos;
    pos.show();
    for (QLabel* label : pos.picMainSkin->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisible()) ExpectReadable(&pos, label);
}

TEST_F(ReadabilityTest, SplashIgnoresEsc) {
    frmSplash splash;
    splash.show();
    ui::Find<QTimer>(&splash, "Timer1")->stop();
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());  // the regional check still runs when the timer closes it
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(ReadabilityTest, BackgroundCoversTheScreenWithoutAWindowManager) {
    frmBack back;
    QShowEvent show;
    QApplication::sendEvent(&back, &show);  // its load, as when shown
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(back.geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST_F(ReadabilityTest, PasswordsShowAsStars) {
    frmLogin login;
    frmPassword prompt;
    for (QLineEdit* box : {ui::Find<QLineEdit>(&login, "txtPassword"), ui::Find<QLineEdit>(&prompt, "txtPassword")}) {
        box->setText("Kopi1");
        box->ensurePolished();
        EXPECT_EQ(box->displayText().toStdString(), "*****") << box->window()->objectName().toStdString();
        EXPECT_EQ(box->text().toStdString(), "Kopi1");
    }
    // The focus colours of the login's boxes keep the stars.
    login.show();
    ui::Find<QLineEdit>(&login, "txtPassword")->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(ui::Find<QLineEdit>(&login, "txtPassword")->displayText().toStdString(), "*****");
}
