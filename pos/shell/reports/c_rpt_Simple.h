#pragma once
// The generic tabular report: the rows of any query as a table, with a title,
// a criteria line and the page number at the top of every page, a ruler and
// the column names, one line per row (55 a page), and under the last row the
// sum of every numeric column. The caller sets the query, the title, a ruler
// that fixes the column widths and the number formats, then calls Preview.
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/ui/PrintPreview.h"
#include "pos/shell/reports/c_Rpt.h"

class c_rpt_Simple {
public:
    c_rpt_Simple();

    // Number formats per column, back-quote-separated; a piece that begins
    // with "#" is its numeric column's format, any other the default
    // "###,###,##0"; the text after the last back-quote is not used.
    const std::string& Format() const { return format_; }
    void setFormat(const std::string& v) { format_ = v; }
    // The ruler: piece i is column i, as many characters wide as the piece.
    // Empty: a run of dashes one longer than each field's name.
    const std::string& Garis() const { return garis_; }
    void setGaris(const std::string& v) { garis_ = v; }
    // Prepares the page head's data: title and criteria defaults, the fields,
    // the ruler and the format pieces.
    void BuildHeader();
    const std::string& Kriteria() const { return kriteria_; }
    void setKriteria(const std::string& v) { kriteria_ = v; }
    const std::string& Judul() const { return judul_; }
    void setJudul(const std::string& v) { judul_ = v; }
    const std::string& RecordSource() const { return recordSource_; }
    void setRecordSource(const std::string& v) { recordSource_ = v; }
    const ado::RecordsetPtr& Recordset() const { return rs_; }
    void setRecordset(ado::RecordsetPtr rs) { rs_ = std::move(rs); }
    // Runs the query, prints the report and shows the preview.
    void Preview();

    // Rows a page holds: the page head leaves the line count at 6, a page is
    // full when a row brings it above this.
    static constexpr long kLastLine = 60;

private:
    void PageHead();
    void PrintRow();
    void Foot();
    bool IsNumeric(size_t column) const { return numeric_[column]; }
    const std::string& FormatPiece(size_t column) const;  // error 9 when the column has none
    // Cuts a text to its column, one blank before the next.
    void FitColumn(size_t column, std::string& text) const;

    ui::PrintPreview preview_;
    c_Rpt rpt_;
    std::string format_, garis_, kriteria_, judul_, recordSource_;
    ado::RecordsetPtr rs_;
    long page_ = 0;
    long lines_ = kLastLine;
    std::vector<std::string> names_;
    std::vector<bool> numeric_;
    std::string ruler_;
    std::vector<std::string> formats_;
    std::vector<long> cells_;  // character cells of each column of the page
    std::vector<double> totals_;
};
