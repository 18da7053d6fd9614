/*
 * Prints text lines through a QPainter on a QPrinter and keeps a record of each line. The painter
 * exists only while a document is open: the first PrintLine creates it through Begin, and EndDoc
 * ends and drops it. A failed start is remembered until EndDoc, so the lines in between are
 * recorded but not drawn, and the printer is not tried again for each of them.
 */
#include "platform/ui/SystemTextPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

SystemTextPrinter::SystemTextPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    font_.setFamily("Courier New");
    font_.setPointSizeF(10);
}

// Ends the painter while the printer it draws on still exists.
SystemTextPrinter::~SystemTextPrinter() { EndDoc(); }

QStringList SystemTextPrinter::PrinterNames() { return QPrinterInfo::availablePrinterNames(); }

bool SystemTextPrinter::SelectPrinter(const QString& name) {
    for (const QString& p : PrinterNames()) {
        if (p.compare(name, Qt::CaseInsensitive) == 0) {
            // Switches back from PDF output in case SetOutputFile was used before.
            printer_->setOutputFormat(QPrinter::NativeFormat);
            printer_->setPrinterName(p);
            return true;
        }
    }
    return false;
}

QString SystemTextPrinter::PrinterName() const {
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
}

void SystemTextPrinter::SetOutputFile(const QString& pdfPath) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
}

void SystemTextPrinter::SetFontName(const QString& name) { font_.setFamily(name); }
void SystemTextPrinter::SetFontSize(double points) {
    if (points > 0) font_.setPointSizeF(points);
}
void SystemTextPrinter::SetBold(bool on) { font_.setBold(on); }
void SystemTextPrinter::SetItalic(bool on) { font_.setItalic(on); }
void SystemTextPrinter::SetUnderline(bool on) { font_.setUnderline(on); }
void SystemTextPrinter::SetStrikethrough(bool on) { font_.setStrikeOut(on); }

// Stays on the same page, so the next lines are drawn over what is already at its top.
void SystemTextPrinter::MoveToTop() { y_ = 0; }

bool SystemTextPrinter::Begin() {
    if (painter_) return true;
    if (failed_) return false;
    // Cleared at the start of a document rather than in EndDoc, so that Lines() can still be read
    // after the end.
    lines_.clear();
    page_ = 1;
    y_ = 0;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        failed_ = true;
        error_ = "Printer " + PrinterName() + " tidak bisa dipakai untuk mencetak";
        return false;
    }
    return true;
}

void SystemTextPrinter::PrintLine(const QString& text) {
    const bool drawing = Begin();
    if (drawing) {
        painter_->setFont(font_);
        // Measured for the printer, so the heights are in the same device pixels as the page
        // height and y_.
        const QFontMetricsF metrics(font_, printer_.get());
        const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
        if (y_ > 0 && y_ + metrics.height() > pageHeight) NewPage();
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter_->drawText(QPointF(0, y_ + metrics.ascent()), text);
        y_ += metrics.height();
    }
    lines_.push_back({text, font_.family(), font_.pointSizeF(), font_.bold(), page_});
}

void SystemTextPrinter::NewPage() {
    // Without an open document this does nothing; the first line starts on page 1 anyway.
    if (!painter_) return;
    printer_->newPage();
    ++page_;
    y_ = 0;
}

bool SystemTextPrinter::EndDoc() {
    // A failed start is reported once and then forgotten, so the next line tries the printer
    // again.
    const bool failed = failed_;
    failed_ = false;
    y_ = 0;
    if (!painter_) return !failed;
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok) error_ = "Printer " + PrinterName() + " gagal mencetak";
    return ok;
}

}  // namespace ui
