// The worksheet writer: the records it writes, read back byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "pos/shell/common/ExcelFile.h"
#include "tests/support/TempDir.h"

namespace {

// One record of the file, its four-byte header taken off: the type is kept, the length is
// data.size().
struct Record {
    int type;
    std::string data;
};

// Splits the file into records: two bytes of type, two of length, low byte first, then the data.
// The bytes 0a 00 00 00 give type 10 with no data and move on by 4. A length running past the end
// gives clipped data and puts i beyond the file size, which the check after the loop reports.
std::vector<Record> ReadRecords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string b = ss.str();
    std::vector<Record> out;
    size_t i = 0;
    // A char may be signed: without the cast c8 would become -56 and its sign bits would spoil the
    // upper byte.
    auto u16 = [&](size_t at) { return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8); };
    while (i + 4 <= b.size()) {
        const int type = u16(i);
        const size_t len = u16(i + 2);
        out.push_back({type, b.substr(i + 4, len)});
        i += 4 + len;
    }
    EXPECT_EQ(i, b.size()) << "records end where the file ends";
    return out;
}

// Reads two bytes, low one first, as a signed number: 3f 9c is 39999 unsigned and comes out as
// -25537. The caller makes sure that both bytes exist.
int U16(const std::string& s, size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8));
}

// The records after the start record and the 25 format records.
std::vector<Record> Body(const std::vector<Record>& all) { return {all.begin() + 26, all.end()}; }

class ExcelFileTest : public ::testing::Test {
protected:
    std::string Path() const { return dir_.file("out.xls"); }
    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(ExcelFileTest, CreateWritesStartAndFormatsCloseWritesEnd) {
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const auto r = ReadRecords(Path());
    // Even without cells there are 27 records: the start, the 25 format records and the end, which
    // therefore sits at index 26.
    ASSERT_EQ(r.size(), 27u);
    EXPECT_EQ(r[0].type, 9);
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // stop.
    EXPECT_EQ(r[0].data, std::string("\x02\x00\x0a\x00", 4));
    EXPECT_EQ(r[1].type, 31);
    EXPECT_EQ(U16(r[1].data, 0), 23);
    EXPECT_EQ(r[2].type, 30);
    // Texts carry their length in one byte in front, 7 for General; the substr(1) calls below step
    // over it.
    EXPECT_EQ(r[2].data, std::string("\x07") + "General");
    EXPECT_EQ(r[7].data.substr(1), "#,##0\\ \"$\";\\-#,##0\\ \"$\"");
    EXPECT_EQ(r[10].data.substr(1), "#,##0.00\\ \"$\";[Red]\\-#,##0.00\\ \"$\"");
    EXPECT_EQ(r[25].data, std::string("\x01") + "@");
    EXPECT_EQ(r[26].type, 10);
    EXPECT_TRUE(r[26].data.empty());
}

TEST_F(ExcelFileTest, CellsAreWrittenZeroBasedWithTheirAttributes) {
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsInteger, 1, 2, 0, 1, 1, rt::Variant(-2.0), 3), 0);
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsNumber, 0, 0, 0, 2, 3, rt::Variant(12.5)), 0);
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsText, 0, 1, 0, 40000, 5, rt::Variant(std::string("Kopi"))), 0);
    EXPECT_EQ(x.WriteValue(7, 0, 0, 0, 1, 1, rt::Variant(1.0)), 0);  // another type writes nothing
    ASSERT_EQ(x.CloseFile(), 0);
    const auto r = Body(ReadRecords(Path()));
    // Three cells and the end record: the call with type 7 returned 0 but left nothing.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].type, 2);
    // Row 1 and column 1 are stored as 0 and 0, two bytes each, then come three attribute bytes,
    // then -2 as fe ff.
    EXPECT_EQ(r[0].data, std::string("\x00\x00\x00\x00\x00\x04\x02\xfe\xff", 9));
    EXPECT_EQ(r[1].type, 3);
    // Seven bytes of position and attributes, then the eight of the double.
    ASSERT_EQ(r[1].data.size(), 15u);
    EXPECT_EQ(U16(r[1].data, 0), 1);
    EXPECT_EQ(U16(r[1].data, 2), 2);
    double d = 0;
    // Offset 7 is not aligned for a double, so the bytes are copied out instead of read through a
    // cast pointer.
    std::memcpy(&d, r[1].data.data() + 7, 8);
    EXPECT_EQ(d, 12.5);
    EXPECT_EQ(r[2].type, 4);
    EXPECT_EQ(U16(r[2].data, 0), 39999 - 65536);  // wraps into the signed range
    EXPECT_EQ(r[2].data.substr(7), std::string("\x04") + "Kopi");
    EXPECT_EQ(r[3].type, 10);
}

