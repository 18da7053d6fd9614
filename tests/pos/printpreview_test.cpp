// The print-preview component: the page model the reports draw on, the
// painting of a page, the PDF file and the preview window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QtTest>

#include "platform/runtime/Error.h"
#include "platform/ui/PageRenderer.h"
#include "platform/ui/PreviewRecorder.h"
#include "platform/ui/PreviewWindow.h"
#include "tests/support/StateWait.h"
#include "tests/support/TempDir.h"

namespace {

std::shared_ptr<ui::PreviewDocument> ThreePages() {
    ui::PrintPreview p;
    for (int i = 1; i <= 3; ++i) {
        p.Printer().NewPage();
        auto& page = p.Printer().CurrentPage();
        page.Font("Courier New", 8.5f, true);
        page.TextBox("Page " + std::to_string(i), 0.5f, 0.5f, 2, 0.158f);
        page.Font("Courier New", 8.5f, false);
        page.TextBox("12,345", 1, 1, 1, 0.158f, 0, true, ui::TextAlign::Right);
    }
    return p.Document();
}

// A document of `pages` pages laid out on demand, one page per step of its
// source; steps counts the steps taken.
std::shared_ptr<ui::PreviewDocument> PagesOnDemand(int pages, std::shared_ptr<int> steps) {
    auto p = std::make_shared<ui::PrintPreview>();
    auto page = [p](int i) {
        p->Printer().NewPage();
        p->Printer().CurrentPage().TextBox("Page " + std::to_string(i), 0.5f, 0.5f, 2, 0.158f);
    };
    page(1);
    std::shared_ptr<ui::PreviewDocument> doc = p->Document();
    auto next = std::make_shared<int>(2);
    doc->LayOutOnDemand([p, page, pages, steps, next] {
        ++*steps;
        if (*next > pages) return false;
        page((*next)++);
        return true;
    });
    return doc;
}

int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// The darkest column of pixels' x in a band of the image, or -1.
int RightmostInk(const QImage& img, int top, int bottom) {
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = top; y < bottom; ++y)
            if (qGray(img.pixel(x, y)) < 128) return x;
    return -1;
}

TEST(PrintPreview, PagesHoldTheirTextsFontsAndSize) {
    ui::PrintPreview p;
    EXPECT_THROW(p.Printer().CurrentPage(), rt::Error);
    p.Printer().setPageWidth(8.5f);
    p.Printer().setPageHeight(11);
    p.Printer().Font("Courier New", 8.5f);
    p.Printer().NewPage();
    auto& page = p.Printer().CurrentPage();
    page.Font("Courier New", 8.5f, true);
    page.TextBox("JUDUL", 0.5f, 0.5f, 0.375f, 0.158f, 0xFF0000, true, ui::TextAlign::Centre);
    page.Font("Courier New", 8.5f, false);
    page.TextBox("isi", 0.5f, 0.658f, 0.225f, 0.158f);
    ASSERT_EQ(p.Document()->PageCount(), 1u);
    const auto& t = page.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(page.FontOf(t[0]).bold);
    EXPECT_FALSE(page.FontOf(t[1]).bold);
    EXPECT_EQ(t[0].colour, 0xFF0000u);
    EXPECT_EQ(t[0].align, ui::TextAlign::Centre);
    EXPECT_EQ(p.Document()->Fonts().size(), 2u);  // the same font is kept once
    EXPECT_FLOAT_EQ(page.Width(), 8.5f);

    p.StartDoc();
    EXPECT_EQ(p.Document()->PageCount(), 0u);
}

TEST(PrintPreview, ShowGoesToThePort) {
    ui::PreviewRecorder::Guard rec(ui::PreviewRecorder::Make());
    ui::PrintPreview p;
    p.Printer().NewPage();
    p.Show();
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_EQ(rec->Last().PageCount(), 1u);
}

TEST(PageRenderer, DrawsRightAlignedTextInsideItsBox) {
    auto doc = ThreePages();
    const QImage img = ui::RenderPage(*doc, 0, 100);
    EXPECT_EQ(img.width(), 850);
    EXPECT_EQ(img.height(), 1100);
    // "12,345" in the box from 1 to 2 inches, right-aligned: its ink ends just before x = 200.
    const int right = RightmostInk(img, 100, 116);
    EXPECT_GT(right, 185);
    EXPECT_LE(right, 200);
    // The bold title at the top-left.
    EXPECT_GT(RightmostInk(img, 50, 66), 50);
}

