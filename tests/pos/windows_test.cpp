// The owner window, the background window, the splash screen's painting,
// the closing animation, the About window and the regional-setting test.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "pos/shell/common/frmAbout.h"
#include "pos/shell/common/modAPI.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/frmBack.h"
#include "pos/shell/startup/frmHandle.h"
#include "pos/shell/startup/frmSplash.h"
#include "pos/shell/startup/modRegionalSetting.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/ShellFixture.h"
#include "tests/support/StateWait.h"

class WindowsTest : public ShellFixture {};

TEST_F(WindowsTest, RegionalSettingByLocale) {
    // The country decides, not the language: en_GB is English too and still counts as false, as
    // does C, which names no country.
    const std::pair<const char*, bool> cases[] = {
        {"en_US.UTF-8", true}, {"id_ID.UTF-8", false}, {"en_GB.UTF-8", false}, {"C", false}};
    for (const auto& [locale, us] : cases) {
        testsupport::ScopedEnv lc("LC_ALL", locale);
        EXPECT_EQ(modRegionalSetting::IsCountryUnitedStates(), us) << locale;
    }
    // The last locale tried gave false, so the expected answer also shows that the loop's setting
    // ended with its scope.
    modRegionalSetting::ShowCountry();
    EXPECT_EQ(rec_->Last().prompt, "Regional Setting = United States");
}

TEST_F(WindowsTest, CloseFormCollapsesAndClosesOnlyAVisibleWindow) {
    QWidget hidden;
    hidden.resize(300, 200);
    // A window that is not visible must be passed over entirely: its size is checked because the
    // collapse works by shrinking the window.
    modEtc::CloseForm(&hidden);
    EXPECT_EQ(hidden.size(), QSize(300, 200));  // left as it was

    QWidget shown;
    shown.resize(300, 200);
    shown.show();
    int smallestHeight = 1000;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { smallestHeight = std::min(smallestHeight, shown.height()); });
    probe.start(0);
    modEtc::CloseForm(&shown);
    EXPECT_FALSE(shown.isVisible());
    // At 15 twips to the pixel, 30 twips are 2 pixels and 2000 twips are 133.3, hence the bounds
    // of 2 and 134.
    EXPECT_LE(shown.height(), 2);   // collapsed to a bar of 30 twips
    EXPECT_LE(shown.width(), 134);  // and narrowed to 2000 twips
}

TEST_F(WindowsTest, OwnerWindowHandsTheFocusOn) {
    frmHandle handle;
    EXPECT_EQ(handle.windowTitle(), "Nuvero Dinerva Pro");
    QWidget current;
    current.show();
    gCurrentForm = &current;
    handle.show();
    QApplication::setActiveWindow(&handle);
    // The focus event is sent directly, so the test does not depend on the window system giving
    // focus to the owner window. The activation that follows may take a while, hence the wait.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&handle, &in);
    EXPECT_TRUE(QTest::qWaitFor([&] { return current.isActiveWindow(); }, testsupport::kStateWaitMs));
}

TEST_F(WindowsTest, BackgroundTilesTheLogoOrShowsItsColour) {
    {
        // This window lives in its own block so that it is built, checked and gone before the
        // skins are installed; the second one then starts with a logo.
        frmBack back;
        back.show();
        EXPECT_EQ(back.TileSize(), QSize(32, 32));  // no logo: the design size, an empty tile
        const QImage img = ui::Find<QLabel>(&back, "picBgd")->pixmap().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.pixelColor(5, 5), QColor(0, 0, 64));
    }
    InstallSkins();
    frmBack back;
    back.show();
    EXPECT_EQ(back.TileSize(), QSize(96, 64));
    const QImage img = ui::Find<QLabel>(&back, "picBgd")->pixmap().toImage();
    const QImage logo(QString::fromStdString(dir_.file("logo.bmp")));
    // With tiles of 96 by 64, the point (144, 96) is the middle of the second tile across and
    // down, so it must match the logo's own middle at (48, 32).
    EXPECT_EQ(img.pixel(96 + 48, 64 + 32), logo.pixel(48, 32));  // the tile repeats
}

