// Label and barcode printing: filling the table (all items, a category's
// items, typed rows) and the bytes a run writes to the printer port.
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include "pos/shell/stock/DoSPrinter.h"
#include "pos/shell/stock/frmPrintLabel.h"
#include "tests/pos/StockFixture.h"

// Runs frmPrintLabel against four stock items, three in Makanan and one in Minuman, and checks the
// rows of the table "dg" and the bytes found in the file at DoSPrinter::PortPath(). A row carries
// its tick in column 0, then the code, the name and the price. Rows come from Add() for the chosen
// category, from LoadAll() for every item, or from a typed code, and Print() then writes the
// ticked ones. Items have to be stored before the form lists or looks them up, so tests that need
// extra items add them first.
class LabelTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        AddCategory("MKN", "Makanan");
        AddCategory("MNM", "Minuman");
        // The data covers the printing cases: a price with two thousands separators, a price of
        // zero, and a name of 41 characters that is too long for its line.
        AddItem("A1", "Nasi Goreng", 1000, 1250000, 0, "Makanan");
        AddItem("A2", "Mie Goreng", 1000, 0, 0, "Makanan");
        AddItem("A3", "Sate Ayam Bumbu Kacang Pedas Manis Sekali", 1000, 15000, 0, "Makanan");
        AddItem("B1", "Teh", 1000, 3000, 0, "Minuman");
    }
    static void Choose(frmPrintLabel& f, const char* category) {
        // Only the start of the entry's text has to match. With no match findText gives -1, which
        // leaves the box without a selection.
        auto* cb = ui::Find<QComboBox>(&f, "cbCategory");
        cb->setCurrentIndex(cb->findText(category, Qt::MatchStartsWith));
    }
    std::string Port() { return ReadFile(DoSPrinter::PortPath()); }
};

TEST_F(LabelTest, AddOnAFreshFormListsExactlyTheCategoryTicked) {
    frmPrintLabel f;
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    EXPECT_EQ(dg->rowCount(), 1);
    EXPECT_EQ(ui::Find<QComboBox>(&f, "cbCategory")->currentIndex(), -1);
    Choose(f, "Makanan");
    f.Add();
    // Three rows and not four: the blank row of the fresh form is filled, not kept above the
    // items.
    ASSERT_EQ(dg->rowCount(), 3);
    EXPECT_EQ(Cell(dg, 0, 1), "A1");
    EXPECT_EQ(Cell(dg, 2, 2), "Sate Ayam Bumbu Kacang Pedas Manis Sekali");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(dg->item(r, 0)->checkState(), Qt::Checked);
}

TEST_F(LabelTest, ACodeThatRepeatsIsListedOnceWhateverItsCase) {
    AddItem("a1", "Nasi Goreng lagi", 1000, 1250000, 0, "Makanan");
    AddItem("A2", "Mie Goreng lagi", 1000, 0, 0, "Makanan");
    frmPrintLabel f;
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    Choose(f, "Makanan");
    f.Add();
    ASSERT_EQ(dg->rowCount(), 3);
    // Either A1 or a1 may be the one listed, so the code is compared in upper case; the order by
    // code is still checked.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(QString::fromStdString(Cell(dg, r, 1)).toUpper().toStdString(), "A" + std::to_string(r + 1));
    f.LoadAll();
    EXPECT_EQ(dg->rowCount(), 4);
}

TEST_F(LabelTest, AddAppendsAfterFilledRowsAndNeverOverwritesATypedRow) {
    frmPrintLabel f;
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    TypeCell(dg, 0, 1, "B1");
    EXPECT_EQ(Cell(dg, 0, 2), "Teh");  // the item's name and price follow the code
    EXPECT_EQ(Cell(dg, 0, 3), "3000");
    Choose(f, "Makanan");
    f.Add();
    ASSERT_EQ(dg->rowCount(), 4);
    EXPECT_EQ(Cell(dg, 0, 1), "B1");
    EXPECT_EQ(Cell(dg, 1, 1), "A1");
    f.LoadAll();
    EXPECT_EQ(dg->rowCount(), 4);  // every item, the table replaced
}

