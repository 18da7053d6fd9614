#include "platform/ui/PageRenderer.h"

#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

namespace ui {
namespace {

QColor ColourOf(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont QtFont(const PageFont& f) {
    QFont font(QString::fromStdString(f.name));
    // "Courier New" is not on every machine: any fixed-pitch face has its cells.
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setPointSizeF(f.size > 0 ? f.size : 8.5);
    font.setBold(f.bold);
    return font;
}

Qt::Alignment AlignmentOf(TextAlign a) {
    switch (a) {
        case TextAlign::Right: return Qt::AlignRight;
        case TextAlign::Centre: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QPageSize PageSizeOf(const PreviewPage& page) {
    return QPageSize(QSizeF(page.Width(), page.Height()), QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

}  // namespace

void PaintPage(QPainter& painter, const PreviewDocument& doc, const PreviewPage& page, double dpi) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    int lastFont = -1;
    uint32_t lastColour = 0xFFFFFFFF;
    QTextOption option;
    // Cells end with a blank before the next column: a right-aligned cell keeps it.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::NoWrap);
    for (const PageText& t : page.Texts()) {
        if (t.font != lastFont) {
            painter.setFont(QtFont(doc.Fonts().at(t.font)));
            lastFont = t.font;
        }
        if (t.colour != lastColour) {
            painter.setPen(ColourOf(t.colour));
            lastColour = t.colour;
        }
        option.setAlignment(AlignmentOf(t.align) | Qt::AlignTop);
        // A text longer than its box runs on past it, as the writer leaves it.
        const QRectF box(t.left * dpi, t.top * dpi, t.width * dpi, t.height * dpi);
        painter.drawText(box, QString::fromStdString(t.text), option);
    }
    painter.restore();
}

QImage RenderPage(const PreviewDocument& doc, size_t index, double dpi) {
    const PreviewPage& page = doc.Page(index);
    QImage image(static_cast<int>(page.Width() * dpi + 0.5), static_cast<int>(page.Height() * dpi + 0.5),
                 QImage::Format_RGB32);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, doc, page, image.logicalDpiY());
    return image;
}

void PaintDocument(QPagedPaintDevice& device, const PreviewDocument& doc) {
    if (doc.PageCount() == 0) return;
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    device.setPageSize(PageSizeOf(doc.Page(0)));
    QPainter painter(&device);
    for (size_t i = 0; i < doc.PageCount(); ++i) {
        if (i > 0) {
            device.setPageSize(PageSizeOf(doc.Page(i)));
            device.newPage();
        }
        PaintPage(painter, doc, doc.Page(i), device.logicalDpiY());
    }
}

bool WritePdf(const PreviewDocument& doc, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setCreator("nuvero");
    PaintDocument(writer, doc);
    return QFile::exists(path);
}

}  // namespace ui
