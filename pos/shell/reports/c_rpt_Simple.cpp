/*
 * Prints the rows of a query as a paged table with column totals. Preview opens the recordset,
 * PageHead begins each page, PrintRow prints the current row and adds it to the totals, and Foot
 * closes the table. The names, numeric flags, format pieces, cell widths and totals are parallel
 * vectors indexed by column, and BuildHeader fills the first three from the recordset on page one.
 * The page number is not set back after a run, so each report needs an object of its own.
 */
#include "pos/shell/reports/c_rpt_Simple.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/ReportNumbers.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const char* const kDefaultFormat = "###,###,##0";

// Dates and texts print as text; numbers, currency and the rest are summed.
bool IsTextType(ado::DataTypeEnum t) {
    // A type not listed here counts as a number and gets a total. Variant columns (12) are treated
    // as text, so they are not summed even when they hold numbers.
    switch (static_cast<int>(t)) {
    case 7:
    case 12:
    case 129:
    case 130:
    case 133:
    case 134:
    case 135:
    case 200:
    case 201:
    case 202:
    case 203: return true;  // date, variant, the text types, DB date/time/timestamp
    default: return false;
    }
}

// A date prints short enough for its column: month, day and year, and the
// time when it is not midnight ("12/01/26 08:30").
std::string CellText(const rt::Variant& v) {
    if (v.isNull() || v.isEmpty()) return std::string();
    if (v.type() == rt::VarType::Date) return rpt::RowDate(v.asDate());
    return rt::CStr(v);
}

// A number field's value as the report reads it, Val of its text: whole
// numbers (quantities, counts) straight from the field, without the text.
double NumberOf(const rt::Variant& v) {
    // A Single shows about seven significant digits as text and a Double fifteen. Below 1e7 and
    // 1e15 a whole value therefore equals what its text would give; larger values and fractions
    // take the way through the text.
    switch (v.type()) {
    case rt::VarType::Integer: return v.asInteger();
    case rt::VarType::Long: return v.asLong();
    case rt::VarType::Single: {
        const float f = v.asSingle();
        if (f == std::trunc(f) && std::fabs(f) < 1e7f) return f;
        break;
    }
    case rt::VarType::Double: {
        const double d = v.asDouble();
        if (d == std::trunc(d) && std::fabs(d) < 1e15) return d;
        break;
    }
    default: break;
    }
    // Null and Empty become an empty text, whose Val is 0, so a missing number prints as zero and
    // leaves the total unchanged.
    return rt::Val(CellText(v));
}

// A number under its column's format piece (the default one unless the piece
// begins with "#"); the two whole-unit pictures take the quick path.
std::string AmountText(double v, const std::string& piece) {
    // rfind with position 0 tests only the start of the piece. A run of dashes, which merely holds
    // a column's place, gets the whole-number picture, while "#,##0.00" goes on to Format.
    if (piece.rfind('#', 0) != 0 || piece == kDefaultFormat || piece == "#,##0") return rpt::WholeAmount(v);
    return rt::Format(rt::Variant(v), piece);
}

}  // namespace

c_rpt_Simple::c_rpt_Simple() {
    rpt::SetUpDocument(preview_, true);
    rpt_.oPreview = &preview_;
    rpt_.SetXY(0, 0);
}

void c_rpt_Simple::BuildHeader() {
    // Without a title the text of the query itself heads the page.
    if (judul_.empty()) judul_ = recordSource_;
    if (kriteria_.empty()) kriteria_ = "Kriteria: ALL";
    names_.clear();
    numeric_.clear();
    std::string defaultRuler;
    const long n = rs_ ? rs_->FieldCount() : 0;
    for (long i = 0; i < n; ++i) {
        const ado::Field f = rs_->Fields(i);
        names_.push_back(f.Name());
        numeric_.push_back(!IsTextType(f.Type()));
        // A field named "Qty" gets four dashes and the separator, which leaves one blank after the
        // name.
        defaultRuler += rt::String(rt::Len(names_.back()) + 1, '-') + rpt::kSep;
    }
    ruler_ = garis_.empty() ? defaultRuler : garis_;
    // The last piece is dropped, so a format has to end with a back-quote for its last column to
    // count.
    formats_ = rpt::SplitCells(format_);
    if (!formats_.empty()) formats_.pop_back();
}

void c_rpt_Simple::FitColumn(size_t column, std::string& text) const {
    // A text never runs into the next column: it keeps one blank before it.
    if (column >= cells_.size()) return;
    const long cells = cells_[column];
    // In a column of 15 cells a text of 15 or more characters is cut to 14. A column of one cell
    // is left alone, as cutting would empty it.
    if (cells > 1 && rt::Len(text) >= cells) text.resize(static_cast<size_t>(cells - 1));
}

const std::string& c_rpt_Simple::FormatPiece(size_t column) const {
    // Called for numeric columns only, so a text column may lack a piece. For a numeric one the
    // error ends the report through Preview's handler.
    if (column >= formats_.size()) rt::Raise(rt::errSubscriptOutOfRange);
    return formats_[column];
}

