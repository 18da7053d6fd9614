#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <string>

#include "platform/office/CellRef.h"
#include "platform/office/XlsxReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/support/TempDir.h"

using office::XlsxReader;
using office::XlsxWriter;
using rt::Variant;

TEST(CellRef, ColumnsPastZ) {
    struct Case { long col; const char* letters; };
    const Case cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(office::ColumnLetters(c.col), c.letters);
        long row = 0, col = 0;
        ASSERT_TRUE(office::ParseCellRef(std::string(c.letters) + "12", row, col)) << c.letters;
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, 12);
    }
    EXPECT_EQ(office::ColumnLetters(0), "");
    EXPECT_EQ(office::ColumnLetters(16385), "");
    long row, col;
    for (const char* bad : {"", "12", "A", "A0", "1A", "A1B", "XFE1", "A1048577"})
        EXPECT_FALSE(office::ParseCellRef(bad, row, col)) << bad;
}

TEST(Xlsx, AWrittenFileReadsBackCellByCell) {
    testsupport::TempDir dir;
    const std::string path = dir.file("barang.xlsx");
    XlsxWriter book;
    auto& items = book.Sheet("Barang");
    items.SetText(1, 1, "Kode");
    items.SetText(1, 2, "Nama");
    items.SetText(2, 1, "A001");
    items.SetText(2, 2, "Kopi \"tubruk\" & <susu> é");
    items.SetNumber(2, 3, 12500.75);
    items.SetDate(2, 4, rt::DateTime::fromParts(2026, 12, 5));
    items.SetDate(2, 5, rt::DateTime::fromParts(2026, 12, 5, 14, 30));
    items.SetText(3, 1, "=1+1");  // text, never a formula
    items.SetValue(3, 2, Variant(true));
    items.SetValue(3, 3, Variant(rt::Currency::fromDouble(1.5)));
    items.SetValue(3, 4, Variant::Null());
    items.SetText(4, 28, "AB4");  // past Z
    book.Sheet("Lain").SetText(1, 1, "second sheet");
    EXPECT_EQ(&book.Sheet("barang"), &items);  // letter case ignored
    ASSERT_TRUE(book.Save(path)) << book.LastError();
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    XlsxReader in;
    ASSERT_TRUE(in.Open(path)) << in.LastError();
    EXPECT_EQ(in.SheetName(), "Barang");
    EXPECT_EQ(in.Cell(1, 1), Variant("Kode"));
    EXPECT_EQ(in.Cell(2, 2), Variant("Kopi \"tubruk\" & <susu> é"));
    EXPECT_EQ(in.Cell(2, 3), Variant(12500.75));
    EXPECT_EQ(in.Cell(2, 4), Variant(rt::DateTime::fromParts(2026, 12, 5).serial));  // dates as numbers
    EXPECT_DOUBLE_EQ(in.Cell(2, 5).asDouble(), rt::DateTime::fromParts(2026, 12, 5, 14, 30).serial);
    EXPECT_EQ(in.Cell(3, 1), Variant("=1+1"));
    EXPECT_EQ(in.Cell(3, 2).type(), rt::VarType::Boolean);
    EXPECT_EQ(in.Cell(3, 3), Variant(1.5));
    EXPECT_TRUE(in.Cell(3, 4).isEmpty());
    EXPECT_EQ(in.Cell(4, 28), Variant("AB4"));
    EXPECT_EQ(in.LastRow(), 4);
    EXPECT_EQ(in.LastColumn(), 28);
}

TEST(Xlsx, AnEmptyWorkbookStillHasASheet) {
    testsupport::TempDir dir;
    XlsxWriter book;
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
        EXPECT_FALSE(book.Save(dir.file("no-folder/c.xlsx")));
        EXPECT_FALSE(book.LastError().empty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

namespace {

// A workbook put together by hand, as another spreadsheet program may write
// one: inline and rich shared strings, a text formula result, an error,
// cells without references, namespace prefixes, the sheet elsewhere.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, text] : parts) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(Xlsx, ReadsWhatOtherProgramsWrite) {
    testsupport::TempDir dir;
    const std::string path = dir.file("other.xlsx");
    const std::string ns = R"(xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    WriteZip(path, {
        {"xl/workbook.xml", "<x:workbook " + ns + "><x:sheets><x:sheet name=\"Data\" sheetId=\"1\" r:id=\"rId7\"/><x:sheet name=\"B\" sheetId=\"2\" r:id=\"rId8\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId8" Target="worksheets/b.xml"/><Relationship Id="rId7" Target="/xl/worksheets/data.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml", "<x:sst " + ns + "><x:si><x:t>Kode</x:t></x:si><x:si><x:r><x:t>Ko</x:t></x:r><x:r><x:t>pi</x:t></x:r></x:si></x:sst>"},
        {"xl/worksheets/data.xml", "<x:worksheet " + ns + "><x:sheetData>"
            "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c><x:c r=\"AA1\" t=\"inlineStr\"><x:is><x:t>inline</x:t></x:is></x:c></x:row>"
            "<x:row r=\"3\"><x:c r=\"A3\"><x:v>1.5E3</x:v></x:c><x:c r=\"B3\" t=\"str\"><x:f>A1&amp;\"x\"</x:f><x:v>Kodex</x:v></x:c><x:c r=\"C3\" t=\"e\"><x:v>#N/A</x:v></x:c>"
            "<x:c r=\"D3\" t=\"s\"><x:v>99</x:v></x:c><x:c r=\"E3\"/></x:row>"
            "<x:row><x:c><x:v>7</x:v></x:c></x:row>"
            "</x:sheetData></x:worksheet>"},
    });
    XlsxReader in;
    ASSERT_TRUE(in.Open(path)) << in.LastError();
    EXPECT_EQ(in.SheetName(), "Data");
    EXPECT_EQ(in.Cell(1, 1), Variant("Kode"));
    EXPECT_EQ(in.Cell(1, 2), Variant("Kopi"));  // no reference: the next column
    EXPECT_EQ(in.Cell(1, 27), Variant("inline"));
    EXPECT_EQ(in.Cell(3, 1), Variant(1500.0));
    EXPECT_EQ(in.Cell(3, 2), Variant("Kodex"));
    EXPECT_EQ(in.Cell(3, 3), Variant("#N/A"));
    EXPECT_TRUE(in.Cell(3, 4).isEmpty());  // a shared string that is not there
    EXPECT_TRUE(in.Cell(3, 5).isEmpty());
    EXPECT_EQ(in.Cell(4, 1), Variant(7.0));  // no row number: the next row
    EXPECT_EQ(in.LastRow(), 4);
    EXPECT_EQ(in.LastColumn(), 27);
}

TEST(Xlsx, FilesThatAreNoWorkbookAreRefused) {
    testsupport::TempDir dir;
    XlsxReader in;
    EXPECT_FALSE(in.Open(dir.file("missing.xlsx")));
    EXPECT_FALSE(in.LastError().empty());
    WriteZip(dir.file("nobook.xlsx"), {{"hello.txt", "hi"}});
    EXPECT_FALSE(in.Open(dir.file("nobook.xlsx")));
    WriteZip(dir.file("broken.xlsx"), {{"xl/workbook.xml", "<workbook><sheets><sheet name='S' r:id='rId1'"}});
    EXPECT_FALSE(in.Open(dir.file("broken.xlsx")));
    EXPECT_TRUE(in.Cell(1, 1).isEmpty());
}
