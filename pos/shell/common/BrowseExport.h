#pragma once
// What the browse window prints and exports: all rows the grid shows (the
// filter applies), headed by the columns' captions.
#include <string>
#include <vector>

#include "platform/runtime/Variant.h"

class QPrinter;
class frmTDBrowseChild;
class RecordsetModel;

namespace BrowseExport {

// One cell of the exported sheet: its value, and whether the spreadsheet is
// to keep it as text even where it reads as a number.
struct Cell {
    rt::Variant value;
    bool text = false;
};
// Row 0: the captions (text); then one row per row of the grid. A text
// field whose text reads as a number greater than 0 stays text (codes with
// leading zeros keep them); any other value goes as it is.
using Sheet = std::vector<std::vector<Cell>>;
Sheet MakeSheet(const RecordsetModel& model);

// The rows as an HTML page: the caption as title and heading, then a table.
std::string Html(const std::string& caption, const Sheet& sheet);

// The print action: every row on the system printer, the window's caption
// above each page in italics and "Page: n" below it; then the same rows as
// the HTML file "c:\output.html", replaced. Without a printer that can be
// used it raises kPrinterUnusable ("Printer tidak dapat dipakai.") before
// anything is printed or written.
constexpr long kPrinterUnusable = 482;
void Print(frmTDBrowseChild& window);
void Print(frmTDBrowseChild& window, QPrinter& printer);

// The sheet as a new .xlsx workbook at path, replacing a file there: text
// cells as text, numbers (a number in a text that is not kept as text too),
// dates and Booleans as such; any number of columns. Raises when it cannot
// be written.
void WriteWorkbook(const Sheet& sheet, const std::string& path);

// The spreadsheet export: the rows as a new .xlsx workbook in the temporary
// folder, opened with the desktop's spreadsheet program (xdg-open). An empty
// list writes and opens nothing. Returns the file written ("" when none).
std::string ToSpreadsheet(frmTDBrowseChild& window);

}  // namespace BrowseExport
