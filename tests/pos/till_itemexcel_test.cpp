// The item master written to a workbook and read back: the workbook as an
// independent reader (openpyxl) sees it, the import's updates and new items,
// and an import that stops at a bad row keeping nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/office/XlsxWriter.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Shell.h"
#include "pos/shell/stock/ItemExcel.h"
#include "tests/pos/TillBillFixture.h"
#include "tests/support/FileMode.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ZipDirectory.h"

namespace {

class ItemExcelTest : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        Exec(
            "UPDATE Inventory SET Category='MINUM', [Unit of Measure]='GLS', Cost=4000, [Quantity in Stock]=7.5, "
            "[Discount Percent]=10 WHERE [Item Number]='KOPI'");
    }
    long Count(const std::string& sql) { return rt::CLng(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
    rt::Variant Value(const std::string& sql) { return gAdoConnection->Execute(sql)->Fields(0L).Value(); }

    // The sheet's rows as openpyxl reads them, one line a row, cells by "|".
    std::string ReadWithOpenpyxl(const std::string& path) {
        const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        std::string out;
        const int status = win::RunProgram(python,
                                           {"-c",
                                            "import sys, openpyxl\n"
                                            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                            "for row in ws.iter_rows(values_only=True):\n"
                                            "    print('|'.join('' if v is None else str(v) for v in row))\n",
                                            path},
                                           out);
        EXPECT_EQ(status, 0) << "python3-openpyxl (scripts/setup.sh) could not read " << path;
        return out;
    }

    // A sheet of items in the export's layout: a row a vector of cells (A..I).
    std::string Workbook(const std::vector<std::vector<rt::Variant>>& rows) {
        office::XlsxWriter book;
        auto& sheet = book.Sheet("Sheet1");
        sheet.SetText(1, 2, "KODE");
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) sheet.SetValue(long(r) + 2, long(c) + 1, rows[r][c]);
        const std::string path = dir_.file("items.xlsx");
        EXPECT_TRUE(book.Save(path)) << book.LastError();
        return path;
    }
    static rt::Variant T(const char* s) { return rt::Variant(std::string(s)); }
    static rt::Variant N(double d) { return rt::Variant(d); }
};