TEST_F(WindowsTest, SplashPaintsItsFrameAndBand) {
    frmSplash splash;
    // Stopped first, so that nothing the timer drives can change the window before it is grabbed.
    // The grab renders the widget itself, so the splash need not be shown.
    ui::Find<QTimer>(&splash, "Timer1")->stop();
    const QImage img = splash.grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 1), QColor(128, 128, 255));
    EXPECT_EQ(img.pixelColor(splash.width() / 2, 3 + 25 + 5), QColor(1, 106, 166));
    EXPECT_EQ(img.pixelColor(5, splash.height() - 5), QColor(Qt::white));
}

TEST_F(WindowsTest, TranslateColor) {
    EXPECT_EQ(modAPI::TranslateColor(0xFF8080), 0xFF8080);
    // The bytes run blue, green, red: 0xFF8080 has blue 255, green 128 and red 128, which QColor
    // takes in the order 128, 128, 255.
    EXPECT_EQ(modAPI::BgrToColor(0xFF8080), QColor(128, 128, 255));
    EXPECT_NE(modAPI::TranslateColor(static_cast<long>(0x80000005)), -1);  // a system colour
    // The top byte is neither 0, a plain colour, nor 0x80, a system colour, so the value cannot be
    // translated and gives -1.
    EXPECT_EQ(modAPI::TranslateColor(0x7F000000), -1);
}

TEST_F(WindowsTest, OpenUrlWithNothingToOpen) {
    modAPI::OpenUrl("");
    // Asserted rather than expected, since the checks on the last message make sense only once one
    // was recorded.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Could not open URL \n");
    EXPECT_EQ(rec_->Last().title, "Hyperlink");
    EXPECT_EQ(rec_->Last().icon(), win::vbCritical);
}

TEST_F(WindowsTest, AboutWindowClosesWithEsc) {
    QImage skin(300, 220, QImage::Format_RGB32);
    skin.fill(Qt::darkCyan);
    // Set before the window is made, so that the skin is there from its construction on.
    gSkinBack2 = skin;
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "Vuzez");
    EXPECT_EQ(about.bar->text(), "About Nuvero");
    // The version between the two ends changes with the program, so only the start and the end of
    // the text are checked.
    EXPECT_TRUE(ui::Find<QLabel>(&about, "lblMessage")->text().startsWith("Nuvero Application\nVersion: "));
    EXPECT_TRUE(ui::Find<QLabel>(&about, "lblMessage")->text().endsWith("\nIndonesia"));
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(WindowsTest, SaleScreenTakesTheWorkDateAndChecksTheLocale) {
    QImage skin(400, 300, QImage::Format_RGB32);
    skin.fill(Qt::darkBlue);
    gSkinBack = skin;
    gWorkDate = rt::DateTime::fromParts(2026, 12, 13);
    {
        frmPos pos;
        pos.show();
        EXPECT_EQ(gCurrentForm, &pos);
        EXPECT_EQ(pos.mNota.State(), frmPos::StateNew);
        // Runs the event loop for a moment: a close put off until after show() would happen here.
        // Under the fixture's locale the screen must stay.
        QTest::qWait(20);
        EXPECT_TRUE(pos.isVisible());
    }
    EXPECT_EQ(gCurrentForm, nullptr);  // gone with the window
    // Set before the second screen is made and kept until the test ends, so the locale check sees
    // it whenever it runs.
    testsupport::ScopedEnv lc("LC_ALL", "id_ID.UTF-8");
    frmPos pos;
    pos.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pos.isVisible(); }, testsupport::kStateWaitMs));  // closes itself
    EXPECT_FALSE(gQuit);                                                                        // the login comes back
}

TEST_F(WindowsTest, EscDoesNotLeaveTheSaleScreen) {
    QImage skin(400, 300, QImage::Format_RGB32);
    skin.fill(Qt::darkBlue);
    gSkinBack = skin;
    frmPos pos;
    pos.show();
    QTest::keyClick(&pos, Qt::Key_Escape);
    // Qt passes a key that a control ignores up to its parent, so Esc pressed on a button can
    // reach the screen by another path than Esc sent to the screen itself.
    QTest::keyClick(ui::Find<QPushButton>(&pos, "cmdButtons12"),
                    Qt::Key_Escape);  // from a control of the screen as well
    EXPECT_TRUE(pos.isVisible());
    EXPECT_EQ(pos.result(), 0);
    EXPECT_FALSE(gQuit);
}
