/*
 * Turns each call into one binary record appended to an open stream. Arguments become bytes in
 * small helpers that raise overflow when a value does not fit, Put adds the type and length and
 * writes, and Run turns a raise into the returned number. CreateFile must come first, since Put
 * refuses to work while open_ is false; it also writes the opening record and the number formats.
 * Page breaks take another path: they gather in breaks_ and reach the file in CloseFile, just
 * before the end record.
 */
#include "pos/shell/common/ExcelFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"

namespace {

const int kErrOverflow = 6;
const int kErrFileAccess = 75;

// A row or column number written 0-based in 16 bits; from 32768 on it wraps
// into the signed range, as the format's readers expect.
int16_t RowCol(long oneBased) {
    // Row 1 gives 0. Row 32769 gives 32768, stored as -32768, whose two bytes read unsigned are
    // 32768 again; row 65537 raises.
    const long v = oneBased - 1;
    if (v < -32768 || v > 65535) rt::Raise(kErrOverflow, "Overflow");
    return static_cast<int16_t>(v >= 32768 ? v - 65536 : v);
}

uint8_t Byte(long v) {
    // Checked before the cast, which would otherwise quietly drop the high bits: 256 would become
    // 0.
    if (v < 0 || v > 255) rt::Raise(kErrOverflow, "Overflow");
    return static_cast<uint8_t>(v);
}

// A text with its one-byte length in front.
std::string Counted(const std::string& text) {
    // The limit of 255 counts bytes, so a text with multi-byte characters reaches it sooner. An
    // empty text is a single zero byte.
    return std::string(1, static_cast<char>(Byte(static_cast<long>(text.size())))) + text;
}

std::string Double(double d) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &d, 8);  // the platform is little-endian, as the format
    return s;
}

// The seven bytes in front of each cell value: row and column in two bytes each, then three
// attribute bytes. Row 2, column 3 with zero attributes gives 01 00 02 00 00 00 00.
std::string CellHead(long row, long col, int hiddenLocked, int fontAndFormat, int alignment) {
    std::string s = ExcelFile::MKI(RowCol(row)) + ExcelFile::MKI(RowCol(col));
    s += static_cast<char>(Byte(hiddenLocked));
    s += static_cast<char>(Byte(fontAndFormat));
    s += static_cast<char>(Byte(alignment));
    return s;
}

}  // namespace

// Closes the stream without the page breaks and the end record; a complete file needs CloseFile.
ExcelFile::~ExcelFile() {
    if (open_) file_.close();
}

std::string ExcelFile::MKI(int16_t x) {
    // Goes through unsigned so that the shift brings in no sign bits: -32768 is 0x8000 and gives
    // the bytes 00 80.
    const auto u = static_cast<uint16_t>(x);
    return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

void ExcelFile::Put(uint16_t type, const std::string& data) {
    if (!open_) rt::Raise(52, "Bad file name or number");
    if (data.size() > 0xFFFF) rt::Raise(kErrOverflow, "Overflow");
    // A length above 32767 turns negative in the cast, but MKI writes the same 16 bits. The record
    // is assembled whole after the checks, so a refused one leaves no partial bytes in the file.
    const std::string record = MKI(static_cast<int16_t>(type)) + MKI(static_cast<int16_t>(data.size())) + data;
    file_.write(record.data(), static_cast<std::streamsize>(record.size()));
    // The stream buffers, so a failure may show only at a later record; once failed, it makes the
    // following records raise too.
    if (!file_) rt::Raise(kErrFileAccess, "Path/File access error");
}

// Catches rt::Error alone; other exceptions, such as a failed allocation, pass on to the caller.
template <class Prepare>
int ExcelFile::Run(Prepare prepare) {
    try {
        prepare();
        return 0;
    } catch (const rt::Error& e) {
        return static_cast<int>(e.Number);
    }
}

int ExcelFile::CreateFile(const std::string& Filename) {
    if (open_) file_.close();
    open_ = false;
    // Breaks gathered for an earlier file must not land in this one.
    breaks_.clear();
    std::error_code ec;
    // The result in ec is ignored because a missing file is normal; a real obstacle shows when the
    // file is opened.
    std::filesystem::remove(Filename, ec);
    file_.open(Filename, std::ios::binary | std::ios::trunc);
    if (!file_) return kErrFileAccess;
    open_ = true;
    // This record has to be the first in the file, and open_ must already be true for Put to
    // accept it. If it fails, the formats are skipped and its number is returned.
    const int rc = Run([&] { Put(9, MKI(2) + MKI(10)); });
    return rc ? rc : WriteDefaultFormats();
}

int ExcelFile::CloseFile() {
    if (!open_) return 0;
    // The result is held back so that the file is closed and the state reset even when a record
    // fails.
    const int rc = Run([&] {
        if (!breaks_.empty()) {
            std::sort(breaks_.begin(), breaks_.end());
            // The count comes first, then the rows: breaks before rows 40 and 20 are written as 2,
            // 19, 39.
            std::string data = MKI(static_cast<int16_t>(breaks_.size()));
            for (int16_t r : breaks_) data += MKI(r);
            Put(27, data);
        }
        Put(10, "");
    });
    file_.close();
    open_ = false;
    breaks_.clear();
    return rc;
}

int ExcelFile::InsertHorizPageBreak(long lrow) {
    // Nothing is written yet, so the call may come anywhere between CreateFile, which empties the
    // list, and CloseFile.
    return Run([&] { breaks_.push_back(RowCol(lrow)); });
}

int ExcelFile::WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked, long lrow, long lcol,
                          const rt::Variant& value, int CellFormat) {
    return Run([&] {
        // Font and format share one byte and are simply added, so their sum must lie within 0 to
        // 255. The head is built before the value is converted, so a bad position is reported
        // first.
        const std::string head = CellHead(lrow, lcol, HiddenLocked, CellFontUsed + CellFormat, Alignment);
        switch (ValueType) {
        case xlsInteger: Put(2, head + MKI(rt::CInt(value))); break;
        case xlsNumber: Put(3, head + Double(rt::CDbl(value))); break;
        case xlsText: Put(4, head + Counted(rt::CStr(value))); break;
        // Any other value type writes no record and still answers 0.
        default: break;
        }
    });
}

