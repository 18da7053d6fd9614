#include "platform/ui/PageRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/win/OwnerOnly.h"

namespace ui {
namespace {

QColor ColourOf(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The reports lay their texts out in character cells of 0.075 inch at 8.5
// points (the pitch a fixed-pitch face is taken to have); a fixed-pitch face
// is spaced to that pitch, so that padded heads, right-aligned amounts and
// rulers line up on the printed page whatever face the machine has.
constexpr double kCellPerPoint = 0.075 / 8.5;  // inches of one cell per point of size

QFont QtFont(const PageFont& f, const QPaintDevice* device, double dpi) {
    QFont font(QString::fromStdString(f.name));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setPointSizeF(f.size > 0 ? f.size : 8.5);
    font.setBold(f.bold);
    QFontMetricsF metrics(font, device);
    const double natural = metrics.horizontalAdvance(QLatin1Char('0'));
    if (natural > 0 && natural == metrics.horizontalAdvance(QLatin1Char('W'))) {
        const double cell = font.pointSizeF() * kCellPerPoint * dpi;
        // Qt takes absolute letter spacing in pixels on a screen or an image
        // but in points on a paged device (PDF, printer): given there in
        // pixels, a PDF's letters spread and its columns ran into each other.
        const double unit = dynamic_cast<const QPagedPaintDevice*>(device) ? 72.0 / dpi : 1.0;
        font.setLetterSpacing(QFont::AbsoluteSpacing, (cell - natural) * unit);
    }
    return font;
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
    std::unique_ptr<QFontMetricsF> metrics;
    for (const PageText& t : page.Texts()) {
        if (t.font != lastFont) {
            const QFont font = QtFont(doc.Fonts().at(t.font), painter.device(), dpi);
            painter.setFont(font);
            metrics = std::make_unique<QFontMetricsF>(font, painter.device());
            lastFont = t.font;
        }
        if (t.colour != lastColour) {
            painter.setPen(ColourOf(t.colour));
            lastColour = t.colour;
        }
        // Placed by hand: a right-aligned cell keeps its trailing blank, and a
        // text longer than its box runs on past it rather than being cut.
        const QString text = QString::fromStdString(t.text);
        const double width = metrics->horizontalAdvance(text);
        double x = t.left * dpi;
        if (t.align == TextAlign::Right)
            x += t.width * dpi - width;
        else if (t.align == TextAlign::Centre)
            x += (t.width * dpi - width) / 2;
        painter.drawText(QPointF(x, t.top * dpi + metrics->ascent()), text);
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
    // A report holds sales: the file is owner-only when new, as every file
    // of the till (Qt would make it readable by every account), keeps the
    // mode of the one it replaces, and appears whole or not at all.
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string part = target + ".part";
    if (!win::MakePartFile(part, target)) return false;
    {
        QPdfWriter writer(QFile::decodeName(part.c_str()));
        writer.setResolution(300);
        writer.setCreator("nuvero");
        PaintDocument(writer, doc);
    }
    const bool written =
        QFileInfo(QFile::decodeName(part.c_str())).size() > 0 && std::rename(part.c_str(), target.c_str()) == 0;
    if (!written) std::remove(part.c_str());
    return written;
}

}  // namespace ui
