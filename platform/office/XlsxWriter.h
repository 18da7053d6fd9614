#pragma once
// Writes a spreadsheet file (.xlsx) in place of filling a workbook through
// the spreadsheet program: sheets by name, cells by row and column (from 1,
// as the spreadsheet program numbers them; any column up to XFD), each cell
// text, a number or a date. The cells are kept until Save writes the file.
// Text is always stored as text, never read as a formula.
//
//     office::XlsxWriter book;
//     auto& sheet = book.Sheet("Barang");
//     sheet.SetText(1, 1, "Kode");
//     sheet.SetNumber(2, 3, 12500);
//     if (!book.Save(path)) show(book.LastError());
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Variant.h"

namespace office {

class XlsxWriter {
public:
    class Worksheet {
    public:
        explicit Worksheet(std::string name) : name_(std::move(name)) {}
        const std::string& Name() const { return name_; }
        void SetText(long row, long col, const std::string& text) { cells_[{row, col}] = rt::Variant(text); }
        void SetNumber(long row, long col, double number) { cells_[{row, col}] = rt::Variant(number); }
        void SetDate(long row, long col, rt::DateTime date) { cells_[{row, col}] = rt::Variant(date); }
        // By the value's type: text, a number (Integer to Currency), a date,
        // a Boolean (TRUE/FALSE); Empty and Null leave the cell empty.
        void SetValue(long row, long col, const rt::Variant& value) { cells_[{row, col}] = value; }

    private:
        friend class XlsxWriter;
        std::string name_;
        std::map<std::pair<long, long>, rt::Variant> cells_;
    };

    // The sheet of that name (letter case ignored), added after the others when new.
    Worksheet& Sheet(const std::string& name);

    // Writes the file, replacing one that is there. False, with the reason in
    // LastError(), when a sheet name, a cell or the file could not be written;
    // then no file is left behind.
    bool Save(const std::string& path);
    const std::string& LastError() const { return error_; }

private:
    std::deque<Worksheet> sheets_;  // a sheet stays where it is while others are added
    std::string error_;
};

}  // namespace office
