#pragma once
// The page writer the reports share: a pen position in inches, texts drawn in
// fixed character cells on the current page of the print preview (left,
// centred with a leading "^", right-aligned with a leading ">"), and a table
// of column positions so that a report prints a row of back-quote-separated
// cells by column number.
#include <string>
#include <vector>

#include "platform/ui/PrintPreview.h"

class c_Rpt {
public:
    struct Column {
        float left;
        float width;
    };

    ui::PrintPreview* oPreview = nullptr;  // the document drawn on; set by the report that owns the writer
    float FontWidth = 0.075f;              // one character cell, inches
    float FontHeight = 0.158f;             // one line, and the height of every text box

    // A new column table from a ruler: one column per back-quote-separated
    // piece, side by side from LeftPos, and one more where the ruler ends.
    void CalcColWidth(float LeftPos, const std::string& sText);
    float Sp() const { return FontHeight; }
    // Between these, every PrintXY records a column (its text less two characters wide).
    void SaveColBegin();
    void SaveColEnd();
    // The text in column iCol at height y; nothing (and no error) when there is no such column.
    // The texts are taken by value: a report's cell goes onto the page without a copy.
    void PrCol(int iCol, float y, std::string sText);
    void SetXY(float x, float y);
    // A whole line at the pen, markers not read; the pen moves down one line.
    void PrintLN(const std::string& sText);
    // The text in a box at the pen (nWidth 0: as wide as the text); the pen moves right.
    void PrintN(std::string sText, float nWidth);
    void PrintXY(float x, float y, std::string sText, float nWidth = 0);
    float row() const { return y_; }
    float col() const { return x_; }
    // A row of cells separated by back-quotes at height y, cell i in column i;
    // a text without a back-quote prints whole at the pen.
    void PrLN(float y, const std::string& sData);

    const std::vector<Column>& Columns() const { return columns_; }
    // Sets the width of a recorded column (a report whose ruler piece has one
    // trailing blank widens a right-aligned column to its dashes).
    void SetColumnWidth(int iCol, float width);

private:
    ui::PreviewPage& Page();
    // PrintXY's and PrintN's work on a text handed over: a cell is moved, never copied, onto the page.
    void DrawAt(float x, float y, std::string&& text, float nWidth);
    void Draw(std::string&& text, float nWidth);

    float x_ = 0, y_ = 0;
    std::vector<Column> columns_;
    bool recording_ = false;
};

namespace rpt {
// The back-quote that separates the cells of rows and rulers.
constexpr char kSep = '`';
// Text split at every back-quote (an empty text gives no piece).
std::vector<std::string> SplitCells(const std::string& text);
}  // namespace rpt