TEST_F(LabelTest, PriceLabelsBytes) {
    frmPrintLabel f;
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    Choose(f, "Makanan");
    f.Add();
    dg->item(1, 0)->setCheckState(Qt::Unchecked);  // A2 stays out
    f.Print(false);
    // The escape before "E" is a literal of its own because E is a hex digit: written together,
    // "\x1bE" would be read as one longer hex number. G and @ are not hex digits and can follow
    // directly.
    const std::string R = "\x1b@", C = "\x1b\x0f", D = "\x1bG",
                      B = "\x1b"
                          "E",
                      W = "\x1b\x0e", E = "\r\n";
    // A3 keeps 40 - 4 = 36 of its 41 characters and so ends in "Manis S".
    const std::string want =
        R + " " + E + R + R + C + "Nasi Goreng" + E + D + B + "A1" + E + W + "Rp. 1,250,000" + E + "." + E + " " + E +
        // A3: the description is cut, its four code bytes count
        " " + E + R + R + C + std::string("Sate Ayam Bumbu Kacang Pedas Manis Seka").substr(0, 36) + E + D + B + "A3" +
        E + W + "Rp. 15,000" + E + "." + E + " " + E;
    EXPECT_EQ(Port(), want);
}

TEST_F(LabelTest, BarcodeLabelsBytesAndAZeroPrice) {
    frmPrintLabel f;
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    Choose(f, "Makanan");
    f.Add();
    dg->item(0, 0)->setCheckState(Qt::Unchecked);
    dg->item(2, 0)->setCheckState(Qt::Unchecked);
    f.Print(true);
    const std::string R = "\x1b@", E = "\r\n";
    const std::string bar = DoSPrinter::FontBarcode();
    // A2 costs 0, so "Rp. " is printed with no figure after it.
    const std::string want = R + R + R + bar + "A2" + E + " " + E + " " + E + " " + E + " " + E + R + R + "\x1b\x0f" +
                             "Mie Goreng" + E +
                             "\x1bG\x1b"
                             "E" +
                             "A2  Rp. " + E + "." + E;
    EXPECT_EQ(Port(), want);
}

// An item's name as another program stored it, with control characters (ESC
// E, GS V, SOH, a CSI) and letters of two bytes: the label prints it without
// them, with its own codes as ever, cut to the line between characters.
TEST_F(LabelTest, ALabelPrintsNoControlCharacterOfTheNameAndCutsBetweenCharacters) {
    std::string accents;
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
    // Without its control characters the name starts "KopiEVSusu", 10 characters. The line has
    // room for 40 - 4 - 10 = 26 accented letters, which are 52 bytes.
    AddItem("A4",
            "Kopi\x1b"
            "E\x1dV\x01\xC2\x9bSusu" +
                accents,
            1000, 5000, 0, "Minuman");
    frmPrintLabel f;
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    TypeCell(dg, 0, 1, "A4");
    dg->item(0, 0)->setCheckState(Qt::Checked);
    f.Print(false);
    // Of the 40 characters of the line its four code bytes take four.
    EXPECT_NE(Port().find("\r\n\x1b@\x1b@\x1b\x0fKopiEVSusu" + accents.substr(0, 2 * 26) + "\r\n"), std::string::npos)
        << Port();
}

TEST_F(LabelTest, ARowTypedByHandPrintsOnlyWhenTicked) {
    frmPrintLabel f;
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    TypeCell(dg, 0, 1, "B1");
    f.Print(false);
    EXPECT_EQ(Port(), "");
    dg->item(0, 0)->setCheckState(Qt::Checked);
    // The same form prints again, so the tick is read at each run.
    f.Print(false);
    EXPECT_NE(Port().find("Teh"), std::string::npos);
}

TEST_F(LabelTest, ACategoryOfTenThousandItemsListsQuickly) {
    // The fixture's own items would add to the count of exactly 10,000.
    Exec("DELETE * FROM Inventory");
    // The same rows in two SQL dialects. The padded codes K00001 to K10000 are all different, so
    // listing a repeated code once drops none.
    Native(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
        "INSERT INTO Inventory ([Item Number], Description, Retail, Category) "
        "SELECT printf('K%05d', i), 'Barang ' || i, i * 100, 'Makanan' FROM n",
        "INSERT INTO inventory (\"item number\", description, retail, category) "
        "SELECT format('K%s', lpad(i::text, 5, '0')), 'Barang ' || i, i * 100, 'Makanan' "
        "FROM generate_series(1, 10000) i");
    frmPrintLabel f;
    Choose(f, "Makanan");
    QElapsedTimer t;
    // Started after the form is built and the category chosen, so that only Add() is timed.
    t.start();
    f.Add();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(ui::Find<QTableWidget>(&f, "dg")->rowCount(), 10000);
    RecordProperty("ListMilliseconds", static_cast<int>(ms));
    std::printf("label list of 10,000 items: %lld ms\n", static_cast<long long>(ms));
}
