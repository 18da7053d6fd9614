// Skinned windows: the outline of the skin picture, the title-label drag and
// the program's own skin pictures.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "platform/runtime/Error.h"
#include "platform/ui/ShapedRegion.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/shell/common/c_Skin.h"
#include "pos/shell/common/modTransparant.h"
#include "tests/pos/ShellFixture.h"

namespace {

// Checks how a skin picture becomes a window's outline and how a skinned window is dragged.
// RegionFromImage takes the top-left pixel's colour as the frame and keeps the pixels of other
// colours; ApplySkin and c_Skin's Attach then use that outline as the window mask. Filled paints
// plain pictures in memory, so the expected regions can be worked out by hand, while the program's
// own pictures are tested only at a few points.
QImage Filled(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

TEST(RegionFromImage, FrameColourAtTopLeftIsCutAway) {
    QImage img = Filled(10, 6, Qt::magenta);
    // The unnamed painter is destroyed at the end of this statement, so painting is over before
    // the picture is read.
    QPainter(&img).fillRect(QRect(2, 1, 3, 4), Qt::blue);
    const QRegion r = ui::RegionFromImage(img);
    EXPECT_EQ(r, QRegion(2, 1, 3, 4));
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
}

TEST(RegionFromImage, RunsReachingTheRightEdgeKeepTheirWidth) {
    QImage img = Filled(8, 3, Qt::white);
    QPainter p(&img);
    p.fillRect(QRect(3, 0, 5, 1), Qt::red);    // row 0: x 3..7
    p.fillRect(QRect(1, 2, 2, 1), Qt::red);    // row 2: x 1..2
    p.fillRect(QRect(5, 2, 3, 1), Qt::green);  // row 2: x 5..7, another colour is opaque too
    // A named painter stays active on the picture until it is ended, which has to come before the
    // outline is read.
    p.end();
    // Row 1 is all white and adds nothing; in row 2 the white gap at x 3..4 keeps the two runs
    // apart.
    const QRegion expected = QRegion(3, 0, 5, 1) + QRegion(1, 2, 2, 1) + QRegion(5, 2, 3, 1);
    EXPECT_EQ(ui::RegionFromImage(img), expected);
}

TEST(RegionFromImage, OneColourGivesNoOutline) { EXPECT_TRUE(ui::RegionFromImage(Filled(5, 5, Qt::gray)).isEmpty()); }

class SkinTest : public ShellFixture {};

TEST_F(SkinTest, ProgramSkinsAreCutToTheirPanels) {
    InstallSkins();
    for (const char* f : {"back.gif", "back2.gif", "back4.gif"}) {
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString(dir_.file(f)))) << f;
        const QRegion r = ui::RegionFromImage(img);
        EXPECT_FALSE(r.contains(QPoint(0, 0))) << f;
        EXPECT_TRUE(r.contains(QPoint(img.width() / 2, img.height() / 2))) << f;
        // With the corner cut away, this shows that the top row is not frame colour all the way
        // across.
        EXPECT_TRUE(r.contains(QPoint(img.width() / 2, 0))) << f;  // the frame's top edge
    }
    QImage logo;
    EXPECT_TRUE(logo.load(QString::fromStdString(dir_.file("logo.bmp"))));
    QImage back3;
    EXPECT_TRUE(back3.load(QString::fromStdString(dir_.file("back3.gif"))));
}

TEST_F(SkinTest, ApplySkinSizesAndShapesTheWindow) {
    QImage skin = Filled(60, 40, Qt::magenta);
    QPainter(&skin).fillRect(QRect(5, 0, 50, 40), Qt::darkBlue);
    ui::SkinnedDialog dlg;
    dlg.ApplySkin(skin);
    EXPECT_EQ(dlg.size(), QSize(60, 40));
    // Columns 0..4 and 55..59 stay magenta and are cut, leaving x 5..54 over the full height.
    EXPECT_EQ(dlg.mask(), QRegion(5, 0, 50, 40));
    EXPECT_EQ(modTransparant::RegionFromPicture(dlg.picMainSkin), QRegion(5, 0, 50, 40));

    dlg.ApplySkin(Filled(30, 20, Qt::gray));  // one colour: the full rectangle
    // Qt returns an empty region for a widget without a mask, so this means the first skin's mask
    // was removed, not that nothing is visible.
    EXPECT_TRUE(dlg.mask().isEmpty());
}

TEST_F(SkinTest, TitleLabelDragsWithAnyButton) {
    ui::SkinnedDialog dlg;
    dlg.ApplySkin(Filled(100, 60, Qt::blue));
    dlg.move(100, 100);
    dlg.show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint start = dlg.pos();
        QTest::mousePress(dlg.bar, button, Qt::NoModifier, QPoint(10, 5));
        // A move event has no button of its own; the held one goes in the buttons argument. From
        // the press at (10, 5) to (30, 15) the window must shift by (20, 10).
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 15), dlg.bar->mapToGlobal(QPointF(30, 15)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(dlg.bar, &move);
        QTest::mouseRelease(dlg.bar, button, Qt::NoModifier, QPoint(30, 15));
        EXPECT_EQ(dlg.pos(), start + QPoint(20, 10));
        EXPECT_FALSE(dlg.Dragging());
    }
    // Without a press, a move does nothing.
    const QPoint still = dlg.pos();
    dlg.bar_MouseMove(50, 50);
    EXPECT_EQ(dlg.pos(), still);
}

TEST_F(SkinTest, CSkinAttachNeedsPicMainSkin) {
    QWidget plain;
    c_Skin skin;
    EXPECT_THROW(skin.Attach(&plain, 0), rt::Error);

    gSkinBack2 = Filled(80, 50, Qt::magenta);
    QPainter(&gSkinBack2).fillRect(QRect(0, 10, 80, 40), Qt::yellow);
    QWidget form;
    auto* box = new QLabel(&form);
    box->setObjectName("picMainSkin");
    // Attach takes the size and mask from gSkinBack2, so that picture is set first. The same
    // c_Skin is used again after its failed Attach.
    skin.Attach(&form, 0);
    EXPECT_EQ(form.size(), QSize(80, 50));
    EXPECT_EQ(form.mask(), QRegion(0, 10, 80, 40));

    form.move(10, 10);
    skin.MouseMove(1, 0, 50, 50);  // no button down yet: nothing moves
    skin.MouseDown(2, 0, 5, 5);
    skin.MouseMove(2, 0, 8, 9);
    skin.MouseUp(2, 0, 8, 9);
    skin.MouseMove(2, 0, 40, 40);
    // Only the move between press and release counts: (8, 9) less (5, 5) is (3, 4), added to (10,
    // 10).
    EXPECT_EQ(form.pos(), QPoint(13, 14));
}
