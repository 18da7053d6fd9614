/*
 * Shows one page of a preview document as a picture and lets the user page, zoom, print or save
 * it. The paging and zoom controls lead to GoToPage, GoToLastPage or SetZoom, which change page_
 * or zoom_ and have Refresh paint anew. Meanwhile a timer runs LayOutSlice until the document is
 * complete, and UpdatePaging brings the label, the buttons and the timer in line with what is
 * ready.
 */
#include "platform/ui/PreviewWindow.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/PageRenderer.h"

namespace ui {
namespace {

constexpr double kScreenDpi = 96.0;
// How long one slice of the background layout may run before the window
// takes its events again.
constexpr qint64 kSliceMs = 20;
const double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

QPushButton* ToolButton(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& caption,
                        const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    // Keeps Enter in the dialog from pressing a tool button.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const PreviewDocument> doc, QWidget* parent)
    : QDialog(parent), doc_(std::move(doc)) {
    setWindowTitle("Print Preview");
    setObjectName("frmPreview");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    cmdFirst = ToolButton(this, bar, "cmdFirst", "|<", "Halaman pertama (Home)");
    cmdPrev = ToolButton(this, bar, "cmdPrev", "<", "Halaman sebelumnya (PgUp)");
    lblPage = new QLabel(this);
    lblPage->setObjectName("lblPage");
    lblPage->setMinimumWidth(130);
    lblPage->setAlignment(Qt::AlignCenter);
    bar->addWidget(lblPage);
    cmdNext = ToolButton(this, bar, "cmdNext", ">", "Halaman berikutnya (PgDn)");
    cmdLast = ToolButton(this, bar, "cmdLast", ">|", "Halaman terakhir (End)");
    bar->addSpacing(16);
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName("cboZoom");
    // With the focus, the list would take Home, End and the page keys to change the zoom instead
    // of the page.
    cboZoom->setFocusPolicy(Qt::NoFocus);
    // The factor travels as item data and the caption is cut to a whole number. The present
    // factors are exact in binary; one such as 1.15 would read "114 %".
    for (double z : kZooms) cboZoom->addItem(QString::number(static_cast<int>(z * 100)) + " %", z);
    // Index 2 is the 100 % entry and matches the initial zoom_. It is set before the signal is
    // connected, so it paints nothing yet.
    cboZoom->setCurrentIndex(2);
    bar->addWidget(cboZoom);
    bar->addStretch(1);
    cmdPrint = ToolButton(this, bar, "cmdPrint", "&Cetak...", "Cetak ke printer (Ctrl+P)");
    cmdPdf = ToolButton(this, bar, "cmdPdf", "Simpan &PDF...", "Simpan sebagai file PDF");
    cmdClose = ToolButton(this, bar, "cmdClose", "&Tutup", "Tutup (Esc)");

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    picPage = new QLabel;
    picPage->setObjectName("picPage");
    scroll_->setWidget(picPage);
    layout->addWidget(scroll_, 1);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { GoToPage(0); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] {
        if (page_ > 0) GoToPage(page_ - 1);
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] { GoToPage(page_ + 1); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { GoToLastPage(); });
    connect(cboZoom, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetZoom(cboZoom->itemData(i).toDouble()); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintDocument(); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // The page at full size where the screen allows it.
    QSize size(static_cast<int>(8.5 * kScreenDpi) + 60, static_cast<int>(11 * kScreenDpi) + 80);
    // The wanted size is 876 by 1136; with 1920 by 1080 available it becomes 876 by 972.
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableSize() * 0.9);
    resize(size);
    Refresh();

    // An interval of 0 fires each time the pending events are done. The timer starts after
    // Refresh, so the first page is laid out and painted before the rest.
    layout_.setInterval(0);
    connect(&layout_, &QTimer::timeout, this, [this] { LayOutSlice(); });
    if (!doc_->Complete()) layout_.start();
}

void PreviewWindow::GoToPage(size_t index) {
    // An index past the end leaves page_ as it was, so callers may pass page_ + 1 without
    // checking.
    if (!doc_->LayOutTo(index)) return;
    page_ = index;
    Refresh();
}

void PreviewWindow::GoToLastPage() {
    const size_t n = doc_->PageCount();
    // With no pages GoToPage is skipped, so this call is what shows the empty state and stops the
    // timer.
    UpdatePaging();
    if (n) GoToPage(n - 1);
}

void PreviewWindow::LayOutSlice() {
    QElapsedTimer slice;
    slice.start();
    // The clock is read after a step, so each slice makes progress, and it can overrun the limit
    // by the length of one step.
    while (doc_->LayOutMore())
        if (slice.elapsed() >= kSliceMs) break;
    UpdatePaging();
}

void PreviewWindow::SetZoom(double zoom) {
    if (zoom <= 0) return;
    zoom_ = zoom;
    Refresh();
}

void PreviewWindow::UpdatePaging() {
    const bool complete = doc_->Complete();
    if (complete) layout_.stop();
    const size_t n = doc_->PagesReady();
    // Until the layout has reached the end, the count is not known yet.
    if (n == 0 && complete)
        lblPage->setText("Tidak ada halaman");
    else if (complete)
        lblPage->setText(QString("Halaman %1 dari %2").arg(page_ + 1).arg(n));
    else
        lblPage->setText(QString("Halaman %1 dari ...").arg(page_ + 1));
    // On page_ 2 with 3 pages ready, 3 < 3 fails, so Next stays enabled only while the layout is
    // still running and may bring a fourth.
    const bool more = page_ + 1 < n || !complete;
    cmdFirst->setEnabled(page_ > 0);
    cmdPrev->setEnabled(page_ > 0);
    cmdNext->setEnabled(more);
    cmdLast->setEnabled(more);
    cmdPrint->setEnabled(n > 0 || !complete);
    cmdPdf->setEnabled(n > 0 || !complete);
}

void PreviewWindow::Refresh() {
    // Comes before UpdatePaging so that the label and buttons already count the page about to be
    // painted.
    doc_->LayOutTo(page_);
    UpdatePaging();
    if (doc_->PagesReady() == 0) {
        picPage->clear();
        return;
    }
    const double ratio = devicePixelRatioF();
    // Rendered in the screen's physical pixels to stay sharp: a letter page at zoom 1.5 and ratio
    // 2 is 8.5 * 96 * 1.5 * 2 = 2448 pixels wide and is shown 1224 wide.
    QImage image = RenderPage(*doc_, page_, kScreenDpi * zoom_ * ratio);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    picPage->setPixmap(pixmap);
    // The scroll area does not resize its widget here, so the label must be given its size. The
    // pixmap's size is in physical pixels, hence the division.
    picPage->resize(pixmap.size() / ratio);
}

bool PreviewWindow::SavePdf(const QString& path) {
    QString file = path;
    if (file.isEmpty()) {
        file = QFileDialog::getSaveFileName(this, "Simpan sebagai PDF", "laporan.pdf", "PDF (*.pdf)");
        if (file.isEmpty()) return false;
        // Only a name chosen in the dialog gets the ending; a path passed in is used as it is.
        if (!file.endsWith(".pdf", Qt::CaseInsensitive)) file += ".pdf";
    }
    const bool written = WritePdf(*doc_, file);  // every page: the rest is laid out first
    UpdatePaging();
    return written;
}

void PreviewWindow::PrintDocument() {
    // Completes the layout before the dialog opens, and an empty document never asks for a
    // printer.
    if (doc_->PageCount() == 0) return;
    UpdatePaging();
    QPrinter printer(QPrinter::HighResolution);
    // Text positions count from the corner of the paper, so the origin must lie there and not
    // inside the printer's margins.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Cetak Laporan");
    if (dialog.exec() != QDialog::Accepted) return;
    ui::PaintDocument(printer, *doc_);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown: GoToPage(page_ + 1); return;
    case Qt::Key_PageUp:
        if (page_ > 0) GoToPage(page_ - 1);
        return;
    case Qt::Key_Home: GoToPage(0); return;
    case Qt::Key_End: GoToLastPage(); return;
    case Qt::Key_Plus:
        // Moving the list is enough: its change signal calls SetZoom, which keeps list and page in
        // step. At either end of the list the key does nothing.
        if (cboZoom->currentIndex() + 1 < cboZoom->count()) cboZoom->setCurrentIndex(cboZoom->currentIndex() + 1);
        return;
    case Qt::Key_Minus:
        if (cboZoom->currentIndex() > 0) cboZoom->setCurrentIndex(cboZoom->currentIndex() - 1);
        return;
    case Qt::Key_P:
        if (event->modifiers() & Qt::ControlModifier) {
            PrintDocument();
            return;
        }
        break;
    default: break;
    }
    // Keys not handled above, a plain P among them, go to the dialog, which closes on Esc.
    QDialog::keyPressEvent(event);
}

}  // namespace ui
