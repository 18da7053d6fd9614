#pragma once
// Paints pages of the page model: on screen (an image at a zoom), on a
// system printer and into a PDF file. One painting routine serves all three,
// so the printed page is the page the preview shows.
#include <QImage>
#include <QString>

#include "platform/ui/PreviewDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace ui {

// Paints one page on a painter whose device has dotsPerInch (its logical dpi:
// font sizes in points follow it). The page's top-left corner is at (0, 0).
void PaintPage(QPainter& painter, const PreviewDocument& doc, const PreviewPage& page, double dotsPerInch);
// The page as a white image at dotsPerInch.
QImage RenderPage(const PreviewDocument& doc, size_t index, double dotsPerInch);
// Every page, one after the other, on a printer or a PDF writer set up by the caller.
void PaintDocument(QPagedPaintDevice& device, const PreviewDocument& doc);
// Writes the document as a PDF file of letter pages; false when the file cannot be written.
bool WritePdf(const PreviewDocument& doc, const QString& path);

}  // namespace ui
