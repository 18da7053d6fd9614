#pragma once
// The bill-list layout of the sales reports per bill, per cashier and per
// payment method: the page head (title, period, page number, the column
// ruler, the heads and a dash ruler), rows of eight cells (number, date,
// bill, five amounts), the rulers and the grand-total line.
//
// Columns start 0, 4, 16, 31, 47, 59, 71 and 84 characters from the margin.
#include <array>
#include <string>
#include <unordered_map>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Variant.h"
#include "platform/ui/PrintPreview.h"
#include "pos/shell/reports/BillAmounts.h"
#include "pos/shell/reports/c_Rpt.h"

namespace rpt {

class BillListLayout {
public:
    using Heads = std::array<std::string, 8>;
    using Amounts = std::array<rt::Currency, 5>;  // the amount columns 3 to 7, summed exactly

    BillListLayout(std::string title, Heads heads, rt::DateTime from, rt::DateTime to);

    ui::PrintPreview& Preview() { return preview_; }
    c_Rpt& Writer() { return rpt_; }

    // A page is full when the line count has reached this before a row.
    static constexpr long kLastLine = 50;
    long page = 0;
    long lines = kLastLine;

    // The head of a new page; the line count becomes 6.
    void PageHead();
    // Row number, date and bill number, then the amounts from the first'th
    // on (the cells before it stay empty), on the next line.
    void Row(long rowNumber, const rt::Variant& date, const std::string& number, const Amounts& amounts,
             size_t first = 0);
    // A label at the margin on the next line and the amounts in columns 3 to 7.
    void LabelWithAmounts(const std::string& label, const Amounts& amounts);
    void DashRuler();     // on the next line
    void ClosingRuler();  // on the next line
    float NextLine() { return rpt_.row() + rpt_.Sp(); }

    static Heads BillHeads();  // the heads of the reports per bill and per cashier
    // The amounts of a bill in the columns of those two reports.
    static Amounts BillRow(const BillAmounts& a);
    static void Add(Amounts& sums, const Amounts& amounts);
    static std::string Ruler(char c);

private:
    // An amount cell in an amount column; one wider than its column is set
    // smaller so that it keeps within it.
    void Amount(int column, float y, rt::Currency amount);
    // The date cell of a row: the date as "dd-mmm-yy", 11 wide.
    const std::string& DateCell(const rt::Variant& date);

    ui::PrintPreview preview_;
    c_Rpt rpt_;
    std::string title_;
    Heads heads_;
    rt::DateTime from_, to_;
    std::unordered_map<long, std::string> dayTexts_;  // by day number
    std::string otherDateText_;                       // a date cell that holds no date
};

}  // namespace rpt
