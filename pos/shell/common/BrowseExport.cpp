/*
 * Turns the records behind a browse window into a Sheet, rows of cells of which the first holds
 * the field names, and puts it out as printed pages, HTML or an xlsx workbook. MakeSheet is the
 * common first step and decides for each cell whether it counts as text. Print draws the pages and
 * then writes the same sheet as HTML; ToSpreadsheet writes a workbook to a temporary file and
 * opens it. Only the workbook looks at the text mark, since the other two show the value's text
 * either way.
 */
#include "pos/shell/common/BrowseExport.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryFile>

#include "platform/office/XlsxWriter.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/RecordsetModel.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/common/modAPI.h"

namespace BrowseExport {

namespace {

bool IsTextField(ado::DataTypeEnum t) {
    return t == ado::adVarWChar || t == ado::adVarChar || t == ado::adWChar || t == ado::adChar ||
           t == ado::adLongVarWChar || t == ado::adLongVarChar || t == ado::adBSTR;
}

// Goes through the text once, so the ampersand of a replacement just written is not replaced
// again.
std::string Escaped(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '&': r += "&amp;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

}  // namespace

Sheet MakeSheet(const RecordsetModel& model) {
    Sheet sheet;
    const ado::RecordsetPtr& rs = model.Recordset();
    if (!rs) return sheet;
    const long columns = rs->FieldCount();
    std::vector<Cell> head;
    std::vector<bool> textField;
    for (long c = 0; c < columns; ++c) {
        head.push_back({rt::Variant(rs->Fields(c).Name()), true});
        textField.push_back(IsTextField(rs->Fields(c).Type()));
    }
    sheet.push_back(std::move(head));
    for (long r = 0; r < model.RecordCount(); ++r) {
        model.GoTo(static_cast<int>(r));
        std::vector<Cell> row;
        row.reserve(static_cast<size_t>(columns));
        for (long c = 0; c < columns; ++c) {
            const rt::Variant v = rs->Fields(c).Value();
            // Digits in a text field stay text when their value is above zero, so a code such as
            // "0812" keeps its leading zero. A "0" there is not marked and reaches the workbook as
            // a number, while "ABC" is marked by the second test below.
            const bool keepText =
                textField[static_cast<size_t>(c)] && !v.isNull() && rt::IsNumeric(v) && rt::Val(rt::CStr(v)) > 0;
            row.push_back({v, keepText || (textField[static_cast<size_t>(c)] && !rt::IsNumeric(v))});
        }
        sheet.push_back(std::move(row));
    }
    return sheet;
}

std::string Html(const std::string& caption, const Sheet& sheet) {
    std::string html = "<html>\n<head><meta charset=\"utf-8\"><title>" + Escaped(caption) +
                       "</title></head>\n<body>\n<h3><i>" + Escaped(caption) + "</i></h3>\n<table border=\"1\">\n";
    for (size_t r = 0; r < sheet.size(); ++r) {
        const char* cell = r == 0 ? "th" : "td";
        html += "<tr>";
        for (const Cell& c : sheet[r])
            html += std::string("<") + cell + ">" + Escaped(rt::TextOf(c.value)) + "</" + cell + ">";
        html += "</tr>\n";
    }
    return html + "</table>\n</body>\n</html>\n";
}

void Print(frmTDBrowseChild& window, QPrinter& printer) {
    const RecordsetModel& model = *window.Model();
    const Sheet sheet = MakeSheet(model);
    const std::string caption = window.windowTitle().toStdString();
    QPainter p;
    if (!p.begin(&printer)) rt::Raise(kPrinterUnusable, "Printer tidak dapat dipakai.");
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont body("Courier New", 9);
    QFont head = body;
    head.setItalic(true);
    head.setPointSize(11);
    p.setFont(body);
    // Measured against the printer, so heights are in the units of the page; a font height of 80
    // gives lines of 100.
    const QFontMetrics fm(body, &printer);
    const int line = fm.height() + fm.height() / 4;
    // The columns as wide, relative to each other, as they stand in the grid.
    const QHeaderView* h = window.TDBGrid1->grid->horizontalHeader();
    std::vector<int> x;
    int total = 0;
    for (int c = 0; c < h->count(); ++c) total += h->isSectionHidden(c) ? 0 : h->sectionSize(c);
    int at = 0;
    // Grid widths of 100, 50 (hidden) and 100 on a page 1000 wide make a total of 200 and left
    // edges of 0, 500 and 500: the hidden column takes no room. Multiplying before dividing keeps
    // the integer result from dropping to 0.
    for (int c = 0; c < h->count(); ++c) {
        x.push_back(total > 0 ? at * page.width() / total : 0);
        at += h->isSectionHidden(c) ? 0 : h->sectionSize(c);
    }
    // The right edge of the last column, so that column c runs from x[c] to x[c + 1].
    x.push_back(page.width());
    const int top = QFontMetrics(head, &printer).height() * 2;
    // Two lines stay free for the page number: with a height of 1000 and lines of 20, rows end at
    // 960 and the number stands from 970 to 990.
    const int bottom = page.height() - line * 2;
    int pageNo = 1;
    auto decorate = [&] {
        p.setFont(head);
        p.drawText(QRect(0, 0, page.width(), top), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(caption));
        p.setFont(body);
        p.drawText(QRect(0, bottom + line / 2, page.width(), line), Qt::AlignHCenter, QString("Page: %1").arg(pageNo));
    };
    auto drawRow = [&](const std::vector<Cell>& row, int y) {
        for (size_t c = 0; c < row.size() && c + 1 < x.size(); ++c) {
            if (h->isSectionHidden(static_cast<int>(c))) continue;
            const QRect cell(x[c] + 2, y, x[c + 1] - x[c] - 4, line);
            p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(rt::TextOf(row[c].value)));
        }
    };
    decorate();
    int y = top;
    for (size_t r = 0; r < sheet.size(); ++r) {
        // A row must fit whole: with lines of 20 and a bottom of 960, one at 940 still goes on
        // this page and one at 941 on the next.
        if (y + line > bottom) {
            printer.newPage();
            ++pageNo;
            decorate();
            y = top;
            drawRow(sheet[0], y);  // the captions again on every page
            y += line;
        }
        drawRow(sheet[r], y);
        y += line;
    }
    p.end();
    // The painter has finished the pages by now, so a failure to open this file raises error 75
    // after the printing.
    QFile file(QString::fromStdString(win::MapPath("c:\\output.html")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rt::Raise(75, "Path/File access error: c:\\output.html");
    file.write(QByteArray::fromStdString(Html(caption, sheet)));
}

void Print(frmTDBrowseChild& window) {
    QPrinter printer(QPrinter::HighResolution);
    // Without a system printer Qt falls back to writing a PDF file that has no name.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        rt::Raise(kPrinterUnusable, "Printer tidak dapat dipakai.");
    Print(window, printer);
}

void WriteWorkbook(const Sheet& sheet, const std::string& path) {
    office::XlsxWriter book;
    office::XlsxWriter::Worksheet& ws = book.Sheet("Sheet1");
    for (size_t r = 0; r < sheet.size(); ++r) {
        for (size_t c = 0; c < sheet[r].size(); ++c) {
            const Cell& cell = sheet[r][c];
            const long row = static_cast<long>(r) + 1;
            const long col = static_cast<long>(c) + 1;
            if (cell.value.isNull() || cell.value.isEmpty()) continue;
            // The mark decides first. An unmarked string that is numeric becomes a real number;
            // other values go in with the type they have.
            if (cell.text)
                ws.SetText(row, col, rt::CStr(cell.value));
            else if (cell.value.isString() && rt::IsNumeric(cell.value))
                ws.SetNumber(row, col, rt::CDbl(cell.value));
            else
                ws.SetValue(row, col, cell.value);
        }
    }
    if (!book.Save(path)) rt::Raise(75, book.LastError());
}

std::string ToSpreadsheet(frmTDBrowseChild& window) {
    const Sheet sheet = MakeSheet(*window.Model());
    // A single row is the captions alone: no file is made and the empty path tells the caller so.
    if (sheet.size() <= 1) return std::string();
    QTemporaryFile file(QDir::tempPath() + "/Browse-XXXXXX.xlsx");
    file.setAutoRemove(false);  // the spreadsheet program opens it after this
    if (!file.open()) rt::Raise(75, "Path/File access error: " + file.fileTemplate().toStdString());
    // The file gets its actual name on opening; it is closed again before WriteWorkbook saves
    // under that name.
    const std::string path = file.fileName().toStdString();
    file.close();
    WriteWorkbook(sheet, path);
    modAPI::OpenWorkbook(path);
    return path;
}

}  // namespace BrowseExport
