/*
 * Holds sheets in memory and turns them into a workbook file only when Save is called. Sheet finds
 * or adds a sheet by name; Save passes its cells one by one to WriteCell, which fills a part file
 * through the library. The first failure ends the writing and stays in error_, which then decides
 * whether the part file is renamed to the target or removed.
 */
#include "platform/office/XlsxWriter.h"

#include <xlsxwriter.h>

#include <cstdio>

#include "platform/office/CellRef.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"

namespace office {

XlsxWriter::Worksheet& XlsxWriter::Sheet(const std::string& name) {
    // Names differing only in letter case mean the same sheet. The sheets sit in a deque, so a
    // reference returned earlier stays valid when another is added.
    for (auto& s : sheets_)
        if (rt::UCase(s.name_) == rt::UCase(name)) return s;
    sheets_.emplace_back(name);
    return sheets_.back();
}

namespace {

struct Formats {
    lxw_format* date;
    lxw_format* dateTime;
};

// Writes one cell; the reason when it cannot be written.
std::string WriteCell(lxw_worksheet* ws, const Formats& f, long row, long col, const rt::Variant& v) {
    // Must come before the casts below: the library's column type has 16 bits, so column 65537
    // would wrap round to the first one.
    if (row < 1 || row > MaxRows || col < 1 || col > MaxColumns)
        return "Sel di luar lembar kerja (baris " + std::to_string(row) + ", kolom " + std::to_string(col) + ")";
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(col - 1);
    lxw_error rc = LXW_NO_ERROR;
    switch (v.type()) {
    case rt::VarType::Empty:
    // Nothing is written for these, and the empty reason counts as success.
    case rt::VarType::Null: return {};
    case rt::VarType::String: rc = worksheet_write_string(ws, r, c, v.asString().c_str(), nullptr); break;
    case rt::VarType::Boolean: rc = worksheet_write_boolean(ws, r, c, v.asBoolean(), nullptr); break;
    case rt::VarType::Date: {
        const rt::DateTime d = v.asDate();
        // A date is stored as its serial number, so only the format makes it show as one: a serial
        // of 45000 gets the date alone, 45000.5 (noon) the date and time.
        rc = worksheet_write_number(ws, r, c, d.serial, d.SecondsOfDay() == 0 ? f.date : f.dateTime);
        break;
    }
    case rt::VarType::Integer:
    case rt::VarType::Long:
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency: rc = worksheet_write_number(ws, r, c, rt::CDbl(v), nullptr); break;
    default: return "Nilai sel " + ColumnLetters(col) + std::to_string(row) + " tidak bisa ditulis";
    }
    if (rc != LXW_NO_ERROR)
        return "Sel " + ColumnLetters(col) + std::to_string(row) + " tidak bisa ditulis: " + lxw_strerror(rc);
    return {};
}

}  // namespace

bool XlsxWriter::Save(const std::string& path) {
    error_.clear();
    const std::string target = win::MapPath(path);
    const std::string part = target + ".part";  // the file appears whole or not at all
    // Owner-only when new, as every file of the till (the library's own file
    // would be readable by every account).
    lxw_workbook* book = win::MakePartFile(part, target) ? workbook_new(part.c_str()) : nullptr;
    if (!book) {
        // The part file may already exist even though the library could not open it.
        std::remove(part.c_str());
        error_ = "File " + path + " tidak bisa dibuat";
        return false;
    }
    Formats formats{workbook_add_format(book), workbook_add_format(book)};
    format_set_num_format(formats.date, "m/d/yyyy");
    format_set_num_format(formats.dateTime, "m/d/yyyy h:mm:ss");

    // Works on a copy, so the default sheet added for an empty workbook does not stay in sheets_
    // after the save.
    std::deque<Worksheet> sheets = sheets_;
    if (sheets.empty()) sheets.emplace_back("Sheet1");  // a workbook holds at least one sheet
    for (const auto& sheet : sheets) {
        if (workbook_validate_sheet_name(book, sheet.name_.c_str()) != LXW_NO_ERROR) {
            error_ = "Nama sheet tidak sah: \"" + sheet.name_ + "\"";
            break;
        }
        lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name_.c_str());
        for (const auto& [at, value] : sheet.cells_) {
            error_ = WriteCell(ws, formats, at.first, at.second, value);
            if (!error_.empty()) break;
        }
        if (!error_.empty()) break;
    }
    // Called after a failure too, since closing is what frees the workbook and its formats. It
    // also writes the file out, so the rename has to wait for it.
    const lxw_error closed = workbook_close(book);
    if (error_.empty() && closed != LXW_NO_ERROR)
        error_ = "File " + path + " tidak bisa ditulis: " + lxw_strerror(closed);
    if (error_.empty() && std::rename(part.c_str(), target.c_str()) != 0)
        error_ = "File " + path + " tidak bisa ditulis";
    if (!error_.empty()) std::remove(part.c_str());
    return error_.empty();
}

}  // namespace office