void c_rpt_Simple::PageHead() {
    ++page_;
    // The count starts at 6 and each row adds one: the 55th row brings it to 61, above kLastLine,
    // and a new page begins.
    lines_ = 6;
    rpt::StartPage(preview_);
    if (page_ == 1) BuildHeader();  // the same for every page
    // Needs the ruler, so on page one BuildHeader has to run first. The widths are then turned
    // into whole character cells for FitColumn, rounded because they are floating-point.
    rpt_.CalcColWidth(rpt::kLeft, ruler_);
    cells_.clear();
    for (const c_Rpt::Column& c : rpt_.Columns()) cells_.push_back(std::lround(c.width / rpt_.FontWidth));
    rpt_.PrintXY(rpt::kLeft, 0.5f, judul_);
    rpt_.PrintXY(rpt::kLeft, rpt_.row() + rpt_.Sp(), kriteria_);
    rpt_.PrintXY(7.0f - rpt_.col(), rpt_.row(), "Page: " + std::to_string(page_));
    rpt_.SetXY(rpt::kLeft, rpt_.row());
    rpt_.PrLN(rpt_.row() + rpt_.Sp(), ruler_);
    const float y = rpt_.row() + rpt_.Sp();
    // A numeric name carries the same ">" and closing blank as the figures in PrintRow, so that
    // heads and figures are placed alike.
    for (size_t i = 0; i < names_.size(); ++i)
        rpt_.PrCol(static_cast<int>(i), y, numeric_[i] ? ">" + names_[i] + " " : names_[i]);
    rpt_.SetXY(rpt_.col(), y);
    rpt_.PrLN(y + rpt_.Sp(), ruler_);
    rpt::Bold(preview_, false);
}

void c_rpt_Simple::PrintRow() {
    ++lines_;
    const float y = rpt_.row() + rpt_.Sp();
    rpt_.SetXY(rpt::kLeft, y);
    for (size_t i = 0; i < names_.size(); ++i) {
        const rt::Variant value = rs_->Fields(static_cast<long>(i)).Value();
        if (!numeric_[i]) {
            std::string text = value.isString() ? value.asString() : CellText(value);
            FitColumn(i, text);
            rpt_.PrCol(static_cast<int>(i), y, std::move(text));
            continue;
        }
        const double v = NumberOf(value);
        const std::string& fmt = FormatPiece(i);
        const size_t point = fmt.find('.');
        // A whole value drops the decimals of its format: under "#,##0.00" the value 1500 uses
        // "#,##0", while 1500.5 keeps the full picture.
        const std::string cell =
            std::floor(v) == v && point != std::string::npos ? AmountText(v, fmt.substr(0, point)) : AmountText(v, fmt);
        std::string text;
        text.reserve(cell.size() + 2);
        text += '>';
        text += cell;
        text += ' ';
        rpt_.PrCol(static_cast<int>(i), y, std::move(text));
        // Adds the value as read, not as printed, so rounding in the cells does not build up in
        // the total.
        totals_[i] += v;
    }
    // Leaves the position on this row's line; the next row or the foot counts one line down from
    // it.
    rpt_.SetXY(rpt::kLeft, y);
}

void c_rpt_Simple::Foot() {
    rpt::Bold(preview_, true);
    const float y = rpt_.row() + rpt_.Sp();
    rpt_.PrLN(y, ruler_);
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!numeric_[i]) continue;
        // Totals keep the full format even when whole, unlike the cells above them.
        const std::string fmt = FormatPiece(i);
        rpt_.PrCol(static_cast<int>(i), y + rpt_.Sp(), ">" + AmountText(totals_[i], fmt) + " ");
    }
    rpt_.SetXY(rpt::kLeft, y + rpt_.Sp());
    rpt_.PrLN(y + 2 * rpt_.Sp(), ruler_);
    rpt::Bold(preview_, false);
}

void c_rpt_Simple::Preview() {
    rpt::HourGlass hourglass;
    try {
        rs_ = ado::Recordset::Create();
        // Read once, front to back: the rows stream from the database.
        rs_->Open(recordSource_, gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        // An empty result ends here with a message, before any page is started.
        if (rs_->EOF_()) {
            rs_.reset();
            rpt::NoDataFound();
            return;
        }
    } catch (...) {
        rs_.reset();
        rpt::ReportError("load_main_table");
        return;
    }
    try {
        PageHead();
        // The number of columns is known only once PageHead has run BuildHeader, and PrintRow adds
        // into this vector, so the sizing stands between the two.
        totals_.assign(names_.size(), 0.0);
        while (!rs_->EOF_()) {
            PrintRow();
            rs_->MoveNext();
            // Tested after the last row too: with exactly 55 rows the totals stand on page two
            // under a fresh head.
            if (lines_ > kLastLine) PageHead();
        }
        Foot();
        // The query is released before the preview is shown, so no cursor stays open behind it.
        rs_.reset();
    } catch (...) {
        rs_.reset();
        rpt::ReportError("Preview@c_rpt_Simple");
        return;
    }
    preview_.Show();
}
