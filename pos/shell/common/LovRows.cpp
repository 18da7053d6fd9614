/*
 * Reads a statement's whole result into rows_ and filters it there. visible_ holds the positions
 * in rows_ of the rows that pass, and Count and Value see the rows through it, so a filter moves
 * no data. Load starts with every row visible; after that BuildFilter turns typed texts into
 * criteria and SetFilter applies them.
 */
#include "pos/shell/common/LovRows.h"

#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetFilter.h"
#include "platform/runtime/Conversions.h"

namespace {

// The typed text as a literal of the filter: quotes doubled.
std::string QuotedText(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r;
}

// The typed text as the beginning of a LIKE pattern: each pattern character
// in brackets, so that it matches itself.
std::string LikeLiteral(const std::string& text) {
    // Brackets go in first, then QuotedText doubles the quotes: 5*' becomes 5[*]''.
    std::string r;
    for (char c : text) {
        if (c == '*' || c == '?' || c == '#' || c == '[') r += std::string("[") + c + "]";
        else r += c;
    }
    return QuotedText(r);
}

std::string NumberText(double d) {
    std::string s = rt::CStr(rt::Variant(d));
    return s;
}

}  // namespace

void LovRows::Load(const std::string& source, const ado::ConnectionPtr& connection) {
    ado::RecordsetPtr rs = ado::Recordset::Create();
    rs->Open(source, connection, ado::adOpenForwardOnly, ado::adLockReadOnly);
    const long n = rs->FieldCount();
    ado::ColumnSet cols;
    std::vector<long> firstSizes(static_cast<size_t>(n), 0);
    for (long c = 0; c < n; ++c) {
        ado::Field f = rs->Fields(c);
        ado::ColumnInfo info;
        info.name = f.Name();
        info.type = f.Type();
        info.definedSize = f.DefinedSize();
        info.typed = true;
        cols.columns.push_back(info);
    }
    cols.index();
    std::vector<std::vector<rt::Variant>> rows;
    bool first = true;
    while (!rs->EOF_()) {
        std::vector<rt::Variant> row;
        row.reserve(static_cast<size_t>(n));
        for (long c = 0; c < n; ++c) {
            ado::Field f = rs->Fields(c);
            row.push_back(f.Value());
            // The size can be asked only while the recordset stands on the first row, so it is
            // kept now.
            if (first) firstSizes[static_cast<size_t>(c)] = f.ActualSize();
        }
        first = false;
        rows.push_back(std::move(row));
        rs->MoveNext();
    }
    rs->Close();
    // Members are replaced only once everything has been read, so a statement that raises leaves
    // the previous rows and filter in place.
    columns_ = std::move(cols);
    firstSizes_ = std::move(firstSizes);
    rows_ = std::move(rows);
    filter_.clear();
    source_ = source;
    visible_.resize(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) visible_[i] = static_cast<long>(i);
}

long LovRows::FirstActualSize(long column) const {
    // The check also covers the time before any Load, when firstSizes_ has no elements.
    return rows_.empty() ? 0 : firstSizes_[static_cast<size_t>(column)];
}

long LovRows::ValueSize(long row, long column) const {
    const rt::Variant& v = Value(row, column);
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return static_cast<long>(v.asString().size());
    return DefinedSize(column);
}

const rt::Variant& LovRows::Value(long row, long column) const {
    // The row counts visible rows: when only rows 2 and 5 pass, row 1 reads rows_[5]. Nothing is
    // range-checked, and the reference does not outlive the next Load.
    return rows_[static_cast<size_t>(visible_[static_cast<size_t>(row)])][static_cast<size_t>(column)];
}

std::string LovRows::BuildFilter(const std::vector<std::string>& fieldNames, const std::vector<std::string>& texts) {
    std::string filter;
    for (size_t c = 0; c < fieldNames.size() && c < texts.size(); ++c) {
        const std::string& text = texts[c];
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        std::string condition = "[" + fieldNames[c] + "]";
        // The number test comes before the date test, so a text that passes both is compared as a
        // number. For fields KODE and QTY, the texts AB and 10 give [KODE] LIKE 'AB*' AND
        // [QTY]>=10.
        if (rt::IsNumeric(rt::Variant(text))) condition += ">=" + NumberText(rt::Val(text));
        else if (rt::IsDate(rt::Variant(text))) condition += ">'" + QuotedText(text) + "'";
        else condition += " LIKE '" + LikeLiteral(text) + "*'";
        if (!filter.empty()) filter += " AND ";
        filter += condition;
    }
    return filter;
}

void LovRows::SetFilter(const std::string& criteria) {
    std::vector<long> visible;
    if (criteria.empty()) {
        visible.resize(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i) visible[i] = static_cast<long>(i);
    } else {
        const ado::RecordsetFilter filter(criteria, columns_);  // raises before anything changes
        visible.reserve(rows_.size());
        // Tests all loaded rows, not just the visible ones, so a new filter replaces the old one;
        // the loaded order is kept.
        for (size_t i = 0; i < rows_.size(); ++i)
            if (filter.matches(rows_[i])) visible.push_back(static_cast<long>(i));
    }
    visible_ = std::move(visible);
    filter_ = criteria;
}
