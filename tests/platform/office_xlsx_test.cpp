/*
 * Covers cell references, the workbook writer and the streaming reader, mostly by saving or
 * hand-building a package in a temporary folder and reading it back. The unqualified XlsxReader is
 * the test helper that holds a whole sheet and takes row and column; cases about row order, limits
 * and memory use office::XlsxReader, which must be opened and then advanced with NextRow() before
 * a cell is read by column. WriteZip packs raw parts, and WriteBook and ItemRow build on it to
 * give one-sheet workbooks with predictable values.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/office/CellRef.h"
#include "platform/office/XlsxReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/support/TempDir.h"
#include "tests/support/XlsxCells.h"
#include "tests/support/ZipDirectory.h"

using XlsxReader = testsupport::XlsxCells;  // the sheet read whole, cell by cell
using office::XlsxWriter;
using rt::Variant;

TEST(CellRef, ColumnsPastZ) {
    struct Case {
        long col;
        const char* letters;
    };
    // Column letters count in base 26 without a zero digit, so the cases sit on each carry: 52 is
    // 1*26+26, AZ, and 53 is 2*26+1, BA. The last, XFD, is 24*676+6*26+4 = 16384, the widest
    // column accepted.
    const Case cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},   {52, "AZ"},
                          {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(office::ColumnLetters(c.col), c.letters);
        long row = 0, col = 0;
        ASSERT_TRUE(office::ParseCellRef(std::string(c.letters) + "12", row, col)) << c.letters;
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, 12);
    }
    // Columns outside 1 to 16384 give an empty string rather than an error.
    EXPECT_EQ(office::ColumnLetters(0), "");
    EXPECT_EQ(office::ColumnLetters(16385), "");
    long row, col;
    // Both parts are required, letters first, with nothing after the digits. Rows start at 1, and
    // the last two cases are one past the limits: XFE is column 16385, and row 1048577 follows the
    // last row, 1048576. Only the result is checked, so row and col may stay unset.
    for (const char* bad : {"", "12", "A", "A0", "1A", "A1B", "XFE1", "A1048577"})
        EXPECT_FALSE(office::ParseCellRef(bad, row, col)) << bad;
}

TEST(Xlsx, AWrittenFileReadsBackCellByCell) {
    testsupport::TempDir dir;
    const std::string path = dir.file("barang.xlsx");
    XlsxWriter book;
    // This reference is used again after a second sheet has been added. The address comparison
    // further down therefore also shows that adding a sheet does not move the earlier ones.
    auto& items = book.Sheet("Barang");
    items.SetText(1, 1, "Kode");
    items.SetText(1, 2, "Nama");
    items.SetText(2, 1, "A001");
    // Quotes, an ampersand, angle brackets and a two-byte UTF-8 letter: the text must come back
    // unchanged although XML reserves some of these characters.
    items.SetText(2, 2, "Kopi \"tubruk\" & <susu> é");
    items.SetNumber(2, 3, 12500.75);
    items.SetDate(2, 4, rt::DateTime::fromParts(2026, 12, 5));
    items.SetDate(2, 5, rt::DateTime::fromParts(2026, 12, 5, 14, 30));
    items.SetText(3, 1, "=1+1");  // text, never a formula
    items.SetValue(3, 2, Variant(true));
    items.SetValue(3, 3, Variant(rt::Currency::fromDouble(1.5)));
    // Null has no counterpart in the file; it reads back as an empty cell.
    items.SetValue(3, 4, Variant::Null());
    items.SetText(4, 28, "AB4");  // past Z
    book.Sheet("Lain").SetText(1, 1, "second sheet");
    EXPECT_EQ(&book.Sheet("barang"), &items);  // letter case ignored
    ASSERT_TRUE(book.Save(path)) << book.LastError();
    // No file with the .part suffix may remain beside the workbook once Save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    XlsxReader in;
    ASSERT_TRUE(in.Open(path)) << in.LastError();
    EXPECT_EQ(in.SheetName(), "Barang");
    EXPECT_EQ(in.Cell(1, 1), Variant("Kode"));
    EXPECT_EQ(in.Cell(2, 2), Variant("Kopi \"tubruk\" & <susu> é"));
    EXPECT_EQ(in.Cell(2, 3), Variant(12500.75));
    EXPECT_EQ(in.Cell(2, 4), Variant(rt::DateTime::fromParts(2026, 12, 5).serial));  // dates as numbers
    // 14:30 is the fraction 14.5/24 = 0.604166..., which has no exact binary or decimal form, so
    // this comparison allows a few units in the last place. The whole-day serial above is compared
    // exactly.
    EXPECT_DOUBLE_EQ(in.Cell(2, 5).asDouble(), rt::DateTime::fromParts(2026, 12, 5, 14, 30).serial);
    EXPECT_EQ(in.Cell(3, 1), Variant("=1+1"));
    EXPECT_EQ(in.Cell(3, 2).type(), rt::VarType::Boolean);
    EXPECT_EQ(in.Cell(3, 3), Variant(1.5));
    EXPECT_TRUE(in.Cell(3, 4).isEmpty());
    EXPECT_EQ(in.Cell(4, 28), Variant("AB4"));
    EXPECT_EQ(in.LastRow(), 4);
    // The widest row sets this: only row 4 reaches column 28, AB, while the others end at column 5
    // or before.
    EXPECT_EQ(in.LastColumn(), 28);
}

TEST(Xlsx, AnEmptyWorkbookStillHasASheet) {
    testsupport::TempDir dir;
    XlsxWriter book;
    // Sheet() was never called, yet Save must succeed and the result must open with no rows, since
    // the reader needs a sheet to open.
    ASSERT_TRUE(book.Save(dir.file("empty.xlsx"))) << book.LastError();
    XlsxReader in;
    ASSERT_TRUE(in.Open(dir.file("empty.xlsx")));
    EXPECT_EQ(in.LastRow(), 0);
    EXPECT_TRUE(in.Cell(1, 1).isEmpty());
}

TEST(Xlsx, WriteFailuresLeaveNoFile) {
    testsupport::TempDir dir;
    {
        XlsxWriter book;
        // The setters report nothing themselves. A bad sheet name, or row 0 in the next block,
        // shows up only when Save returns false, so callers must check Save.
        book.Sheet("bad/name").SetText(1, 1, "x");
        EXPECT_FALSE(book.Save(dir.file("a.xlsx")));
        EXPECT_NE(book.LastError().find("bad/name"), std::string::npos) << book.LastError();
    }
    {
        XlsxWriter book;
        book.Sheet("S").SetText(0, 1, "x");
        EXPECT_FALSE(book.Save(dir.file("b.xlsx")));
    }
    {
        XlsxWriter book;
        book.Sheet("S").SetText(1, 1, "x");
        // Here the contents are fine and the target folder is absent, so the failure comes from
        // the file system.
        EXPECT_FALSE(book.Save(dir.file("no-folder/c.xlsx")));
        EXPECT_FALSE(book.LastError().empty());
    }
    // The folder must be empty after all three failures, which rules out half-written temporary
    // files as well as the targets.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

namespace {

// A workbook put together by hand, as another spreadsheet program may write
// one: inline and rich shared strings, a text formula result, an error,
// cells without references, namespace prefixes, the sheet elsewhere.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts,
              bool stored = false) {
    int err = 0;
    // Truncation lets a caller write the same path twice and get only the second set of parts;
    // without it the old entries would remain in the archive.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // A failed ASSERT returns from this helper only. The calling test goes on and then fails at
    // its own Open checks.
    ASSERT_NE(z, nullptr);
    // The names bind by reference to the caller's strings. With a last argument of 0,
    // zip_source_buffer neither copies nor frees the data, and libzip reads it only in zip_close,
    // so a copy made per iteration would be gone by then.
    for (const auto& [name, text] : parts) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        const zip_int64_t entry = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
        ASSERT_GE(entry, 0);
        if (stored) zip_set_file_compression(z, zip_uint64_t(entry), ZIP_CM_STORE, 0);
    }
    // Compression and writing happen here, so most errors in the parts or the path surface at this
    // call.
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(Xlsx, ReadsWhatOtherProgramsWrite) {
    testsupport::TempDir dir;
    const std::string path = dir.file("other.xlsx");
    const std::string ns =
        R"(xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    // The relationships are listed in reverse, so the first sheet has to be found through rId7 and
    // not by position, and its target is an absolute path while the other is relative. The part
    // for sheet B is absent from the package, so opening must not depend on sheets other than the
    // first.
    WriteZip(
        path,
        {
            {"xl/workbook.xml", "<x:workbook " + ns +
                                    "><x:sheets><x:sheet name=\"Data\" sheetId=\"1\" r:id=\"rId7\"/><x:sheet "
                                    "name=\"B\" sheetId=\"2\" r:id=\"rId8\"/></x:sheets></x:workbook>"},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId8" Target="worksheets/b.xml"/><Relationship Id="rId7" Target="/xl/worksheets/data.xml"/></Relationships>)"},
            {"xl/sharedStrings.xml",
             "<x:sst " + ns +
                 "><x:si><x:t>Kode</x:t></x:si><x:si><x:r><x:t>Ko</x:t></x:r><x:r><x:t>pi</x:t></x:r></x:si></x:sst>"},
            {"xl/worksheets/data.xml",
             "<x:worksheet " + ns +
                 "><x:sheetData>"
                 "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c><x:c r=\"AA1\" "
                 "t=\"inlineStr\"><x:is><x:t>inline</x:t></x:is></x:c></x:row>"
                 "<x:row r=\"3\"><x:c r=\"A3\"><x:v>1.5E3</x:v></x:c><x:c r=\"B3\" "
                 "t=\"str\"><x:f>A1&amp;\"x\"</x:f><x:v>Kodex</x:v></x:c><x:c r=\"C3\" t=\"e\"><x:v>#N/A</x:v></x:c>"
                 "<x:c r=\"D3\" t=\"s\"><x:v>99</x:v></x:c><x:c r=\"E3\"/></x:row>"
                 "<x:row><x:c><x:v>7</x:v></x:c></x:row>"
                 "</x:sheetData></x:worksheet>"},
        });
    XlsxReader in;
    ASSERT_TRUE(in.Open(path)) << in.LastError();
    EXPECT_EQ(in.SheetName(), "Data");
    EXPECT_EQ(in.Cell(1, 1), Variant("Kode"));
    // The cell follows A1, so it takes column 2. Its shared text, index 1, is made of two runs,
    // "Ko" and "pi", which are joined.
    EXPECT_EQ(in.Cell(1, 2), Variant("Kopi"));  // no reference: the next column
    EXPECT_EQ(in.Cell(1, 27), Variant("inline"));
    EXPECT_EQ(in.Cell(3, 1), Variant(1500.0));
    // The stored result is returned, not the formula; the error cell below likewise gives its
    // text.
    EXPECT_EQ(in.Cell(3, 2), Variant("Kodex"));
    EXPECT_EQ(in.Cell(3, 3), Variant("#N/A"));
    EXPECT_TRUE(in.Cell(3, 4).isEmpty());  // a shared string that is not there
    EXPECT_TRUE(in.Cell(3, 5).isEmpty());
    // The row element follows row 3, so it becomes row 4, and its only cell, also without a
    // reference, starts at column 1.
    EXPECT_EQ(in.Cell(4, 1), Variant(7.0));  // no row number: the next row
    EXPECT_EQ(in.LastRow(), 4);
    EXPECT_EQ(in.LastColumn(), 27);
}

TEST(Xlsx, FilesThatAreNoWorkbookAreRefused) {
    testsupport::TempDir dir;
    // One reader goes through all three failures: no file, an archive without a workbook part, and
    // a workbook part cut off inside a tag. A failed Open must leave it usable for the next try
    // and holding no cells.
    XlsxReader in;
    EXPECT_FALSE(in.Open(dir.file("missing.xlsx")));
    EXPECT_FALSE(in.LastError().empty());
    WriteZip(dir.file("nobook.xlsx"), {{"hello.txt", "hi"}});
    EXPECT_FALSE(in.Open(dir.file("nobook.xlsx")));
    WriteZip(dir.file("broken.xlsx"), {{"xl/workbook.xml", "<workbook><sheets><sheet name='S' r:id='rId1'"}});
    EXPECT_FALSE(in.Open(dir.file("broken.xlsx")));
    EXPECT_TRUE(in.Cell(1, 1).isEmpty());
}

namespace {

// Declares the main namespace as the default, so the parts built from it use unprefixed element
// names, unlike the x: names in the case above.
const std::string kSheetNs =
    R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// A workbook of one sheet, "Barang", from the sheet's <sheetData> rows (and
// what comes before them) and the shared texts.
void WriteBook(const std::string& path, const std::string& beforeData, const std::string& rows,
               const std::string& shared = "<si><t>KOPI</t></si>", bool stored = false) {
    // The default shared table has a single text, so index 0, the one ItemRow refers to, reads as
    // KOPI.
    WriteZip(
        path,
        {
            {"xl/workbook.xml",
             "<workbook " + kSheetNs +
                 "><sheets><sheet name=\"Barang\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
            {"xl/sharedStrings.xml", "<sst " + kSheetNs + ">" + shared + "</sst>"},
            {"xl/worksheets/sheet1.xml",
             "<worksheet " + kSheetNs + ">" + beforeData + "<sheetData>" + rows + "</sheetData></worksheet>"},
        },
        stored);
}

// Gives a row with two cells: column B points to shared text 0 and column E holds the row number.
// ItemRow(5) yields B5 and E5 = 5, so a reader's position can be checked against its data. The
// string must end in the closing row tag, since the large-sheet case inserts a cell just before
// it.
std::string ItemRow(long row) {
    return "<row r=\"" + std::to_string(row) + "\"><c r=\"B" + std::to_string(row) + "\" t=\"s\"><v>0</v></c><c r=\"E" +
           std::to_string(row) + "\"><v>" + std::to_string(row) + "</v></c></row>";
}

}  // namespace

TEST(Xlsx, RowsComeOneAtATimeInTheOrderOfTheFile) {
    testsupport::TempDir dir;
    const std::string path = dir.file("rows.xlsx");
    WriteBook(path, "<dimension ref=\"A1:E7\"/>", ItemRow(2) + "<row r=\"3\"/>" + ItemRow(5) + ItemRow(7));
    office::XlsxReader in;
    ASSERT_TRUE(in.Open(path)) << in.LastError();
    EXPECT_EQ(in.SheetName(), "Barang");
    // Taken from the dimension A1:E7, whose last row is 7, before any row has been read; only
    // three rows hold cells.
    EXPECT_EQ(in.DeclaredRows(), 7);
    for (long row : {2, 5, 7}) {  // a row without cells is passed over
        ASSERT_TRUE(in.NextRow()) << row;
        EXPECT_EQ(in.Row(), row);
        EXPECT_EQ(in.LastColumn(), 5);
        EXPECT_EQ(in.Cell(2), Variant("KOPI"));
        EXPECT_TRUE(in.Cell(3).isEmpty());
        EXPECT_EQ(in.Cell(5), Variant(double(row)));
        EXPECT_TRUE(in.Cell(6).isEmpty());
    }
    EXPECT_FALSE(in.NextRow());
    // NextRow returns false both at the end and on failure, so an empty LastError is what marks a
    // normal end. The last row's cells are dropped at that point too.
    EXPECT_EQ(in.LastError(), "");
    EXPECT_TRUE(in.Cell(2).isEmpty());
}

// Each limit refuses the workbook with a message that states it: sizes from
// the package's directory before anything is unpacked (the parts below are
// small, their directory claims they are not), rows from the sheet's own
// dimension or, for a sheet without one, from its rows counted at the open,
// before any row is taken; a dimension that says too little is caught at the
// row past the limit.
TEST(Xlsx, AWorkbookPastItsLimitsIsRefusedSayingWhichLimit) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string dimension;
        std::string rows;
        const char* entry;  // the part whose directory size is rewritten
        uint32_t claimed;   // to this many bytes
        bool opens;         // the refusal comes only at the row past the limit
        const char* message;
    };
    // The largest claim, 250 * 1048576 = 262144000, fits in 32 bits.
    const uint32_t mb = 1024 * 1024;
    // The three size cases go over their limits only in the directory. In "row" there are just
    // three row elements, but their numbers reach 500002, so the limit follows row numbers, not
    // the count of elements. "row of a dimension" declares 3 rows, passes the open, and must stop
    // at row 500002.
    const Case cases[] = {
        {"sheet", "", ItemRow(2), "xl/worksheets/sheet1.xml", 250 * mb, false,
         "Workbook terlalu besar: sheet Barang berisi 250 MB setelah dibuka (paling besar 200 MB)"},
        {"texts", "", ItemRow(2), "xl/sharedStrings.xml", 60 * mb, false,
         "Workbook terlalu besar: teks bersamanya berisi 60 MB setelah dibuka (paling besar 50 MB)"},
        {"book", "", ItemRow(2), "xl/workbook.xml", 9 * mb, false, "Bagian xl/workbook.xml terlalu besar"},
        {"dimension", "<dimension ref=\"A1:I600000\"/>", ItemRow(2), nullptr, 0, false,
         "Sheet Barang terlalu panjang: lebih dari 500000 baris (paling banyak 500000 baris yang bisa dibaca)"},
        {"row", "", ItemRow(2) + "<row r=\"500001\"/>" + ItemRow(500002), nullptr, 0, false,
         "Sheet Barang terlalu panjang: lebih dari 500000 baris (paling banyak 500000 baris yang bisa dibaca)"},
        {"row of a dimension", "<dimension ref=\"A1:E3\"/>", ItemRow(2) + ItemRow(500002), nullptr, 0, true,
         "Sheet Barang terlalu panjang: lebih dari 500000 baris (paling banyak 500000 baris yang bisa dibaca)"},
        {"doctype", "", "", nullptr, 0, false, "Bagian xl/worksheets/sheet1.xml bukan XML yang sah"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".xlsx");
        WriteBook(path, c.dimension, c.rows);
        // This has to follow WriteBook, because it alters the finished archive.
        if (c.entry) {
            ASSERT_TRUE(testsupport::DeclareUnpackedSize(path, c.entry, c.claimed));
        }
        // Replaces the workbook just written with one whose cell text comes from nested entities:
        // b is five times a, 50 characters. The sheet is refused as invalid XML instead of being
        // expanded.
        if (std::string(c.name) == "doctype")
            WriteZip(
                path,
                {{"xl/workbook.xml",
                  "<workbook " + kSheetNs + "><sheets><sheet name=\"B\" r:id=\"rId1\"/></sheets></workbook>"},
                 {"xl/worksheets/sheet1.xml",
                  "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                  "<worksheet><sheetData><row r=\"2\"><c t=\"str\"><v>&b;</v></c></row></sheetData></worksheet>"}});
        office::XlsxReader in;
        if (!c.opens) {
            EXPECT_FALSE(in.Open(path));
            EXPECT_EQ(in.LastError(), c.message);
            // After a refused Open there is nothing to iterate.
            EXPECT_FALSE(in.NextRow());
            continue;
        }
        ASSERT_TRUE(in.Open(path)) << in.LastError();
        ASSERT_TRUE(in.NextRow());
        EXPECT_EQ(in.Row(), 2);
        // The row past the limit ends the loop just as the end of the sheet would. A caller that
        // skips LastError would take a cut-off sheet for a complete one.
        EXPECT_FALSE(in.NextRow());
        EXPECT_EQ(in.LastError(), c.message);
    }
}

// The memory the reader needs does not grow with the sheet: a sheet of
// 32 MB is read to its end in a child process allowed 16 MB more than it
// holds when it starts.
TEST(Xlsx, ALargeSheetIsReadInALittleMemory) {
    testsupport::TempDir dir;
    const std::string path = dir.file("large.xlsx");
    // Holds the number of the last row written. The first is 2, so the sheet has rows - 1 of them.
    long rows = 1;
    {
        // Rows of some 300 bytes, an item's name written out in each.
        const std::string name = "<c t=\"inlineStr\"><is><t>" + std::string(240, 'x') + "</t></is></c>";
        std::string data;
        data.reserve(34 * 1024 * 1024);
        while (data.size() < 32u * 1024 * 1024) {
            std::string row = ItemRow(++rows);
            // Six characters is the length of the closing row tag, so the name goes in after E as
            // the row's last cell. It has no reference and therefore lands in column 6.
            data += row.insert(row.size() - 6, name);
        }
        // A sheet at the row limit or over it could be refused for its length, and the case would
        // no longer measure memory.
        ASSERT_LT(rows, office::MaxSheetRows);
        WriteBook(path, "", data, "<si><t>KOPI</t></si>", true);  // stored as it is: quicker to write and read
    }
    // The address-space limit applies to a whole process, so it is set in a child and the test
    // runner keeps its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        long vmSize = 0;  // kB
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) vmSize = std::atol(line.c_str() + 7);
        // VmSize is in kB and the limit in bytes. With 200000 kB in use, the limit is (200000 +
        // 16384) * 1024 = 221577216 bytes.
        const rlimit limit{rlim_t(vmSize + 16 * 1024) * 1024, rlim_t(vmSize + 16 * 1024) * 1024};
        // The child leaves through _exit, which skips destructors and exit handlers, so the folder
        // object it shares with the parent is torn down only there. The codes tell the failures
        // apart: 3 setup, 4 open, 5 totals or a read error, 6 a wrong name cell.
        if (vmSize == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        office::XlsxReader in;
        if (!in.Open(path)) _exit(4);
        long seen = 0;
        double sum = 0;
        while (in.NextRow()) {
            ++seen;
            sum += in.Cell(5).asDouble();
            if (in.Cell(6).asString().size() != 240) _exit(6);
        }
        // Column 5 holds the row numbers 2 to rows, whose sum is rows*(rows+1)/2 - 1; for rows = 4
        // that is 2+3+4 = 9. The values stay far below 2^53, so comparing doubles with == is
        // exact.
        _exit(in.LastError().empty() && seen == rows - 1 && sum == double(rows) * double(rows + 1) / 2 - 1 ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only for a child that exited by itself, so this check must come
    // before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status)) << "the reader ran out of memory (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
