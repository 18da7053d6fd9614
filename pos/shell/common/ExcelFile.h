#pragma once
// Writes a worksheet file straight in the BIFF2 record format (the binary
// format of the first spreadsheet versions), without a spreadsheet program:
// CreateFile first, then the records in the order they are to stand in the
// file, CloseFile last. Every record is a 16-bit type, a 16-bit length and
// its data, little-endian. Rows and columns are given 1-based and written
// 0-based. The record operations answer 0, or the error's number when the
// record could not be prepared or written (6 for a text over 255 characters
// or a number that does not fit its field; nothing is written then).
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Variant.h"

class ExcelFile {
public:
    enum ValueTypes { xlsInteger = 0, xlsNumber = 1, xlsText = 2 };
    enum MarginTypes { xlsLeftMargin = 38, xlsRightMargin = 39, xlsTopMargin = 40, xlsBottomMargin = 41 };

    ExcelFile() = default;
    ~ExcelFile();
    ExcelFile(const ExcelFile&) = delete;
    ExcelFile& operator=(const ExcelFile&) = delete;

    // Replaces any file of that name; 75 (path/file access error) when it
    // cannot be created.
    int CreateFile(const std::string& Filename);
    // Page breaks (when any), the end record, and the file closed; with no
    // open file it does nothing and answers 0.
    int CloseFile();
    // Adds a break before the given row (1-based, kept 0-based).
    int InsertHorizPageBreak(long lrow);
    int WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked, long lrow, long lcol,
                   const rt::Variant& value, int CellFormat = 0);
    int SetMargin(int Margin, double MarginValue);
    int SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue);
    int SetFont(const std::string& FontName, int FontHeight, int FontFormat);
    int SetHeader(const std::string& HeaderText);
    int SetFooter(const std::string& FooterText);
    int SetFilePassword(const std::string& PasswordText);
    int WriteDefaultFormats();
    // Write-only switches; a write error is ignored.
    void PrintGridLines(bool newvalue);
    void ProtectSpreadsheet(bool newvalue);

    // The 16-bit integer as two bytes, low byte first.
    static std::string MKI(int16_t x);

private:
    // Runs a record operation: prepare throws rt::Error for what does not fit.
    template <class Prepare>
    int Run(Prepare prepare);
    void Put(uint16_t type, const std::string& data);

    std::ofstream file_;
    bool open_ = false;
    std::vector<int16_t> breaks_;
};