TEST_F(ItemExcelTest, ExportReadByAnotherReader) {
    const std::string path = dir_.file("out.xlsx");
    long calls = 0;
    auto r = ItemExcel::ExportItems(gAdoConnection, path, [&](long, long total, const std::string& msg) {
        EXPECT_EQ(total, 2);
        if (calls++ == 0) {
            EXPECT_EQ(msg, "Export: KOPI/Kopi tubruk");
        }
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(ReadWithOpenpyxl(path),
              "KATEGORY|KODE|NAMA BARANG|SATUAN|H.JUAL|DISC%|KENA PPN|H.BELI|QTY\n"
              "MINUM|KOPI|Kopi tubruk|GLS|10000|10|1|4000|7.5\n"
              "|TEH|Teh manis||5000|0|0|0|0\n");
}

// With no program that opens a workbook, the export command still writes
// the file and says where it is.
TEST_F(ItemExcelTest, TheExportCommandSaysWhereTheFileIsWhenNothingOpensIt) {
    const std::string bin = dir_.file("empty-bin");
    std::filesystem::create_directories(bin);
    testsupport::ScopedEnv path("PATH", bin);  // no xdg-open, no spreadsheet program
    EXPECT_TRUE(ItemExcel::mnExpExcel_Click());
    ASSERT_EQ(rec_->Count(), 1u);
    const std::string shown = rec_->Last().prompt;
    const std::string lead = "Program pembuka lembar kerja tidak dapat dijalankan. File tersimpan di ";
    ASSERT_EQ(shown.rfind(lead, 0), 0u) << shown;
    const std::string file = shown.substr(lead.size());
    EXPECT_EQ(std::filesystem::path(file).extension(), ".xlsx");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_NE(ReadWithOpenpyxl(file).find("KOPI|Kopi tubruk"), std::string::npos);
}

TEST_F(ItemExcelTest, TheExportIsItsOwnersOnly) {
    const std::string path = dir_.file("items.xlsx");
    testsupport::ExpectOwnerOnlyAndKept(path, [&] {
        const auto r = ItemExcel::ExportItems(gAdoConnection, path);
        EXPECT_TRUE(r.ok) << r.error;
    });
}

TEST_F(ItemExcelTest, EmptyItemTableGivesHeadingsOnly) {
    Exec("delete from Inventory");
    const std::string path = dir_.file("empty.xlsx");
    ASSERT_TRUE(ItemExcel::ExportItems(gAdoConnection, path).ok);
    EXPECT_EQ(ReadWithOpenpyxl(path), "KATEGORY|KODE|NAMA BARANG|SATUAN|H.JUAL|DISC%|KENA PPN|H.BELI|QTY\n");
}

TEST_F(ItemExcelTest, StoppedExportWritesNoFile) {
    const std::string path = dir_.file("stopped.xlsx");
    auto r = ItemExcel::ExportItems(gAdoConnection, path, [](long, long, const std::string&) { return false; });
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A stored text with a control character (kept from before such texts were
// refused) cannot stand whole in a workbook: the export names the item and
// the column and writes no file, rather than cutting the text there.
TEST_F(ItemExcelTest, AStoredControlCharacterStopsTheExportNamingTheItem) {
    Exec("UPDATE Inventory SET [Unit of Measure]='GLS\t' WHERE [Item Number]='TEH'");
    const std::string path = dir_.file("bad.xlsx");
    const auto r = ItemExcel::ExportItems(gAdoConnection, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error,
              "Barang \"TEH\", Kolom D (SATUAN) berisi karakter kontrol (0x09), yang tidak bisa disimpan: hapus dulu.");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

// A stored discount that the import would refuse (kept from before typed
// rates were checked: past 100 %, below 0) would make a workbook that cannot
// be imported again: the export names the item and the column as the import
// would, and writes no file.
TEST_F(ItemExcelTest, AStoredRateTheImportRefusesStopsTheExportNamingTheItem) {
    const std::pair<const char*, std::string> cases[] = {
        {"150", "Barang \"TEH\", Kolom F (DISC%) berisi 150: Discount paling besar 100 %."},
        {"-1", "Barang \"TEH\", Kolom F (DISC%) berisi -1: Persen tidak boleh kurang dari 0."},
    };
    std::vector<std::string> failures;
    for (const auto& [stored, error] : cases) {
        Exec(std::string("UPDATE Inventory SET [Discount Percent]=") + stored + " WHERE [Item Number]='TEH'");
        const std::string path = dir_.file(std::string("bad") + stored + ".xlsx");
        const auto r = ItemExcel::ExportItems(gAdoConnection, path);
        if (r.ok || r.error != error || std::filesystem::exists(path) || std::filesystem::exists(path + ".part"))
            failures.push_back(std::string(stored) + ": " + (r.ok ? "written" : r.error));
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A stock quantity (a single-precision column) goes to the workbook as the
// decimal it shows: 0.1, not 0.1000000015 that the import refuses.
TEST_F(ItemExcelTest, RoundTripRestoresEveryItem) {
    Exec("UPDATE Inventory SET [Quantity in Stock]=-2.3 WHERE [Item Number]='TEH'");
    Exec(
        "INSERT INTO Inventory ([Item Number], Description, Retail, [Quantity in Stock]) VALUES ('GULA', 'Gula', 1, "
        "0.1)");
    const std::string path = dir_.file("trip.xlsx");
    const auto written = ItemExcel::ExportItems(gAdoConnection, path);
    ASSERT_TRUE(written.ok) << written.error;
    Exec("UPDATE Inventory SET Retail=1, Taxable=False, Category='X', [Quantity in Stock]=0");
    auto r = ItemExcel::ImportItems(gAdoConnection, path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(Count("select count(1) from Inventory"), 3);
    EXPECT_EQ(rt::CDbl(Value("select Retail from Inventory where [Item Number]='KOPI'")), 10000);
    EXPECT_TRUE(rt::CBool(Value("select Taxable from Inventory where [Item Number]='KOPI'")));
    EXPECT_FALSE(rt::CBool(Value("select Taxable from Inventory where [Item Number]='TEH'")));
    EXPECT_EQ(rt::CStr(Value("select Category from Inventory where [Item Number]='KOPI'")), "MINUM");
    EXPECT_DOUBLE_EQ(rt::CDbl(Value("select [Quantity in Stock] from Inventory where [Item Number]='KOPI'")), 7.5);
    EXPECT_EQ(rt::CStr(Value("select [Quantity in Stock] from Inventory where [Item Number]='TEH'")), "-2.3");
    EXPECT_EQ(rt::CStr(Value("select [Quantity in Stock] from Inventory where [Item Number]='GULA'")), "0.1");
}

TEST_F(ItemExcelTest, ImportUpdatesAddsAndReadsNumbersWrittenAsText) {
    const std::string path = Workbook({
        {T("MINUM"), T("kopi"), T("Kopi susu"), T("GLS"), N(12000), T("1.5"), N(0), T(""), T("12.5")},
        {T("BARU"), T("it's"), T("Kue"), T("PCS"), T("1500"), N(5), N(-1), N(100), N(3)},
        {T("BARU"), T("IT'S"), T("Kue lapis"), T("PCS"), N(2500), N(5), N(1), N(100), N(4)},
        {},
        {T("LAGI"), T("BAWAH"), T("Tidak dibaca"), T("PCS"), N(1), N(0), N(0), N(0), N(0)},
    });
    auto r = ItemExcel::ImportItems(gAdoConnection, path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(Count("select count(1) from Inventory"), 3);  // KOPI, TEH and it's once
    EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='KOPI'")), "Kopi susu");
    EXPECT_DOUBLE_EQ(rt::CDbl(Value("select [Quantity in Stock] from Inventory where [Item Number]='KOPI'")), 12.5);
    EXPECT_EQ(rt::CStr(Value("select [Discount Percent] & '|' & Cost from Inventory where [Item Number]='KOPI'")),
              "0.015|0");  // DISC% "1.5" is 1.5 %
    EXPECT_FALSE(rt::CBool(Value("select Taxable from Inventory where [Item Number]='KOPI'")));
    EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='it''s'")), "Kue lapis");
    EXPECT_EQ(rt::CStr(Value("select Category from Inventory where [Item Number]='it''s'")), "BARU");
    EXPECT_TRUE(rt::CBool(Value("select Taxable from Inventory where [Item Number]='it''s'")));
    EXPECT_EQ(Count("select count(1) from Inventory where [Item Number]='BAWAH'"), 0);
}

TEST_F(ItemExcelTest, ImportStopsAtABadRowAndKeepsNothing) {
    FailWrites("INSERT", "Inventory", "NEW.[Item Number]='RUSAK'");
    const std::string path = Workbook({
        {T("MINUM"), T("KOPI"), T("Kopi susu"), T("GLS"), N(12000), N(0), N(0), N(5000), N(1)},
        {T("BARU"), T("KUE"), T("Kue"), T("PCS"), N(2000), N(0), N(0), N(100), N(3)},
        {T("BARU"), T("RUSAK"), T("Rusak"), T("PCS"), N(2000), N(0), N(0), N(100), N(3)},
    });
    auto r = ItemExcel::ImportItems(gAdoConnection, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.badRow, 4);
    EXPECT_NE(r.error.find("injected failure"), std::string::npos) << r.error;
    EXPECT_EQ(Count("select count(1) from Inventory"), 2);
    EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='KOPI'")), "Kopi tubruk");
}

// A number that is none or unclear, a price below zero or past what its
// A number that is none or unclear, a price below zero or past what its
// column holds, a DISC% outside 0 to 100 (%) or past four places of a
// percent, a text longer than its column takes, or a code or text with a
// control character, refuses the whole workbook: the message names the row
// and the column, in Indonesian, and nothing is stored. An empty number is 0.
TEST_F(ItemExcelTest, ABadNumberOrABadTextRefusesTheWorkbookNamingItsCell) {
    const std::vector<rt::Variant> good = {T("MINUM"), T("KOPI"), T("Kopi susu"), T("GLS"), N(12000),
                                           N(0),       N(0),      N(5000),        N(1)};
    struct Case {
        long column;  // 1-based: the cell of the second row set to value
        rt::Variant value;
        const char* refusal;  // the line between the row and the end of the message
    };
    const std::string longName(300, 'n');
    const std::string unclear =
        "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    const std::string unclearQty = "Kolom I (QTY): " + unclear;
    const std::string unclearPrice = "Kolom E (H.JUAL): " + unclear;
    const auto tooExact = [](const std::string& shown) {
        return "Kolom F (DISC%) berisi " + shown +
               ": Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    };
    const std::string tooExact1 = tooExact("9.99999"), tooExact2 = tooExact("\"39.99999\""),
                      tooExact3 = tooExact("1.000001");
    const Case cases[] = {
        {5, N(-5000), "Kolom E (H.JUAL) berisi -5000: Jumlah tidak boleh kurang dari 0."},
        {8, T("mahal"), "Kolom H (H.BELI): \"mahal\" bukan angka."},
        {5, T("12rb"), "Kolom E (H.JUAL): \"12rb\" bukan angka."},
        {5, T("1,5"), unclearPrice.c_str()},
        {5, N(99999999999999.0), "Kolom E (H.JUAL) berisi 99999999999999: Angka terlalu besar untuk disimpan."},
        {9, T("abc"), "Kolom I (QTY): \"abc\" bukan angka."},
        {9, T("1,5"), unclearQty.c_str()},
        {6, N(250), "Kolom F (DISC%) berisi 250: Discount paling besar 100 %."},
        {6, N(9.99999), tooExact1.c_str()},
        {6, T("39.99999"), tooExact2.c_str()},
        {6, N(1.000001), tooExact3.c_str()},
        {6, T("-1"), "Kolom F (DISC%) berisi \"-1\": Persen tidak boleh kurang dari 0."},
        {7, T("ya"), "Kolom G (KENA PPN): \"ya\" bukan angka."},
        {3, rt::Variant(longName), nullptr},
        // A control character in a code or a text: the cell is named, nothing is stored.
        {2, T("KO\tPI"), "Kolom B (KODE) berisi karakter kontrol (0x09), yang tidak bisa disimpan: hapus dulu."},
        {3, T("Kopi\nsusu"),
         "Kolom C (NAMA BARANG) berisi karakter kontrol (0x0A), yang tidak bisa disimpan: hapus dulu."},
        {1, T("\tMINUM"), "Kolom A (KATEGORY) berisi karakter kontrol (0x09), yang tidak bisa disimpan: hapus dulu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        std::vector<rt::Variant> bad = good;
        bad[1] = T("BARU");
        bad[size_t(c.column - 1)] = c.value;
        rec_->QueueInput(Workbook({good, bad, good}));
        EXPECT_FALSE(ItemExcel::mnImpExcel_Click());
        const std::string shown = rec_->Last().prompt;
        if (c.refusal) {
            EXPECT_EQ(shown,
                      std::string("Import berhenti di baris 3:\n") + c.refusal + "\nTidak ada data yang disimpan.");
        } else {
            const std::string lead =
                "Import berhenti di baris 3:\nKolom C (NAMA BARANG) berisi 300 karakter: paling banyak ";
            EXPECT_EQ(shown.rfind(lead, 0), 0u) << shown;
            EXPECT_EQ(shown.find("field"), std::string::npos) << shown;  // no database text
        }
        EXPECT_EQ(Count("select count(1) from Inventory"), 2);
        EXPECT_EQ(Count("select count(1) from Inventory where [Item Number]='BARU'"), 0);
        EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='KOPI'")), "Kopi tubruk");
    }
}

// A row without a code ends the import there: the rows above it are stored,
// and the message says at which row it stopped and how many were stored. A
// sheet read to its end says how many rows were stored.
TEST_F(ItemExcelTest, AnEmptyCodeEndsTheImportSayingWhereAndHowMany) {
    const std::vector<rt::Variant> kopi = {T("MINUM"), T("KOPI"), T("Kopi susu"), T("GLS"), N(12000),
                                           N(0),       N(0),      N(5000),        N(1)};
    const std::vector<rt::Variant> kue = {T("BARU"), T("KUE"), T("Kue"), T("PCS"), N(2000), N(0), N(0), N(100), N(3)};
    const std::vector<rt::Variant> noCode = {T("BARU"), T(""), T("Tanpa kode"), T("PCS"), N(1), N(0), N(0), N(0), N(0)};
    const std::vector<rt::Variant> below = {T("BARU"), T("BAWAH"), T("Di bawahnya"), T("PCS"), N(1), N(0), N(0),
                                            N(0),      N(0)};
    struct Case {
        std::vector<std::vector<rt::Variant>> rows;
        const char* message;
    };
    const Case cases[] = {
        {{kopi, kue, noCode, below},
         "Import berhenti di baris 4: kode barang (kolom B) kosong.\n2 baris disimpan; baris 4 dan sesudahnya tidak "
         "dibaca."},
        {{kopi, {}, below},
         "Import berhenti di baris 3: kode barang (kolom B) kosong.\n1 baris disimpan; baris 3 dan sesudahnya tidak "
         "dibaca."},
        {{kopi, kue}, "Import selesai: 2 baris disimpan."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Exec("UPDATE Inventory SET Description='Kopi tubruk' WHERE [Item Number]='KOPI'");
        Exec("DELETE FROM Inventory WHERE [Item Number] IN ('KUE', 'BAWAH')");
        rec_->QueueInput(Workbook(c.rows));
        EXPECT_TRUE(ItemExcel::mnImpExcel_Click());
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='KOPI'")), "Kopi susu");
        EXPECT_EQ(Count("select count(1) from Inventory where [Item Number]='BAWAH'"), 0);
    }
}

TEST_F(ItemExcelTest, ImportCommandSaysWhichRowStopped) {
    FailWrites("UPDATE", "Inventory");
    const std::string path = Workbook({{T("MINUM"), T("KOPI"), T("Kopi"), T("GLS"), N(1), N(0), N(0), N(1), N(1)}});
    rec_->QueueInput(path);
    EXPECT_FALSE(ItemExcel::mnImpExcel_Click());
    EXPECT_NE(rec_->Last().prompt.find("Import berhenti di baris 2"), std::string::npos) << rec_->Last().prompt;
    EXPECT_NE(rec_->Last().prompt.find("Tidak ada data yang disimpan."), std::string::npos);
    rec_->QueueInput(dir_.file("missing.xlsx"));
    EXPECT_FALSE(ItemExcel::mnImpExcel_Click());
    EXPECT_NE(rec_->Last().prompt.find("File tidak bisa dibaca"), std::string::npos);
}

// A workbook past the reader's limits is refused with the limit in the
// message, before anything is stored: one whose directory claims a sheet of
// 250 MB (a small file that would unpack to that), one whose sheet reaches
// row 600000.
TEST_F(ItemExcelTest, ImportRefusesAWorkbookPastItsLimits) {
    const std::vector<std::vector<rt::Variant>> items = {
        {T("MINUM"), T("KOPI"), T("Kopi susu"), T("GLS"), N(12000), N(0), N(0), N(5000), N(1)},
        {T("BARU"), T("KUE"), T("Kue"), T("PCS"), N(2000), N(0), N(0), N(100), N(3)},
    };
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"besar",
                               "File tidak bisa dibaca:\nWorkbook terlalu besar: sheet Sheet1 berisi 250 MB "
                               "setelah dibuka (paling besar 200 MB)"},
                          Case{"panjang",
                               "File tidak bisa dibaca:\nSheet Sheet1 terlalu panjang: lebih dari 500000 "
                               "baris (paling banyak 500000 baris yang bisa dibaca)"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.file(std::string(c.name) + ".xlsx");
        {
            office::XlsxWriter book;
            auto& sheet = book.Sheet("Sheet1");
            sheet.SetText(1, 2, "KODE");
            for (size_t r = 0; r < items.size(); ++r)
                for (size_t col = 0; col < items[r].size(); ++col)
                    sheet.SetValue(long(r) + 2, long(col) + 1, items[r][col]);
            if (std::string(c.name) == "panjang") sheet.SetText(600000, 2, "JAUH");
            ASSERT_TRUE(book.Save(path)) << book.LastError();
        }
        if (std::string(c.name) == "besar") {
            ASSERT_TRUE(testsupport::DeclareUnpackedSize(path, "xl/worksheets/sheet1.xml", 250u * 1024 * 1024));
        }
        rec_->QueueInput(path);
        EXPECT_FALSE(ItemExcel::mnImpExcel_Click());
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_EQ(Count("select count(1) from Inventory"), 2);
        EXPECT_EQ(rt::CStr(Value("select Description from Inventory where [Item Number]='KOPI'")), "Kopi tubruk");
    }
}

// DISC% is read as a rate typed into a box: 1 or more a percent ("1" is
// 1 %), below 1 a fraction, stored as the fraction, whether the cell holds a
// number or a text; a percent past four places or past 100 % refuses the
// workbook naming its cell.
TEST_F(ItemExcelTest, DiscIsReadAsARateTypedInABox) {
    const std::string tooExact =
        ": Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    struct Case {
        rt::Variant cell;
        const char* stored;   // nullptr: refused
        std::string refusal;  // the line naming the cell
    };
    const Case cases[] = {
        {N(1), "0.01", ""},
        {T("1"), "0.01", ""},
        {N(0.1), "0.1", ""},
        {N(10), "0.1", ""},
        {T("10"), "0.1", ""},
        {N(100), "1", ""},
        {N(1.5), "0.015", ""},
        {N(0.005), "0.005", ""},
        {N(12.3456), "0.123456", ""},
        {N(9.99999), nullptr, "Kolom F (DISC%) berisi 9.99999" + tooExact},
        {T("39.99999"), nullptr, "Kolom F (DISC%) berisi \"39.99999\"" + tooExact},
        {N(1.000001), nullptr, "Kolom F (DISC%) berisi 1.000001" + tooExact},
        {N(150), nullptr, "Kolom F (DISC%) berisi 150: Discount paling besar 100 %."},
        {T("1.5"), "0.015", ""},
        {rt::Variant(), "0", ""},  // an empty cell: no discount
        {N(-1), nullptr, "Kolom F (DISC%) berisi -1: Persen tidak boleh kurang dari 0."},
        {T("abc"), nullptr, "Kolom F (DISC%): \"abc\" bukan angka."},
        {T("1,5"), nullptr,
         "Kolom F (DISC%): \"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara "
         "kelompok tiga angka (1,500)."},
        {N(99999999999999.0), nullptr, "Kolom F (DISC%) berisi 99999999999999: Angka terlalu besar."},
    };
    std::vector<std::string> failures;
    for (const Case& c : cases) {
        Exec("delete from Inventory where [Item Number]='BARU'");
        rec_->Clear();
        rec_->QueueInput(Workbook({{T("MINUM"), T("BARU"), T("Baru"), T("GLS"), N(1000), c.cell, N(0), N(0), N(0)}}));
        const bool imported = ItemExcel::mnImpExcel_Click();
        const std::string stored =
            Count("select count(1) from Inventory where [Item Number]='BARU'") == 0
                ? "<none>"
                : rt::CStr(Value("select [Discount Percent] from Inventory where [Item Number]='BARU'"));
        const std::string shown = rec_->Count() ? rec_->Last().prompt : "<no message>";
        const bool ok =
            c.stored ? imported && stored == c.stored
                     : !imported && stored == "<none>" &&
                           shown == "Import berhenti di baris 2:\n" + c.refusal + "\nTidak ada data yang disimpan.";
        if (!ok) failures.push_back(rt::CStr(c.cell) + ": " + stored + " | " + shown);
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// The export writes each discount so that the import reads the same rate
// back: the percent from 1 % up (a stored 1, the whole line, as 100), the
// fraction below 1 %. Exported, imported and exported again, the sheet is
// the same and every item keeps its rate, stored as the fraction.
TEST_F(ItemExcelTest, ExportThenImportKeepsEveryDiscount) {
    const std::pair<const char*, const char*> items[] = {{"A", "1"},     {"B", "10"},       {"C", "0.1"}, {"D", "0.01"},
                                                         {"E", "0.005"}, {"F", "0.123456"}, {"G", "0"}};
    Exec("delete from Inventory");
    for (const auto& [code, disc] : items)
        Exec(std::string("insert into Inventory ([Item Number], Description, Retail, [Discount Percent]) values ('") +
             code + "', 'Barang', 1000, " + disc + ")");
    const std::string first = dir_.file("first.xlsx"), second = dir_.file("second.xlsx");
    ASSERT_TRUE(ItemExcel::ExportItems(gAdoConnection, first).ok);
    std::string disc;
    for (const std::string& line : rt::Split(ReadWithOpenpyxl(first), "\n"))
        if (!line.empty()) disc += rt::Split(line, "|")[5] + " ";
    EXPECT_EQ(disc, "DISC% 100 10 10 1 0.005 12.3456 0 ");
    auto r = ItemExcel::ImportItems(gAdoConnection, first);
    ASSERT_TRUE(r.ok) << r.error;
    std::string stored;
    for (const auto& [code, was] : items)
        stored += rt::CStr(Value(std::string("select [Discount Percent] from Inventory where [Item Number]='") + code +
                                 "'")) +
                  " ";
    EXPECT_EQ(stored, "1 0.1 0.1 0.01 0.005 0.123456 0 ");
    ASSERT_TRUE(ItemExcel::ExportItems(gAdoConnection, second).ok);
    EXPECT_EQ(ReadWithOpenpyxl(second), ReadWithOpenpyxl(first));
}

}  // namespace
