/*
 * Draws report text on the preview's current page from a pen position, with widths counted in
 * fixed character cells. PrintXY, PrintN and PrCol end in Draw, which reads the alignment marker
 * and moves the pen right, while PrintLN draws directly and moves it down. The column table is
 * filled either from a ruler by CalcColWidth or by recording texts between SaveColBegin and
 * SaveColEnd, and must be filled before PrLN or PrCol can place cells.
 */
#include "pos/shell/reports/c_Rpt.h"

#include <utility>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"

namespace rpt {

// Empty pieces are kept so that cell numbers stay in step with the columns: "a``b" gives "a", ""
// and "b".
std::vector<std::string> SplitCells(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(kSep, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pieces;
}

}  // namespace rpt

namespace {
float LengthOf(const std::string& s) { return static_cast<float>(rt::Len(s)); }
}  // namespace

ui::PreviewPage& c_Rpt::Page() {
    if (!oPreview) rt::Raise(91, "Object variable or With block variable not set");
    return oPreview->Printer().CurrentPage();
}

// With LeftPos 0 and cells of 0.075, the ruler "---`-----" gives columns at 0 (0.225 wide) and
// 0.225 (0.375 wide), then the extra one at 0.6, which takes the width of the last piece.
void c_Rpt::CalcColWidth(float LeftPos, const std::string& sText) {
    columns_.clear();
    std::vector<std::string> pieces = rpt::SplitCells(sText);
    if (pieces.empty()) pieces.emplace_back();
    float width = 0;
    for (const std::string& piece : pieces) {
        width = LengthOf(piece) * FontWidth;
        columns_.push_back({LeftPos, width});
        LeftPos += width;
    }
    columns_.push_back({LeftPos, width});
}

void c_Rpt::SaveColBegin() {
    columns_.clear();
    recording_ = true;
}

void c_Rpt::SaveColEnd() { recording_ = false; }

void c_Rpt::PrCol(int iCol, float y, std::string sText) {
    try {
        if (iCol < 0 || static_cast<size_t>(iCol) >= columns_.size()) return;
        const Column c = columns_[static_cast<size_t>(iCol)];
        DrawAt(c.left, y, std::move(sText), c.width);
    } catch (const std::exception& e) {
        // A cell that cannot be drawn is left out and the row goes on; the
        // error log says which.
        modError::LogError(0, e.what(), "PrCol", "TOLVANE");
    }
}

void c_Rpt::SetColumnWidth(int iCol, float width) {
    if (iCol >= 0 && static_cast<size_t>(iCol) < columns_.size()) columns_[static_cast<size_t>(iCol)].width = width;
}

void c_Rpt::SetXY(float x, float y) {
    x_ = x;
    y_ = y;
}

// x_ is left alone, so lines printed one after another stack at the same left edge.
void c_Rpt::PrintLN(const std::string& sText) {
    Page().TextBox(sText, x_, y_, LengthOf(sText) * FontWidth, FontHeight, 0, true, ui::TextAlign::Left, 0);
    y_ += FontHeight;
}

void c_Rpt::Draw(std::string&& text, float nWidth) {
    // Measured before the marker is taken off, so with nWidth 0 the text ">12.50" gets a box six
    // cells wide for five characters.
    const float width = nWidth == 0 ? LengthOf(text) * FontWidth : nWidth;
    ui::PreviewPage& page = Page();
    ui::TextAlign align = ui::TextAlign::Left;
    if (!text.empty() && (text[0] == '>' || text[0] == '^')) {
        align = text[0] == '>' ? ui::TextAlign::Right : ui::TextAlign::Centre;
        text.erase(0, 1);
    }
    page.TextBox(std::move(text), x_, y_, width, FontHeight, 0, true, align, 0);
    x_ += width;
}

void c_Rpt::DrawAt(float x, float y, std::string&& text, float nWidth) {
    // Has to come before Draw, which takes the text over. The length counts a leading marker too:
    // a text of 12 characters records 10 cells, 0.75 inches at the default width.
    if (recording_) columns_.push_back({x, (LengthOf(text) - 2) * FontWidth});
    SetXY(x, y);
    Draw(std::move(text), nWidth);
}

void c_Rpt::PrintN(std::string sText, float nWidth) { Draw(std::move(sText), nWidth); }

void c_Rpt::PrintXY(float x, float y, std::string sText, float nWidth) { DrawAt(x, y, std::move(sText), nWidth); }

void c_Rpt::PrLN(float y, const std::string& sData) {
    try {
        std::vector<std::string> pieces = rpt::SplitCells(sData);
        // An empty text gives no piece, so it skips this branch and the loop below and draws
        // nothing.
        if (pieces.size() == 1) {
            PrintXY(x_, y_, sData, LengthOf(sData) * FontWidth);
            return;
        }
        for (size_t i = 0; i < pieces.size(); ++i) PrCol(static_cast<int>(i), y, std::move(pieces[i]));
    } catch (const rt::Error& e) {
        win::MsgBox(e.Description, win::vbExclamation);
    } catch (const std::exception& e) {
        win::MsgBox(e.what(), win::vbExclamation);
    }
}
