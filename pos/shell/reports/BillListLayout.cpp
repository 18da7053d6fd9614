#include "pos/shell/reports/BillListLayout.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ReportFrame.h"

namespace rpt {
namespace {

const int kRuns[8] = {3, 11, 14, 15, 10, 10, 11, 13};
// The pieces that record the columns: dashes and one or two blanks.
const char* const kPieces[8] = {"--- ",         "----------- ", "-------------- ", "--------------- ",
                                "----------  ", "----------  ", "-----------  ",   "-------------  "};
const int kGrossColumn = 3;

}  // namespace

BillListLayout::BillListLayout(std::string title, Heads heads, rt::DateTime from, rt::DateTime to)
    : title_(std::move(title)), heads_(std::move(heads)), from_(from), to_(to) {
    preview_.StartDoc();
    SetUpDocument(preview_, false);
    rpt_.oPreview = &preview_;
    rpt_.SetXY(0, 0);
}

BillListLayout::Heads BillListLayout::BillHeads() {
    using modString::PadLeft;
    using modString::PadRight;
    return {PadRight("No", 3),        PadRight("Tanggal", 11),  PadRight("Nota", 15),      PadLeft("Gross Amount", 15),
            PadLeft("Item Disc", 10), PadLeft("Nota Disc", 10), PadLeft("Tax Amount", 11), PadLeft("Net Amount", 13)};
}

BillListLayout::Amounts BillListLayout::BillRow(const BillAmounts& a) {
    return {a.gross, a.itemDiscount, a.billDiscount, a.tax, a.netAmount()};
}

void BillListLayout::Add(Amounts& sums, const Amounts& amounts) {
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += amounts[i];
}

std::string BillListLayout::Ruler(char c) {
    std::string s;
    for (int i = 0; i < 8; ++i) s += (i ? std::string(1, kSep) : std::string()) + rt::String(kRuns[i], c);
    return s;
}

void BillListLayout::PageHead() {
    ++page;
    lines = 6;
    StartPage(preview_);
    rpt_.PrintXY(kLeft, 0.5f, title_);
    rpt_.PrintXY(kLeft, NextLine(), "Dari Tanggal: " + HeadDate(from_));
    // Two cells apart, so that the end of the period does not run into its start.
    rpt_.PrintXY(rpt_.col() + 2 * rpt_.FontWidth, rpt_.row(), "s/d Tanggal : " + HeadDate(to_));
    rpt_.PrintXY(rpt_.col(), rpt_.row(), "       Page: " + std::to_string(page));
    rpt_.SaveColBegin();
    rpt_.PrintXY(kLeft, NextLine(), kPieces[0]);
    for (int i = 1; i < 8; ++i) rpt_.PrintXY(rpt_.col(), rpt_.row(), kPieces[i]);
    rpt_.SaveColEnd();
    // The gross column's piece has one blank, not two: its amounts end under
    // the last of its dashes, as the head does.
    rpt_.SetColumnWidth(kGrossColumn, static_cast<float>(kRuns[kGrossColumn]) * rpt_.FontWidth);
    std::string heads;
    for (size_t i = 0; i < heads_.size(); ++i) heads += (i ? std::string(1, kSep) : std::string()) + heads_[i];
    rpt_.PrLN(NextLine(), heads);
    DashRuler();
    rpt_.SetXY(kLeft, NextLine());
    Bold(preview_, false);
}

void BillListLayout::Row(long rowNumber, const rt::Variant& date, const std::string& number, const Amounts& amounts,
                         size_t first) {
    const float y = NextLine();
    rpt_.PrCol(0, y, modString::PadRight(rt::Variant(static_cast<int32_t>(rowNumber)), 3));
    rpt_.PrCol(1, y, DateCell(date));
    rpt_.PrCol(2, y, modString::PadRight(rt::Variant(number), 14));
    for (size_t i = first; i < amounts.size(); ++i) Amount(static_cast<int>(3 + i), y, amounts[i]);
}

void BillListLayout::Amount(int column, float y, rt::Currency amount) {
    const std::string cell = AmountCell(amount);
    const auto& columns = rpt_.Columns();
    const float room =
        column < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(column)].width / rpt_.FontWidth : 0.0f;
    const float needed = static_cast<float>(cell.size() - 1);  // less the ">"
    if (room <= 0 || needed <= room) {
        rpt_.PrCol(column, y, cell);
        return;
    }
    // A month's totals run to more digits than their column holds: in the
    // report's own face they would start under the amount before them and
    // the two would read as one number. Such an amount is set in a smaller
    // size, so that it still ends under the last dash of its own ruler.
    ui::PreviewPage& page = preview_.Printer().CurrentPage();
    const ui::PageFont font = page.CurrentFont();
    page.Font(font.name, font.size * room / needed, font.bold);
    rpt_.PrCol(column, y, cell);
    page.Font(font.name, font.size, font.bold);
}

const std::string& BillListLayout::DateCell(const rt::Variant& date) {
    // A report's bills fall on few days, in any order (by cashier or by way
    // of payment they jump between days from row to row): each day's text is
    // made once.
    if (date.type() == rt::VarType::Date) {
        std::string& text = dayTexts_[date.asDate().DayNumber()];
        if (text.empty()) text = modString::PadRight(rt::Variant(rt::Format(date, "dd-mmm-yy")), 11);
        return text;
    }
    otherDateText_ = modString::PadRight(rt::Variant(rt::Format(date, "dd-mmm-yy")), 11);
    return otherDateText_;
}

void BillListLayout::LabelWithAmounts(const std::string& label, const Amounts& amounts) {
    const float y = NextLine();
    rpt_.PrintXY(kLeft, y, label);
    for (int i = 0; i < 5; ++i) Amount(3 + i, y, amounts[static_cast<size_t>(i)]);
}

void BillListLayout::DashRuler() { rpt_.PrLN(NextLine(), Ruler('-')); }
void BillListLayout::ClosingRuler() { rpt_.PrLN(NextLine(), Ruler('=')); }

}  // namespace rpt
