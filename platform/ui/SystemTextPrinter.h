#pragma once
// Text on a system printer (CUPS through QPrinter), the way the till prints a
// receipt when no text-mode printer is set up: a printer chosen by name, a
// font by name and size, and lines printed one under the other from the top
// left corner of the page. The document starts with its first line and goes
// to the printer at EndDoc. A printer that cannot be reached makes EndDoc
// answer false with the reason in LastError().
//
// The lines of the current (or last ended) document are kept with their font
// and page, so that what was printed can be read back.
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace ui {

class SystemTextPrinter {
public:
    struct Line {
        QString text;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        int page = 1;
    };

    // The default system printer, "Courier New" 10.
    SystemTextPrinter();
    ~SystemTextPrinter();  // an unfinished document is ended (sent)

    static QStringList PrinterNames();
    // The printer whose name equals `name` (any letter case) becomes the
    // current one; false, and the current one stays, when there is none.
    bool SelectPrinter(const QString& name);
    QString PrinterName() const;
    // Prints into a PDF file instead of a printer (a machine without one, tests).
    void SetOutputFile(const QString& pdfPath);

    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetStrikethrough(bool on);
    const QFont& Font() const { return font_; }

    // The print position back to the top left corner of the page.
    void MoveToTop();
    // Prints the line at the print position and moves down one line; a line
    // that does not fit on the page starts a new one.
    void PrintLine(const QString& text);
    void NewPage();
    // Ends the document, which sends it to the printer. True when nothing was
    // printed. The next line starts a new document.
    bool EndDoc();

    const std::vector<Line>& Lines() const { return lines_; }
    const QString& LastError() const { return error_; }

private:
    bool Begin();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double y_ = 0;
    int page_ = 1;
    bool failed_ = false;
    std::vector<Line> lines_;
    QString error_;
};

}  // namespace ui