int ExcelFile::SetMargin(int Margin, double MarginValue) {
    // The margin number is itself the record type (38 to 41), so a value outside MarginTypes would
    // write some other kind of record.
    return Run([&] { Put(static_cast<uint16_t>(Margin), Double(MarginValue)); });
}

int ExcelFile::SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue) {
    return Run([&] {
        // The width is stored in 1/256 of a character: 10 becomes 2560. The largest that fits is
        // 255 (65280); 256 gives 65536 and raises.
        const long width = static_cast<long>(WidthValue) * 256;
        if (width < 0 || width > 65535) rt::Raise(kErrOverflow, "Overflow");
        std::string data;
        data += static_cast<char>(Byte(FirstColumn - 1));
        data += static_cast<char>(Byte(LastColumn - 1));
        Put(36, data + MKI(static_cast<int16_t>(static_cast<uint16_t>(width))));
    });
}

int ExcelFile::SetFont(const std::string& FontName, int FontHeight, int FontFormat) {
    return Run([&] {
        // The height is stored in twentieths of a point: 10 becomes 200. 1638 still fits (32760),
        // 1639 raises.
        const long height = static_cast<long>(FontHeight) * 20;
        if (height < -32768 || height > 32767) rt::Raise(kErrOverflow, "Overflow");
        std::string data = MKI(static_cast<int16_t>(height));
        data += static_cast<char>(Byte(FontFormat));
        data += '\0';
        Put(49, data + Counted(FontName));
    });
}

int ExcelFile::SetHeader(const std::string& HeaderText) {
    return Run([&] { Put(20, Counted(HeaderText)); });
}

int ExcelFile::SetFooter(const std::string& FooterText) {
    return Run([&] { Put(21, Counted(FooterText)); });
}

int ExcelFile::SetFilePassword(const std::string& PasswordText) {
    return Run([&] {
        // Called only for its range check; unlike the header and footer, this record has no length
        // byte in front of the text.
        Byte(static_cast<long>(PasswordText.size()));
        Put(47, PasswordText);
    });
}

void ExcelFile::PrintGridLines(bool newvalue) {
    Run([&] { Put(43, MKI(newvalue ? 1 : 0)); });
}

void ExcelFile::ProtectSpreadsheet(bool newvalue) {
    Run([&] { Put(18, MKI(newvalue ? 1 : 0)); });
}

// Cells refer to a format by its position in this list, so inserting or reordering entries changes
// how written cells look.
int ExcelFile::WriteDefaultFormats() {
    const std::string q = "\"";
    const std::string formats[] = {"General",
                                   "0",
                                   "0.00",
                                   "#,##0",
                                   "#,##0.00",
                                   "#,##0\\ " + q + "$" + q + ";\\-#,##0\\ " + q + "$" + q,
                                   "#,##0\\ " + q + "$" + q + ";[Red]\\-#,##0\\ " + q + "$" + q,
                                   "#,##0.00\\ " + q + "$" + q + ";\\-#,##0.00\\ " + q + "$" + q,
                                   "#,##0.00\\ " + q + "$" + q + ";[Red]\\-#,##0.00\\ " + q + "$" + q,
                                   "0%",
                                   "0.00%",
                                   "0.00E+00",
                                   "dd/mm/yy",
                                   "dd/\\ mmm\\ yy",
                                   "dd/\\ mmm",
                                   "mmm\\ yy",
                                   "h:mm\\ AM/PM",
                                   "h:mm:ss\\ AM/PM",
                                   "hh:mm",
                                   "hh:mm:ss",
                                   "dd/mm/yy\\ hh:mm",
                                   "##0.0E+0",
                                   "mm:ss",
                                   "@"};
    return Run([&] {
        // The list has 24 entries, numbered 0 to 23; this number has to change along with the
        // list.
        Put(31, MKI(23));  // the highest format index
        for (const std::string& f : formats) Put(30, Counted(f));
    });
}