TEST(PageRenderer, WritesEveryPageToPdf) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("report.pdf"));
    ASSERT_TRUE(ui::WritePdf(*ThreePages(), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PdfPages(path), 3);
}

TEST(PreviewWindow, PagesAndZooms) {
    ui::PreviewWindow w(ThreePages());
    EXPECT_EQ(w.lblPage->text(), "Halaman 1 dari 3");
    EXPECT_FALSE(w.cmdPrev->isEnabled());
    const int width100 = w.picPage->pixmap().width();
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(w.CurrentPage(), 1u);
    w.cmdLast->click();
    EXPECT_EQ(w.lblPage->text(), "Halaman 3 dari 3");
    EXPECT_FALSE(w.cmdNext->isEnabled());
    QTest::keyClick(&w, Qt::Key_PageDown);  // stays on the last page
    EXPECT_EQ(w.CurrentPage(), 2u);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.CurrentPage(), 0u);
    w.cboZoom->setCurrentIndex(5);  // 200 %
    EXPECT_DOUBLE_EQ(w.Zoom(), 2.0);
    EXPECT_NEAR(w.picPage->pixmap().width(), 2 * width100, 2);
}

TEST(PreviewWindow, SavesPdfWhereAsked) {
    testsupport::TempDir dir;
    ui::PreviewWindow w(ThreePages());
    const QString path = QString::fromStdString(dir.file("laporan.pdf"));
    EXPECT_TRUE(w.SavePdf(path));
    EXPECT_TRUE(QFile::exists(path));
    // A report holds sales: owner-only, as every file the till writes; a
    // file saved over keeps the mode it was given (a group's, say).
    struct stat st {};
    ASSERT_EQ(::stat(path.toStdString().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::chmod(path.toStdString().c_str(), 0640), 0);
    EXPECT_TRUE(w.SavePdf(path));
    ASSERT_EQ(::stat(path.toStdString().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(PdfPages(path), 3);
    // A file that cannot be written is told, never reported as saved.
    EXPECT_FALSE(w.SavePdf(QString::fromStdString(dir.file("missing/laporan.pdf"))));
}

// A document laid out on demand: the window shows its first page with only
// that laid out, the count once the layout has reached the end; the pages
// paged to, the last page, the PDF and the count are those of the whole.
TEST(PreviewWindow, ShowsTheFirstPageBeforeTheRestIsLaidOut) {
    auto steps = std::make_shared<int>(0);
    {
        ui::PreviewWindow w(PagesOnDemand(5, steps));
        EXPECT_EQ(*steps, 1);  // page 1 is ready once page 2 is begun
        EXPECT_FALSE(w.Document().Complete());
        EXPECT_EQ(w.lblPage->text(), "Halaman 1 dari ...");
        EXPECT_TRUE(w.cmdNext->isEnabled());
        EXPECT_TRUE(w.cmdLast->isEnabled());
        QTest::keyClick(&w, Qt::Key_PageDown);
        EXPECT_EQ(w.CurrentPage(), 1u);
        EXPECT_EQ(*steps, 2);
        QTest::keyClick(&w, Qt::Key_End);
        EXPECT_TRUE(w.Document().Complete());
        EXPECT_EQ(w.lblPage->text(), "Halaman 5 dari 5");
        EXPECT_EQ(w.Document().Page(4).Texts().at(0).text, "Page 5");
    }
    // Saved or printed before the layout has ended: every page.
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("laporan.pdf"));
    ui::PreviewWindow w(PagesOnDemand(5, steps));
    EXPECT_TRUE(w.SavePdf(path));
    EXPECT_EQ(PdfPages(path), 5);
    EXPECT_EQ(w.lblPage->text(), "Halaman 1 dari 5");
    EXPECT_EQ(PagesOnDemand(7, steps)->PageCount(), 7u);
}

// Left alone, the window lays out the rest between its events and then shows the count.
TEST(PreviewWindow, LaysOutTheRestInTheBackground) {
    auto steps = std::make_shared<int>(0);
    ui::PreviewWindow w(PagesOnDemand(40, steps));
    w.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Document().Complete(); }, testsupport::kStateWaitMs));
    EXPECT_EQ(w.lblPage->text(), "Halaman 1 dari 40");
    EXPECT_EQ(w.CurrentPage(), 0u);
}

}  // namespace
