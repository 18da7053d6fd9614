/*
 * Collects text lines in one shared document and paints them when it is ended. The font is copied
 * into each line as it is added, so a font change reaches only later lines, while the printer is
 * read at the end and holds for the whole document. Both carry over to the next document.
 */
#include "pos/till/WinPrinter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "pos/shell/startup/modError.h"

namespace WinPrinter {
namespace {

Document current;
std::string fontName = "Courier New";
int fontSize = 10;
std::function<void(const Document&)> sink;

void Print(const Document& doc) {
    QPrinter printer;
    if (!doc.printerName.empty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(doc.printerName));
        // A name the system does not know leaves the default printer selected.
        if (!info.isNull()) printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    // EndDoc has already emptied the pending document, so after a failure the lines must be given
    // again to be printed.
    if (!printer.isValid() || !painter.begin(&printer)) {
        modError::LogError(482, "Printer tidak dapat dipakai: " + doc.printerName, "EndDoc", "TOLVANE");
        return;
    }
    int y = 0;
    for (const Line& line : doc.lines) {
        QFont font(QString::fromStdString(line.fontName));
        font.setPointSize(line.fontSize > 0 ? line.fontSize : 10);
        painter.setFont(font);
        const int h = painter.fontMetrics().height();
        // drawText takes the baseline, hence the ascent: with height 15 and ascent 12 the first
        // baselines fall at 12 and 27.
        painter.drawText(0, y + painter.fontMetrics().ascent(), QString::fromStdString(line.text));
        y += h;
    }
    painter.end();
}

}  // namespace

void SetPrinter(const std::string& printerName) { current.printerName = printerName; }
void SetFont(const std::string& name, int size) {
    fontName = name;
    fontSize = size;
}
void SetFontSize(int size) { fontSize = size; }
void PrintLine(const std::string& text) { current.lines.push_back({text, fontName, fontSize}); }

void EndDoc() {
    Document doc = std::move(current);
    current = Document{};
    current.printerName = doc.printerName;  // the printer chosen stays in force
    if (doc.lines.empty()) return;
    if (sink) sink(doc);
    else Print(doc);
}

void SetSink(std::function<void(const Document&)> s) { sink = std::move(s); }

}  // namespace WinPrinter