TEST_F(ExcelFileTest, SheetRecords) {
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    EXPECT_EQ(x.SetFont("Arial", 10, 1), 0);
    EXPECT_EQ(x.SetColumnWidth(1, 3, 12), 0);
    EXPECT_EQ(x.SetMargin(ExcelFile::xlsLeftMargin, 1.5), 0);
    EXPECT_EQ(x.SetHeader("Kepala"), 0);
    EXPECT_EQ(x.SetFooter("Kaki"), 0);
    EXPECT_EQ(x.SetFilePassword("abc"), 0);
    x.PrintGridLines(false);
    x.ProtectSpreadsheet(true);
    ASSERT_EQ(x.CloseFile(), 0);
    const auto r = Body(ReadRecords(Path()));
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].type, 49);
    // The size is stored in twentieths of a point: 10 becomes 200, or c8. Arial is a separate
    // literal because its A is a hex digit and would be taken into \x05.
    EXPECT_EQ(r[0].data, std::string("\xc8\x00\x01\x00\x05", 5) + "Arial");
    EXPECT_EQ(r[1].type, 36);
    // Columns 1 to 3 become 0 to 2, and the width counts 256ths of a character: 12 is 0c00, low
    // byte first.
    EXPECT_EQ(r[1].data, std::string("\x00\x02\x00\x0c", 4));
    EXPECT_EQ(r[2].type, 38);
    EXPECT_EQ(r[2].data.size(), 8u);
    EXPECT_EQ(r[3].type, 20);
    EXPECT_EQ(r[3].data, std::string("\x06") + "Kepala");
    EXPECT_EQ(r[4].type, 21);
    EXPECT_EQ(r[5].type, 47);
    EXPECT_EQ(r[5].data, "abc");
    EXPECT_EQ(r[6].type, 43);
    EXPECT_EQ(r[6].data, std::string("\x00\x00", 2));
    EXPECT_EQ(r[7].type, 18);
    EXPECT_EQ(r[7].data, std::string("\x01\x00", 2));
}

TEST_F(ExcelFileTest, PageBreaksAreSortedAndZeroBased) {
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    for (long row : {30, 10, 20}) EXPECT_EQ(x.InsertHorizPageBreak(row), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const auto r = Body(ReadRecords(Path()));
    // Three calls give one record, holding the count and then the rows in rising order, each less
    // one: (1 + 3) numbers of two bytes make 8.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].type, 27);
    ASSERT_EQ(r[0].data.size(), 8u);
    EXPECT_EQ(U16(r[0].data, 0), 3);
    EXPECT_EQ(U16(r[0].data, 2), 9);
    EXPECT_EQ(U16(r[0].data, 4), 19);
    EXPECT_EQ(U16(r[0].data, 6), 29);
    EXPECT_EQ(r[1].type, 10);
}

TEST_F(ExcelFileTest, WhatDoesNotFitIsRefusedAndNotWritten) {
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    // The length has a single byte, so 256 letters are refused and 255, further down, are
    // accepted. Failure is a returned number, not an exception.
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsText, 0, 0, 0, 1, 1, rt::Variant(std::string(256, 'a'))), 6);
    // Integers are stored in two signed bytes, so 32767 is the highest.
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsInteger, 0, 0, 0, 1, 1, rt::Variant(40000.0)), 6);
    EXPECT_EQ(x.SetHeader(std::string(300, 'h')), 6);
    EXPECT_EQ(x.SetColumnWidth(1, 300, 10), 6);
    EXPECT_EQ(x.WriteValue(ExcelFile::xlsText, 0, 0, 0, 1, 1, rt::Variant(std::string(255, 'a'))), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const auto r = Body(ReadRecords(Path()));
    ASSERT_EQ(r.size(), 2u);
    // The seven leading bytes and the length byte, then the text.
    EXPECT_EQ(r[0].data.size(), 8u + 255u);
}

TEST_F(ExcelFileTest, CloseWithoutCreateAndCreateThatFails) {
    ExcelFile x;
    EXPECT_EQ(x.CloseFile(), 0);
    EXPECT_EQ(x.CreateFile(dir_.file("no/such/folder/out.xls")), 75);
    // The failed create left no file open, so writing is refused while closing again succeeds as
    // if nothing had been created.
    EXPECT_EQ(x.SetHeader("x"), 52);  // no file open
    EXPECT_EQ(x.CloseFile(), 0);
}

TEST_F(ExcelFileTest, CreateReplacesAnExistingFile) {
    // Longer than the new file: if the old bytes were not cut off, they would follow the end
    // record and ReadRecords would take them for more records.
    std::ofstream(Path(), std::ios::binary) << std::string(5000, 'z');
    ExcelFile x;
    ASSERT_EQ(x.CreateFile(Path()), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    EXPECT_EQ(ReadRecords(Path()).size(), 27u);
}
