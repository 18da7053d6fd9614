// Splitting a bill into new bills and joining bills into one: the checks
// that refuse, the totals that neither gain nor lose, and each done whole or
// not at all.
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

#include "pos/till/bill/Bill.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/BillSplit.h"
#include "tests/pos/TillBillFixture.h"

namespace {

using BillSplit::BillRow;
using BillSplit::Line;

class SplitJoinTest : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        AddBill("B7", "M1", {{"KOPI", 3, 10000}, {"TEH", 2, 5000}});
        AddBill("B8", "M2", {{"TEH", 1, 5000}});
    }
    struct L {
        const char* item;
        double qty;
        double price;
    };
    void AddBill(const std::string& no, const std::string& table, const std::vector<L>& lines, bool paid = false) {
        Exec("INSERT INTO Invoice ([Invoice Number], Paid, [Sold to Customer], [Payment Terms]) VALUES ('" + no +
             "', " + (paid ? "-1" : "0") + ", 'UMUM', 'CASH')");
        Exec("INSERT INTO [FB Room Reservation] ([Invoice Number], [Room Number]) VALUES ('" + no + "', '" + table +
             "')");
        Exec("UPDATE [FB Room] SET Status=1, Nota='" + no + "' WHERE [Room Code]='" + table + "'");
        for (const L& l : lines)
            Exec(
                "INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity, Price, Amount) VALUES ('" +
                no + "', '" + l.item + "', " + std::to_string(l.qty) + ", " + std::to_string(l.price) + ", " +
                std::to_string(l.qty * l.price) + ")");
    }
    long Count(const std::string& sql) { return rt::CLng(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
    double Sum(const std::string& sql) { return rt::CDbl(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
    std::string Text(const std::string& sql) { return rt::CStr(gAdoConnection->Execute(sql)->Fields(0L).Value()); }

    BillSplit::Source Source() {
        BillSplit::Source s;
        s.number = "B7";
        s.customer = "UMUM";
        s.date = rt::DateTime::fromParts(2026, 12, 14);
        s.roomCode = "M1";
        s.totalPerson = 2;
        s.loaded = BillStamp::Of(*gAdoConnection, "B7");
        return s;
    }
    const std::vector<BillRow> grid_{{"KOPI", rt::Exact::fromInt(3)}, {"TEH", rt::Exact::fromInt(2)}};
    static Line Ln(const char* item, float qty, double price) {
        Line l;
        l.item = item;
        l.quantity = rt::Exact::fromSingle(qty);
        l.price = rt::Currency::fromDouble(price);
        return l;
    }
    // The bills as a join window lists them.
    static std::vector<BillStamp::Stamp> Listed(const std::vector<std::string>& bills) {
        std::vector<BillStamp::Stamp> listed;
        for (const std::string& b : bills) listed.push_back(BillStamp::Of(*gAdoConnection, b));
        return listed;
    }
    // Numbering that hands out J-1, J-2, ... (no candidate: each draw looks its number up)
    modNota::Numbering Numbers() {
        auto counter = std::make_shared<int>(1);
        return {[counter] { return "J-" + std::to_string(*counter); }, [counter] { ++*counter; }, nullptr};
    }
};

TEST_F(SplitJoinTest, SplitChecks) {
    struct Case {
        const char* name;
        std::vector<BillSplit::NewBill> bills;
        const char* refusal;
    } cases[] = {
        {"one bill, every item", {{"B7-1", {Ln("KOPI", 3, 10000), Ln("TEH", 2, 5000)}}}, ""},
        {"two and one", {{"B7-1", {Ln("KOPI", 2, 10000), Ln("TEH", 2, 5000)}}, {"B7-2", {Ln("KOPI", 1, 10000)}}}, ""},
        {"two and two",
         {{"B7-1", {Ln("KOPI", 2, 10000), Ln("TEH", 2, 5000)}}, {"B7-2", {Ln("KOPI", 2, 10000)}}},
         "Jumlah quantity item tidak sama (kurang/lebih) \nPeriksa lagi !"},
        {"an item left out",
         {{"B7-1", {Ln("KOPI", 3, 10000)}}},
         "Jumlah quantity item tidak sama (kurang/lebih) \nPeriksa lagi !"},
        {"no new bill", {}, "Belum ada nota baru."},
        {"only an empty new bill", {{"B7-1", {}}}, "Belum ada nota baru."},
        {"an item not on the bill",
         {{"B7-1", {Ln("KOPI", 3, 1), Ln("TEH", 2, 1), Ln("ROTI", 1, 1)}}},
         "Item ROTI tidak ada di nota ini."},
        {"a number that exists",
         {{"B8", {Ln("KOPI", 3, 1), Ln("TEH", 2, 1)}}},
         "Nomor invoice ini B8 sudah ada, tidak bisa diteruskan \n Periksa lagi !!!"},
        {"a number twice",
         {{"B7-1", {Ln("KOPI", 3, 1)}}, {"b7-1", {Ln("TEH", 2, 1)}}},
         "Nomor bill b7-1 dipakai dua kali."},
    };
    for (const Case& c : cases) EXPECT_EQ(BillSplit::Check(grid_, c.bills), c.refusal) << c.name;
    // Two grid rows of one item count together.
    EXPECT_EQ(BillSplit::Check({{"KOPI", rt::Exact::fromInt(1)}, {"KOPI", rt::Exact::fromInt(2)}},
                               {{"X", {Ln("KOPI", 3, 1)}}}),
              "");
}

// A new bill's line works with its quantity and rate as the decimals shown
// and keeps the amounts the bill's line had: 0.05 of 18,810 is a discount of
// 940 (940.5, an exact half, to the even neighbour) and an amount of 17,870;
// 0.05 of 2 x 12,345,678 is 1,234,568 (1,234,567.8) and 23,456,788.
TEST_F(SplitJoinTest, SplitLinesKeepTheBillsAmounts) {
    Line kopi = Ln("KOPI", 3, 6270);
    kopi.discount = rt::Exact::fromSingle(0.05f);
    Line teh = Ln("TEH", 2, 12345678);
    teh.discount = rt::Exact::fromSingle(0.05f);
    BillSplit::Process(Source(), grid_, {{"B7-1", {kopi, teh}}});
    auto amounts = [&](const char* item) {
        auto rs = gAdoConnection->Execute(
            "select [Discount Amount], Amount from [Invoice Lineitems] where "
            "[Invoice Number]='B7-1' and [Item Number]='" +
            std::string(item) + "'");
        return std::make_pair(rt::CCur(rs->Fields(0L).Value()), rt::CCur(rs->Fields(1L).Value()));
    };
    EXPECT_EQ(amounts("KOPI"), std::make_pair(rt::Currency::fromInt(940), rt::Currency::fromInt(17870)));
    EXPECT_EQ(amounts("TEH"), std::make_pair(rt::Currency::fromInt(1234568), rt::Currency::fromInt(23456788)));
    // The same lines on the sale screen's bill (no promotion, no refusal).
    till::Bill bill;
    bill.EnterItem(0, "KOPI", "", "", {rt::Exact::fromSingle(0.05f), rt::Currency::fromInt(6270), "", ""}, false);
    bill.SetQuantity(0, rt::Exact::fromInt(3));
    bill.Recompute(0);
    bill.EnterItem(1, "TEH", "", "", {rt::Exact::fromSingle(0.05f), rt::Currency::fromInt(12345678), "", ""}, false);
    bill.SetQuantity(1, rt::Exact::fromInt(2));
    bill.Recompute(1);
    EXPECT_EQ(amounts("KOPI"), std::make_pair(bill.Line(0).discount, bill.Line(0).amount));
    EXPECT_EQ(amounts("TEH"), std::make_pair(bill.Line(1).discount, bill.Line(1).amount));
}

TEST_F(SplitJoinTest, SplitWritesNewBillsAndCancelsTheOldOne) {
    const double before = Sum("select sum(Quantity*Price) from [Invoice Lineitems] where [Invoice Number]='B7'");
    BillSplit::Process(Source(), grid_,
                       {{"B7-1", {Ln("KOPI", 2, 10000), Ln("TEH", 2, 5000)}}, {"B7-2", {Ln("KOPI", 1, 10000)}}});
    EXPECT_EQ(Sum("select sum(Quantity*Price) from [Invoice Lineitems] where [Invoice Number] in ('B7-1','B7-2')"),
              before);
    EXPECT_EQ(Sum("select sum(Amount) from [Invoice Lineitems] where [Invoice Number] in ('B7-1','B7-2')"), before);
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] in ('B7-1','B7-2') and Paid=0 and "
                    "[Payment Terms]='CASH' and [Sold to Customer]='UMUM'"),
              2);
    EXPECT_EQ(Count("select count(1) from [FB Room Reservation] where [Invoice Number] in ('B7-1','B7-2') and "
                    "[Room Number]='M1'"),
              2);
    EXPECT_EQ(Text("select [Payment Terms] from Invoice where [Invoice Number]='B7'"), "CANCELED");
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "B7-2");
}

TEST_F(SplitJoinTest, SplitWholeOrNothing) {
    FailWrites("INSERT", "Invoice Lineitems", "NEW.[Invoice Number]='B7-2'");
    EXPECT_THROW(
        BillSplit::Process(Source(), grid_,
                           {{"B7-1", {Ln("KOPI", 2, 10000), Ln("TEH", 2, 5000)}}, {"B7-2", {Ln("KOPI", 1, 10000)}}}),
        std::exception);
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] like 'B7-%'"), 0);
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Invoice Number] like 'B7-%'"), 0);
    EXPECT_EQ(Text("select [Payment Terms] from Invoice where [Invoice Number]='B7'"), "CASH");
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "B7");
    // A refused check writes nothing either, and a paid bill is not split.
    EXPECT_THROW(BillSplit::Process(Source(), grid_, {{"B7-1", {Ln("KOPI", 1, 1)}}}), rt::Error);
    Exec("UPDATE Invoice SET Paid=-1 WHERE [Invoice Number]='B7'");
    EXPECT_THROW(BillSplit::Process(Source(), grid_, {{"B7-1", {Ln("KOPI", 3, 1), Ln("TEH", 2, 1)}}}), rt::Error);
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] like 'B7-%'"), 0);
}

TEST_F(SplitJoinTest, JoinCopiesEveryLineUnderTheNewNumber) {
    const double before = Sum("select sum(Amount) from [Invoice Lineitems] where [Invoice Number] in ('B7','B8')");
    EXPECT_EQ(BillJoin::QuotedList({"B7", "B8"}), "'B7','B8'");
    EXPECT_EQ(BillJoin::Join(Listed({"B7", "B8"}), Numbers()).number, "J-1");
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Invoice Number]='J-1'"), 3);
    EXPECT_EQ(Sum("select sum(Amount) from [Invoice Lineitems] where [Invoice Number]='J-1'"), before);
    EXPECT_EQ(Text("select [Sold to Customer] from Invoice where [Invoice Number]='J-1' and Paid=0"), "UMUM");
    EXPECT_EQ(Text("select [Room Number] from [FB Room Reservation] where [Invoice Number]='J-1'"), "M1");
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] in ('B7','B8') and "
                    "[Payment Terms]='CANCELED' and Paid<>0"),
              2);
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "J-1");
    EXPECT_EQ(Count("select count(1) from [FB Room] where [Room Code]='M2' and Status=0 and Nota=''"), 1);
    // Again: the scratch tables of the last join are made afresh.
    AddBill("B9", "M3", {{"KOPI", 1, 10000}});
    EXPECT_EQ(BillJoin::Join(Listed({"B9"}), Numbers()).number, "J-2");
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Invoice Number]='J-2'"), 1);
}

TEST_F(SplitJoinTest, JoinRefusalsAndFailureWriteNothing) {
    AddBill("LUNAS", "M3", {{"KOPI", 1, 1}}, true);
    EXPECT_THROW(BillJoin::Join(Listed({}), Numbers()), rt::Error);
    EXPECT_THROW(BillJoin::Join(Listed({"B7", "LUNAS"}), Numbers()), rt::Error);
    EXPECT_THROW(BillJoin::Join(Listed({"B7", "NONE"}), Numbers()), rt::Error);
    FailWrites("UPDATE", "FB Room");
    EXPECT_THROW(BillJoin::Join(Listed({"B7", "B8"}), Numbers()), std::exception);
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] like 'J-%'"), 0);
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Invoice Number] like 'J-%'"), 0);
    EXPECT_EQ(Count("select count(1) from Invoice where [Payment Terms]='CANCELED'"), 0);
}

}  // namespace

#include "pos/till/screen/frmJoinBill.h"
#include "pos/till/screen/frmSplitBill.h"
#include "pos/till/screen/frmSplitBillAed.h"

namespace {

TEST_F(SplitJoinTest, JoinWindowOffersUnpaidBillsAndOpensTheJoinedOne) {
    frmJoinBill join;
    EXPECT_EQ(join.cbDaftarBill->count(), 2);
    join.ProsesJoin();  // nothing listed
    EXPECT_EQ(rec_->Last().prompt, "Belum diisi daftar nota !");
    for (const char* b : {"B8", " B8 ", "B7"}) {
        join.cbDaftarBill->setCurrentText(b);
        join.cbDaftarBill->setCurrentIndex(join.cbDaftarBill->findText(QString(b).trimmed()));
        join.cmdAdd_Click();
    }
    ASSERT_EQ(join.Bills(), (std::vector<std::string>{"B8", "B7"}));
    join.ProsesJoin();
    const std::string opened = join.Joined();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Invoice Number]=" + tol::SqlQuote(opened)), 3);
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M2'"), opened);  // the master's table
    // The log names the bill the join made.
    EXPECT_NE(opened, "B8");
    EXPECT_EQ(Text("select LogText from SysLog where LogText like 'Gabung bill*'"),
              "Gabung bill nomor 'B8','B7' ke " + opened);
}

TEST_F(SplitJoinTest, SplitWindowProcessesTheComposedBills) {
    frmSplitBill split(Source(), grid_);
    split.Bills() = {{"B7-1", {Ln("KOPI", 2, 10000), Ln("TEH", 2, 5000)}}, {"B7-2", {}}};
    split.RefreshList();
    EXPECT_EQ(split.lstNota->count(), 1);  // a bill without lines is not listed
    EXPECT_FALSE(split.ProsesSplit());
    EXPECT_EQ(rec_->Last().prompt, "Jumlah quantity item tidak sama (kurang/lebih) \nPeriksa lagi !");
    split.Bills()[1].lines = {Ln("KOPI", 1, 10000)};
    EXPECT_TRUE(split.ProsesSplit());
    EXPECT_TRUE(split.Processed());
    EXPECT_EQ(Count("select count(1) from SysLog where LogText='Split bill nomor B7'"), 1);
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number] like 'B7-%'"), 2);
}

// The edit window reads its cells as the decimals they show: a price with
// groups and a rate of 0.05 as typed, a quantity and rate kept as given.
TEST_F(SplitJoinTest, SplitEditWindowReadsTheNumbersAsShown) {
    Line teh = Ln("TEH", 2, 12345678);
    teh.discount = rt::Exact::fromSingle(0.05f);
    frmSplitBillAed aed("B7", {"B7-1", {teh, Ln("KOPI", 3, 6270)}});
    aed.items->SetValue(1, 4, rt::Variant(std::string("12,345,678")));
    aed.items->SetValue(1, 5, rt::Variant(std::string("0.05")));
    ASSERT_TRUE(aed.Simpan());
    const std::vector<Line>& lines = aed.Bill().lines;
    ASSERT_EQ(lines.size(), 2u);
    for (const Line& l : lines) {
        EXPECT_EQ(l.price, rt::Currency::fromInt(12345678)) << l.item;
        EXPECT_EQ(l.discount, rt::Exact::fromRaw(50000)) << l.item;
    }
    EXPECT_EQ(lines[0].quantity, rt::Exact::fromInt(2));
    EXPECT_EQ(lines[1].quantity, rt::Exact::fromInt(3));
}

// A line picked from the stored bill keeps its stored numbers: a stored
// rate of 1 is 100 % (never read again as a typed "1", 1 %).
TEST_F(SplitJoinTest, SplitEditWindowTakesAPickedLineAsStored) {
    Exec("UPDATE [Invoice Lineitems] SET Discount=1 WHERE [Invoice Number]='B7'");
    frmSplitBillAed aed("B7", {"B7-1", {}});
    aed.items->SetValue(0, 0, rt::Variant(std::string("TEH")));
    emit aed.dgItems->DropDownPicked(0, 0, 0);
    ASSERT_TRUE(aed.Simpan());
    ASSERT_EQ(aed.Bill().lines.size(), 1u);
    const Line& picked = aed.Bill().lines[0];
    EXPECT_GT(picked.quantity, rt::Exact());
    EXPECT_GT(picked.price, rt::Currency());
    EXPECT_EQ(picked.discount, rt::Exact::fromInt(1));
}

}  // namespace

// ---- at the sale screen -------------------------------------------------------------

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>
#include <utility>

#include "pos/shell/settings/modSetting.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmTambahNota.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class SplitJoinKeysTest : public SaleKeysFixture {
protected:
    // A cell of the split's item window typed as the cashier types it: F2,
    // the text, Enter or another key that leaves the cell, or none (the
    // code's drop-down fills the item's other cells).
    static void TypeCell(ui::ArrayGrid* grid, int row, int col, const QString& text, Qt::Key leave = Qt::Key_Return) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        grid->SetCurrent(row, col);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* edit = nullptr;
        if (auto* combo = grid->viewport()->findChild<QComboBox*>()) edit = combo->lineEdit();
        if (!edit) edit = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
        if (leave != Qt::Key_unknown) QTest::keyClick(combo ? static_cast<QWidget*>(combo) : edit, leave);
        QCoreApplication::processEvents();
    }
    // A click on a window's button once the step that found the window has
    // returned (the button may open a window of its own).
    static void ClickLater(QWidget* w, const char* button) {
        QTimer::singleShot(0, w, [w, button] { ui::Find<QPushButton>(w, button)->click(); });
    }
    // The split window from the transaction menu: each new bill added with
    // Tambah, its items typed (code and quantity), Simpan; then Proses
    // (after meanwhile, what happens elsewhere while the bills are composed).
    void Split(const std::vector<std::vector<std::pair<QString, QString>>>& bills,
               const std::function<void()>& meanwhile = nullptr) {
        FormDriver drive;
        for (const auto& items : bills) {
            drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdTambah"); });
            drive.When("frmSplitBillAed", [items](QWidget* w) {
                auto* grid = ui::Find<ui::ArrayGrid>(w, "dgItems");
                for (int row = 0; row < static_cast<int>(items.size()); ++row) {
                    TypeCell(grid, row, 0, items[size_t(row)].first);
                    TypeCell(grid, row, 2, items[size_t(row)].second);
                }
                ui::Find<QPushButton>(w, "cmdSimpan")->click();
            });
        }
        drive.When("frmSplitBill", [meanwhile](QWidget* w) {
            if (meanwhile) meanwhile();
            ClickLater(w, "cmdProses");
        });
        pos_.Menu("mnTr")->findChild<QAction*>("mnSplitBill")->trigger();
        ASSERT_TRUE(drive.Done());
    }
    // The split window from the transaction menu with one new bill: Tambah,
    // item A1 picked in its first row, then `edit` in the item window, Proses.
    void SplitA1(const std::function<void(frmSplitBillAed*)>& edit) {
        FormDriver drive;
        drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdTambah"); });
        drive.When("frmSplitBillAed", [&](QWidget* w) {
            auto* aed = static_cast<frmSplitBillAed*>(w);
            TypeCell(aed->dgItems, 0, 0, "A1");
            edit(aed);
        });
        drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdProses"); });
        pos_.Menu("mnTr")->findChild<QAction*>("mnSplitBill")->trigger();
        ASSERT_TRUE(drive.Done());
    }
    // What the stored bill holds of the money: total, discount, service, tax.
    std::vector<std::string> Figures(const std::string& number) {
        auto rs = gAdoConnection->Execute(
            "select [Inv Amount],Disc_Amount_1,[Tax 2],[Tax],Salesman from Invoice where [Invoice Number]=" +
            tol::SqlQuote(number));
        std::vector<std::string> out;
        if (rs->EOF_()) return out;
        for (long i = 0; i < 4; ++i) out.push_back(rt::CStr(rt::Nz(rs->Fields(i).Value(), rt::Variant(0))));
        out.push_back(rt::CStr(rt::Nz(rs->Fields(4L).Value(), rt::Variant(""))));
        return out;
    }
    using Stored = std::vector<std::string>;
    // Bills at no service or tax, printed on a roll (no paper change) with
    // the item's name and amounts on one line.
    void LongBills() {
        Ini("MAIN", "SetPB", "0");
        Ini("MAIN", "SetServiceCharge", "0");
        Ini("POS", "LinesPerPage", "1000");
        gW_NamaBrg = 12;
        gW_Harga = 10;
        gW_Total = 11;
    }
    // Three bills of 40 lines of A1 (10,000) joined from the transaction
    // menu into one bill of 120 lines, which the sale screen then shows; its
    // number.
    std::string JoinThreeBillsOf40Lines() {
        LongBills();
        AddTable("T9", "");
        Exec("UPDATE [FB Room] SET Status=0");
        const std::vector<std::pair<std::string, std::string>> lines(40, {"A1", "1"});
        std::vector<std::string> bills;
        for (const char* table : {"T7", "T8", "T9"}) {
            NewBill(table, "C1", "Budi");
            bills.push_back(Box("txtNo")->text().toStdString());
            EnterAndSave(lines);
        }
        JoinFromTheWindow(bills);
        return Box("txtNo")->text().toStdString();
    }
    // The bill of 120 lines of A1 reopened by its number: every line on the
    // screen without a word, printed by F4, and paid by F5 for all of them.
    void ShownPrintedAndPaidWhole(const std::string& number) {
        const size_t told = Told().size();
        Reopen(number);
        EXPECT_EQ(Told().size(), told);
        EXPECT_EQ(pos_.mBill.Count(), 120);
        EXPECT_EQ(Grid()->TextMatrix(120, frmPos::colKode).toStdString(), "A1");
        ExpectNumberWhole(120);
        EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(), "1,200,000.00");
        ExpectShown(120);
        QTest::keyClick(Grid(), Qt::Key_F4);
        EXPECT_EQ(PrintedA1Lines(), 120u) << Printed();
        EXPECT_NE(Printed().find("1,200,000.00"), std::string::npos) << Printed();
        PayCash("1200000");
        EXPECT_EQ(Figures(number), (Stored{"1200000", "0", "0", "0", "ADMIN"}));
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]=" + tol::SqlQuote(number)), 1);
        EXPECT_EQ(rt::CCur(Value("select sum([Amount Paid]) from Payments")), rt::Currency::fromInt(1200000));
    }
    // The grid's last line and the row after it, where the next line is
    // typed, are rows the cashier reaches with the cursor keys and sees.
    void ExpectShown(int lines) {
        Grid()->setFocus();
        Grid()->setCell(1, frmPos::colKode);
        for (int i = 0; i < lines; ++i) QTest::keyClick(Grid(), Qt::Key_Down);
        EXPECT_EQ(Grid()->Row(), lines + 1);
        EXPECT_GT(Grid()->verticalHeader()->count(), lines + 1);
        const QRect last = Grid()->visualRect(Grid()->model()->index(lines, frmPos::colKode));
        EXPECT_TRUE(Grid()->viewport()->rect().intersects(last)) << last.y();
    }
    // The "#" cell of a line shows its number whole, not cut to "1…": the
    // column is as wide as the grid's own measure of what the cell needs.
    void ExpectNumberWhole(int row) {
        const QModelIndex cell = Grid()->model()->index(row, frmPos::colLine);
        EXPECT_GE(cell.data().toString().size(), 3) << "a line number of three digits";
        QStyleOptionViewItem option;
        option.initFrom(Grid());
        option.widget = Grid();
        option.font = Grid()->font();
        EXPECT_GE(Grid()->columnWidth(frmPos::colLine), Grid()->itemDelegate()->sizeHint(option, cell).width());
    }
    // How many lines of A1 the last print holds.
    size_t PrintedA1Lines() const {
        size_t n = 0;
        const std::string printed = Printed();
        for (size_t at = printed.find("Barang A1"); at != std::string::npos; at = printed.find("Barang A1", at + 1))
            ++n;
        return n;
    }
};

// A bill of A1, A2 and B1 x2 split at the screen into A1 and B1 x2, and A2:
// each new bill holds the service and tax it charges and the cashier who
// saved the bill (not the waiter), also once it is paid.
TEST_F(SplitJoinKeysTest, SplitBillsHoldWhatTheyChargeAndTheCashier) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}, {"B1", "2"}});
    Split({{{"A1", "1"}, {"B1", "2"}}, {{"A2", "1"}}});
    ASSERT_EQ(Count("select count(*) from Invoice where [Payment Terms]='CANCELED' and [Invoice Number]=" +
                    tol::SqlQuote(number)),
              1);
    // 20,000: service 1,000, tax 2,100; 25,000: service 1,250, tax 2,625.
    EXPECT_EQ(Figures(number + "-1"), (Stored{"23100", "0", "1000", "2100", "ADMIN"}));
    EXPECT_EQ(Figures(number + "-2"), (Stored{"28875", "0", "1250", "2625", "ADMIN"}));
    Reopen(number + "-1");
    PayCash("50000");
    EXPECT_EQ(Figures(number + "-1"), (Stored{"23100", "0", "1000", "2100", "ADMIN"}));
}

// A bill stored without a service rate (by an older version or another
// program), reopened and split: each new bill charges the till's service
// rate, as the reopened bill did, and is paid at it.
TEST_F(SplitJoinKeysTest, ASplitBillWithoutAServiceRateChargesTheTills) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}});
    Exec("UPDATE Invoice SET [Sales Tax Percent 2]=NULL WHERE [Invoice Number]=" + tol::SqlQuote(number));
    Reopen(number);
    EXPECT_EQ(Box("txtSrvPrc")->text().toStdString(), "5");
    Split({{{"A1", "1"}}, {{"A2", "1"}}});
    // 10,000: service 500, tax 1,050; 25,000: service 1,250, tax 2,625.
    EXPECT_EQ(Figures(number + "-1"), (Stored{"11550", "0", "500", "1050", "ADMIN"}));
    EXPECT_EQ(Figures(number + "-2"), (Stored{"28875", "0", "1250", "2625", "ADMIN"}));
    Reopen(number + "-1");
    PayCash("20000");
    EXPECT_EQ(Figures(number + "-1"), (Stored{"11550", "0", "500", "1050", "ADMIN"}));
}

// A bill split into two parts, both on its table: the part the table names
// paid leaves the table to the other part, still open there; the table is
// free once both are paid.
TEST_F(SplitJoinKeysTest, ASplitOffPartPaidLeavesItsTableToTheOtherPart) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}});
    Split({{{"A1", "1"}}, {{"A2", "1"}}});
    const auto table = [this] {
        return std::pair{Count("select Status from [FB Room] where [Room Code]='T7'"),
                         rt::CStr(rt::Nz(Value("select Nota from [FB Room] where [Room Code]='T7'"), rt::Variant("")))};
    };
    const std::string named = table().second;
    ASSERT_TRUE(named == number + "-1" || named == number + "-2") << named;
    const std::string other = named == number + "-1" ? number + "-2" : number + "-1";
    Reopen(named);
    PayCash("50000");
    EXPECT_EQ(table(), std::pair(1L, other));
    Reopen(other);
    PayCash("50000");
    EXPECT_EQ(table(), std::pair(0L, std::string()));
}

// A bill of more lines than the grid shows at first: the 120 lines the join
// copies from three bills of 40 are all on the screen, printed (F4) and paid
// (F5): 1,200,000, not the 99 lines of 990,000 a grid of 99 rows held.
TEST_F(SplitJoinKeysTest, AJoinedBillOf120LinesIsShownPrintedAndPaidWhole) {
    AddCustomer("C1", 1000000, 0);  // the bills' customer, registered: its check asks nothing
    const size_t toldBefore = Told().size();
    const std::string joined = JoinThreeBillsOf40Lines();
    ASSERT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]=" + tol::SqlQuote(joined)), 120);
    // Only the join's own word: nothing refused on the way to the screen.
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), toldBefore + 1);
    EXPECT_EQ(told.back(),
              "Selesai menggabungkan nomor bill.\nNomor bill hasil gabungan dapat dilihat setelah tombol OK ditekan");
    ShownPrintedAndPaidWhole(joined);
}

// The same of a bill of 120 lines as the database holds it (stored by
// another till's join, or by another program), reopened by its number.
TEST_F(SplitJoinKeysTest, AStoredBillOf120LinesIsShownPrintedAndPaidWhole) {
    LongBills();
    Exec(
        "INSERT INTO Invoice ([Invoice Number],[Invoice Date],Paid,[Sold to Customer],[Payment Terms],Salesman,"
        "Discount,[Sales Tax Percent],[Sales Tax Percent 2],[Inv Amount]) VALUES "
        "('L120',#12/14/2026#,0,'C1','CASH','ADMIN',0,0,0,1200000)");
    Exec("INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number]) VALUES ('L120','T7')");
    Exec("UPDATE [FB Room] SET Status=1, Nota='L120' WHERE [Room Code]='T7'");
    for (int i = 0; i < 120; ++i)
        Exec(
            "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],Description,Quantity,Unit,Price,"
            "Discount,[Discount Amount],Amount) VALUES ('L120','A1','Barang A1',1,'PCS',10000,0,0,10000)");
    ShownPrintedAndPaidWhole("L120");
}

// The same bill of 120 lines split at the screen into two bills of 60: the
// split takes every line the bill holds (a grid of 99 rows had the split
// refused, its quantities short of the stored ones).
TEST_F(SplitJoinKeysTest, AJoinedBillOf120LinesIsSplitWhole) {
    const std::string joined = JoinThreeBillsOf40Lines();
    ASSERT_EQ(pos_.mBill.Count(), 120);
    Split({{{"A1", "60"}}, {{"A1", "60"}}});
    EXPECT_EQ(Count("select count(*) from Invoice where [Payment Terms]='CANCELED' and [Invoice Number]=" +
                    tol::SqlQuote(joined)),
              1);
    EXPECT_EQ(Figures(joined + "-1"), (Stored{"600000", "0", "0", "0", "ADMIN"}));
    EXPECT_EQ(Figures(joined + "-2"), (Stored{"600000", "0", "0", "0", "ADMIN"}));
}

// Lines typed past the grid's first rows: the grid grows, and a bill of 101
// typed lines is saved, printed and paid whole (a line of 25,000 after 100
// of 10,000).
TEST_F(SplitJoinKeysTest, LinesTypedPastTheGridsFirstRowsAreSavedPrintedAndPaid) {
    LongBills();
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    std::vector<std::pair<std::string, std::string>> lines(100, {"A1", "1"});
    lines.emplace_back("A2", "1");
    EnterAndSave(lines);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]=" + tol::SqlQuote(number)), 101);
    EXPECT_EQ(Grid()->TextMatrix(101, frmPos::colKode).toStdString(), "A2");
    ExpectShown(101);
    EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(), "1,025,000.00");
    QTest::keyClick(Grid(), Qt::Key_F4);
    EXPECT_EQ(PrintedA1Lines(), 100u);
    EXPECT_NE(Printed().find("Barang A2"), std::string::npos);
    PayCash("1025000");
    EXPECT_EQ(Figures(number), (Stored{"1025000", "0", "0", "0", "ADMIN"}));
}

// A line of a Regular Nominal promotion (1,000 off each unit of 15,000)
// split onto two bills: each new line takes the amount off each of its
// units, as the bill did (4,000 and 6,000, not 4,002 and 6,003 through the
// rate 0.0667 its Disc% shows), and keeps the promotion, so it charges the
// same once reopened and paid.
TEST_F(SplitJoinKeysTest, ASplitNominalPromotionLineTakesItsAmountOffEachUnit) {
    Exec(
        "INSERT INTO Inventory ([Item Number],Description,Retail,[Quantity in Stock],[Unit of Measure]) VALUES "
        "('N15K','Nasi',15000,100,'PCS')");
    Exec(
        "INSERT INTO Promosi_Disc (Promosi_Code, Date_From, Date_To, Category, Tipe, nilai, qty) VALUES ('PN', "
        "#12/1/2026#, #12/31/2026#, 1, 1, 1000, 0)");
    Exec("INSERT INTO Promosi_Item (Promosi_Code, [Item Number]) VALUES ('PN', 'N15K')");
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"N15K", "10"}});
    Split({{{"N15K", "4"}}, {{"N15K", "6"}}});
    const std::pair<std::string, int> parts[] = {{number + "-1", 4}, {number + "-2", 6}};
    for (const auto& [bill, units] : parts) {
        auto rs = gAdoConnection->Execute(
            "select [Discount Amount],Amount,Comments from [Invoice Lineitems] where [Invoice Number]=" +
            tol::SqlQuote(bill));
        ASSERT_FALSE(rs->EOF_()) << bill;
        EXPECT_EQ(rt::CCur(rs->Fields(0L).Value()), rt::Currency::fromInt(1000 * units)) << bill;
        EXPECT_EQ(rt::CCur(rs->Fields(1L).Value()), rt::Currency::fromInt(14000 * units)) << bill;
        EXPECT_EQ(rt::Trim(rt::CStr(rs->Fields(2L).Value())), "Category=1;Tipe=1;Nilai=1000") << bill;
    }
    // 56,000: service 2,800, tax 5,880.
    EXPECT_EQ(Figures(number + "-1"), (Stored{"64680", "0", "2800", "5880", "ADMIN"}));
    Reopen(number + "-1");
    EXPECT_FALSE(pos_.mBill.Changed());
    PayCash("100000");
    EXPECT_EQ(Figures(number + "-1"), (Stored{"64680", "0", "2800", "5880", "ADMIN"}));
}

// Tambah proposes a number that no new bill of the list holds: with -1 and
// -2 listed and -1 taken out with Hapus, the next new bill is -1 again (the
// count of the list gave a second -2, which Proses then refused), and both
// new bills are written.
TEST_F(SplitJoinKeysTest, TambahProposesANumberTheListDoesNotHold) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}});
    std::vector<std::string> proposed;
    const auto compose = [&](const char* item) {
        return [&proposed, item](QWidget* w) {
            proposed.push_back(ui::Find<QLineEdit>(w, "txtBill")->text().toStdString());
            auto* grid = ui::Find<ui::ArrayGrid>(w, "dgItems");
            TypeCell(grid, 0, 0, item);
            TypeCell(grid, 0, 2, "1");
            ui::Find<QPushButton>(w, "cmdSimpan")->click();
        };
    };
    FormDriver drive;
    drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdTambah"); });
    drive.When("frmSplitBillAed", compose("A1"));
    drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdTambah"); });
    drive.When("frmSplitBillAed", compose("A2"));
    drive.When("frmSplitBill", [](QWidget* w) {
        auto* list = ui::Find<QListWidget>(w, "lstNota");
        list->setFocus();
        list->setCurrentRow(0);
        ui::Find<QPushButton>(w, "cmdHapus")->click();
        ClickLater(w, "cmdTambah");
    });
    drive.When("frmSplitBillAed", compose("A1"));
    drive.When("frmSplitBill", [](QWidget* w) { ClickLater(w, "cmdProses"); });
    pos_.Menu("mnTr")->findChild<QAction*>("mnSplitBill")->trigger();
    ASSERT_TRUE(drive.Done());
    EXPECT_EQ(proposed, (std::vector<std::string>{number + "-1", number + "-2", number + "-1"}));
    EXPECT_EQ(rec_->Last().prompt, "Selesai buat nota-nota baru. \nSelanjutnya silahkan cek nota-nota tersebut.");
    EXPECT_EQ(Figures(number + "-1").size(), 5u);
    EXPECT_EQ(Figures(number + "-2").size(), 5u);
}

// Each number cell of the split window reads what was typed as it is left
// (Enter or Tab), by the sale grid's rules: a quantity above 0, a price an
// amount column holds, a rate as every rate box (1 a percent, 150 and
// "9.99999" refused). A refused value is told in words and the cell keeps
// its value; Simpan with a refused value still in the cell saves nothing.
// The new bill then charges what the cells held.
TEST_F(SplitJoinKeysTest, EachNumberCellOfTheSplitWindowIsReadAsItIsLeft) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}});
    enum { cQty = 2, cHarga = 4, cDisc = 5 };
    const std::string places =
        "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    const std::string unclear =
        "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    const struct {
        int col;
        const char* typed;
        Qt::Key leave;
        std::string refusal;  // empty: taken
        const char* held;     // what the cell holds afterwards
    } cases[] = {
        {cDisc, "150", Qt::Key_Return, "Discount paling besar 100 %.", "0"},
        {cDisc, "1,500", Qt::Key_Return, "Discount paling besar 100 %.", "0"},
        {cDisc, "150", Qt::Key_Tab, "Discount paling besar 100 %.", "0"},
        {cDisc, "9.99999", Qt::Key_Return, places, "0"},
        {cDisc, "1.000001", Qt::Key_Tab, places, "0"},
        {cDisc, "1", Qt::Key_Return, "", "0.01"},
        {cDisc, "10", Qt::Key_Tab, "", "0.1"},
        {cDisc, "-1", Qt::Key_Return, "Persen tidak boleh kurang dari 0.", "0.1"},
        {cHarga, "99999999999999", Qt::Key_Return, "Angka terlalu besar untuk disimpan.", "10000"},
        {cHarga, "-1", Qt::Key_Tab, "Jumlah tidak boleh kurang dari 0.", "10000"},
        {cHarga, "abc", Qt::Key_Return, "\"abc\" bukan angka.", "10000"},
        {cQty, "-1", Qt::Key_Return, "Qty harus lebih dari 0.", "1"},
        {cQty, "0", Qt::Key_Tab, "Qty harus lebih dari 0.", "1"},
        {cQty, "1,5", Qt::Key_Return, unclear, "1"},
        {cDisc, "abc", Qt::Key_Tab, "\"abc\" bukan angka.", "0.1"},
        {cDisc, "1,5", Qt::Key_Return, unclear, "0.1"},
        {cDisc, "99999999999999", Qt::Key_Tab, "Angka terlalu besar.", "0.1"},
        {cDisc, "9.99999", Qt::Key_Tab, places, "0.1"},
        {cDisc, "", Qt::Key_Return, "", "0.1"},
        {cDisc, "", Qt::Key_Tab, "", "0.1"},
        {cDisc, "1.5", Qt::Key_Return, "", "0.015"},
        {cDisc, "10", Qt::Key_Return, "", "0.1"},
        {cHarga, "1,5", Qt::Key_Tab, unclear, "10000"},
        {cHarga, "", Qt::Key_Return, "", "10000"},
        {cHarga, "1.5", Qt::Key_Return, "", "1.5"},
        {cHarga, "10000", Qt::Key_Tab, "", "10000"},
        {cQty, "abc", Qt::Key_Tab, "\"abc\" bukan angka.", "1"},
        {cQty, "99999999999999", Qt::Key_Return, "Angka terlalu besar.", "1"},
        {cQty, "", Qt::Key_Tab, "", "1"},
        {cQty, "1.5", Qt::Key_Tab, "", "1.5"},
        {cQty, "1", Qt::Key_Return, "", "1"},
    };
    SplitA1([&](frmSplitBillAed* aed) {
        auto* grid = aed->dgItems;
        QWidget* w = aed;
        const auto held = [&](int col) { return rt::ExactOf(aed->items->Value(0, col)).text(); };
        ASSERT_EQ(held(cQty), "1");
        ASSERT_EQ(held(cHarga), "10000");
        for (const auto& c : cases) {
            const std::string what = std::string(c.typed) + " in " + std::to_string(c.col);
            const size_t before = rec_->Count();
            TypeCell(grid, 0, c.col, c.typed, c.leave);
            grid->CommitEdit();  // Tab opened the next cell: left as it was
            if (c.refusal.empty()) {
                EXPECT_EQ(rec_->Count(), before) << what;
            } else {
                ASSERT_EQ(rec_->Count(), before + 1) << what;
                EXPECT_EQ(rec_->Last().prompt, c.refusal) << what;
            }
            EXPECT_EQ(held(c.col), c.held) << what;
        }
        // Simpan with a refused rate still in the open cell: told, nothing saved.
        const size_t before = rec_->Count();
        TypeCell(grid, 0, cDisc, "150", Qt::Key_unknown);
        ASSERT_EQ(rec_->Count(), before);
        ui::Find<QPushButton>(w, "cmdSimpan")->click();
        ASSERT_EQ(rec_->Count(), before + 1);
        EXPECT_EQ(rec_->Last().prompt, "Discount paling besar 100 %.");
        EXPECT_FALSE(aed->Saved());
        EXPECT_TRUE(aed->isVisible());
        EXPECT_EQ(held(cDisc), "0.1");
        ui::Find<QPushButton>(w, "cmdSimpan")->click();
        EXPECT_TRUE(aed->Saved());
    });
    // 10,000 less 10 % is 9,000: service 450, tax 945.
    EXPECT_EQ(Figures(number + "-1"), (Stored{"10395", "0", "450", "945", "ADMIN"}));
    auto rs = gAdoConnection->Execute(
        "select Quantity, Price, Discount, Amount from [Invoice Lineitems] where "
        "[Invoice Number]=" +
        tol::SqlQuote(number + "-1"));
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Quantity"]), 1.0f);
    EXPECT_EQ(rt::CCur((*rs)["Price"]), rt::Currency::fromInt(10000));
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.1f);
    EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(9000));
}

// The split window refuses, at Simpan, a new bill's number or a line's
// name or unit holding a control character (the receipt printer would take
// an escape as a command), naming the box or the cell: nothing is saved and
// the window stays. Put right, the new bill is stored with the texts.
TEST_F(SplitJoinKeysTest, TheSplitWindowRefusesAControlCharacterInItsNumberOrTexts) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}});
    enum { cNama = 1, cUnit = 3 };
    // A text pasted into the cell's editor, taken with Enter.
    const auto pasteCell = [](ui::ArrayGrid* grid, int col, const QString& text) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last cell's editor
        grid->SetCurrent(0, col);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* edit = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        formkeys::Paste(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const struct {
        int col;  // -1: the number box
        QString pasted, kept;
        const char* refusal;
    } cases[] = {
        {-1, QString::fromStdString(number + "-1\x1b"), QString::fromStdString(number + "-1"),
         "Nomor Bill berisi karakter kontrol (0x1B)"},
        {cNama, "Kopi\x1bSusu", "Kopi Susu", "Baris 1: Nama berisi karakter kontrol (0x1B)"},
        {cUnit, "Gls\t", "Gls", "Baris 1: Unit berisi karakter kontrol (0x09)"},
        {-1, QString::fromStdString(number + "-1\xC2\x9b"), QString::fromStdString(number + "-1"),
         "Nomor Bill berisi karakter kontrol (0x9B)"},
        {cNama, "Kopi\xC2\x85Susu", "Kopi Susu", "Baris 1: Nama berisi karakter kontrol (0x85)"},
    };
    SplitA1([&](frmSplitBillAed* aed) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.refusal);
            if (c.col < 0)
                formkeys::Paste(ui::Find<QLineEdit>(aed, "txtBill"), c.pasted);
            else
                pasteCell(aed->dgItems, c.col, c.pasted);
            rec_->Clear();
            ui::Find<QPushButton>(aed, "cmdSimpan")->click();
            ASSERT_EQ(rec_->Count(), 1u);
            EXPECT_EQ(rec_->Last().prompt, std::string(c.refusal) + ", yang tidak bisa disimpan: hapus dulu.");
            EXPECT_FALSE(aed->Saved());
            EXPECT_TRUE(aed->isVisible());
            if (c.col < 0)
                formkeys::Paste(ui::Find<QLineEdit>(aed, "txtBill"), c.kept);
            else
                pasteCell(aed->dgItems, c.col, c.kept);
        }
        ui::Find<QPushButton>(aed, "cmdSimpan")->click();
        EXPECT_TRUE(aed->Saved());
    });
    auto rs = gAdoConnection->Execute("select Description, Unit from [Invoice Lineitems] where [Invoice Number]=" +
                                      tol::SqlQuote(number + "-1"));
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CStr(rs->Fields(0L).Value()) + "|" + rt::CStr(rs->Fields(1L).Value()), "Kopi Susu|Gls");
}

// The Disc% cell of the split window shows its rate as the sale screen
// does ("100" for a line stored with 1, "50" for 0.5, "0.005" below 1 %):
// its text left or typed again keeps the rate, and "1" typed over "100" is
// 1 %, whatever key leaves it. The new bill charges the last rate taken.
TEST_F(SplitJoinKeysTest, TheSplitWindowsDiscCellShowsARateAsItIsTyped) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    gAllowChangeDiscItem = true;
    Enter(1, frmPos::colKode, "A1");
    Enter(1, frmPos::colDiscPrc, "100");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    enum { cDisc = 5 };
    const struct {
        const char* typed;  // nullptr: the cell's editor opened and left as it shows
        Qt::Key leave;
        const char* held;   // the rate the cell holds afterwards
        const char* shown;  // what the cell then shows
        const char* refusal;
    } cases[] = {
        {nullptr, Qt::Key_Tab, "1", "100", ""},
        {"100", Qt::Key_Return, "1", "100", ""},
        {"1", Qt::Key_Tab, "0.01", "1", ""},
        {"100", Qt::Key_Tab, "1", "100", ""},
        {"1", Qt::Key_Return, "0.01", "1", ""},
        {"0.5", Qt::Key_Return, "0.5", "50", ""},
        {nullptr, Qt::Key_Return, "0.5", "50", ""},
        {"0.005", Qt::Key_Tab, "0.005", "0.005", ""},
        {nullptr, Qt::Key_Tab, "0.005", "0.005", ""},
        {"150", Qt::Key_Return, "0.005", "0.005", "Discount paling besar 100 %."},
        {"1", Qt::Key_Tab, "0.01", "1", ""},
    };
    SplitA1([&](frmSplitBillAed* aed) {
        auto* grid = aed->dgItems;
        const auto shown = [&] { return grid->model()->index(0, cDisc).data().toString().toStdString(); };
        EXPECT_EQ(shown(), "100");  // the stored line's rate of 1
        for (const auto& c : cases) {
            const std::string what = std::string(c.typed ? c.typed : "(shown)") + " " + std::to_string(c.leave);
            const size_t before = rec_->Count();
            TypeCell(grid, 0, cDisc, c.typed ? QString(c.typed) : QString::fromStdString(shown()), c.leave);
            grid->CommitEdit();
            EXPECT_EQ(rec_->Count(), before + (*c.refusal ? 1 : 0)) << what;
            if (*c.refusal) {
                EXPECT_EQ(rec_->Last().prompt, c.refusal) << what;
            }
            EXPECT_EQ(rt::ExactOf(aed->items->Value(0, cDisc)).text(), c.held) << what;
            EXPECT_EQ(shown(), c.shown) << what;
        }
        ui::Find<QPushButton>(aed, "cmdSimpan")->click();
        EXPECT_TRUE(aed->Saved());
    });
    auto rs = gAdoConnection->Execute("select Discount, Amount from [Invoice Lineitems] where [Invoice Number]=" +
                                      tol::SqlQuote(number + "-1"));
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.01f);
    EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(9900));
}

// Two tills split the same bill at once: the second reads that the bill was
// changed at another till (never that its new numbers are taken), nothing
// of its split is written, and the bill is loaded again as it is now (closed).
TEST_F(SplitJoinKeysTest, TheSecondOfTwoSplitsOfOneBillSaysTheBillChangedElsewhere) {
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"A2", "1"}});
    Split({{{"A1", "1"}}, {{"A2", "1"}}}, [&] {
        // The other till's split of the same bill under the same new numbers.
        BillSplit::Source other;
        other.number = number;
        other.customer = "C1";
        other.date = rt::Now();
        other.roomCode = "T7";
        other.totalPerson = 1;
        other.loaded = BillStamp::Of(*gAdoConnection, number);
        BillSplit::Line a1, a2;
        a1.item = "A1";
        a2.item = "A2";
        a1.quantity = a2.quantity = rt::Exact::fromInt(1);
        a1.price = rt::Currency::fromInt(10000);
        a2.price = rt::Currency::fromInt(25000);
        const std::vector<BillSplit::BillRow> rows{{"A1", rt::Exact::fromInt(1)}, {"A2", rt::Exact::fromInt(1)}};
        BillSplit::Process(other, rows, {{number + "-1", {a1}}, {number + "-2", {a2}}});
        rec_->Clear();
    });
    // One failure, one box: the closed bill leaves the screen without another.
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
    EXPECT_EQ(rec_->Shown()[0].prompt, BillStamp::kChangedMessage);
    EXPECT_TRUE(Box("txtNo")->text().isEmpty());
    // The other till's split stands alone: two new bills, the old one cancelled.
    EXPECT_EQ(Count("select count(*) from Invoice where [Invoice Number] like " + tol::SqlQuote(number + "-%")), 2);
    EXPECT_EQ(
        Count("select count(*) from [Invoice Lineitems] where [Invoice Number] like " + tol::SqlQuote(number + "-%")),
        2);
    EXPECT_EQ(Count("select count(*) from Invoice where [Payment Terms]='CANCELED' and [Invoice Number]=" +
                    tol::SqlQuote(number)),
              1);
}

// Two bills joined from the join window, the joined bill paid: it holds the
// service and tax of all its lines, before and after the payment.
TEST_F(SplitJoinKeysTest, JoinedBillHoldsWhatItCharges) {
    NewBill("T7", "C1", "Budi");
    const std::string first = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A1", "1"}, {"B1", "2"}});
    NewBill("T8", "C1", "Budi");
    const std::string second = Box("txtNo")->text().toStdString();
    EnterAndSave({{"A2", "1"}});
    JoinFromTheWindow({first, second});
    const std::string joined = Box("txtNo")->text().toStdString();  // the joined bill is on the screen
    ASSERT_NE(joined, first);
    // 45,000: service 2,250, tax 4,725.
    EXPECT_EQ(Figures(joined), (Stored{"51975", "0", "2250", "4725", "ADMIN"}));
    PayCash("60000");
    EXPECT_EQ(Figures(joined), (Stored{"51975", "0", "2250", "4725", "ADMIN"}));
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]=" + tol::SqlQuote(joined)), 1);
}

// The figures each command stores with a bill's lines: F3 each line's share
// of the bill's discount, its tax and its net amount; the split writes its
// new bills' lines without them (each new bill's header holds its figures);
// the join copies each line's tax and net amount as they are stored, and not
// its share of the discount.
TEST_F(SplitJoinKeysTest, EachCommandStoresTheFiguresOfItsLinesItsOwnWay) {
    for (const auto& [code, price, taxable] : {std::tuple{"KOPI", 10000, true}, {"TEH", 5000, false}})
        Exec(std::string("INSERT INTO Inventory ([Item Number],Description,Retail,Taxable,[Quantity in Stock],"
                         "[Unit of Measure]) VALUES ('") +
             code + "','Barang " + code + "'," + std::to_string(price) + "," + (taxable ? "True" : "False") +
             ",100,'PCS')");
    Ini("POS", "SetDiscPrc", "0.1");
    // Each line of the bill: item, amount, share of the discount, tax, net amount.
    const auto lines = [&](const std::string& number) {
        auto rs = gAdoConnection->Execute(
            "SELECT [Item Number],Amount,[Discount Addition],[PPN Amount],[Nett Amount] FROM [Invoice Lineitems] "
            "WHERE [Invoice Number]=" +
            tol::SqlQuote(number) + " ORDER BY [Item Number]");
        std::vector<std::string> seen;
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::string line = rt::CStr(rs->Fields(0L).Value());
            for (long i = 1; i <= 4; ++i) {
                const rt::Variant v = rs->Fields(i).Value();
                line += " " + (v.isNull() ? std::string("Null") : rt::CStr(rt::Variant(rt::CCur(v))));
            }
            seen.push_back(line);
        }
        return seen;
    };
    using Lines = std::vector<std::string>;
    NewBill("T7", "C1", "Budi");
    const std::string first = Box("txtNo")->text().toStdString();
    EnterAndSave({{"KOPI", "1"}, {"TEH", "2"}});
    EXPECT_EQ(lines(first), (Lines{"KOPI 10000 1000 900 9900", "TEH 10000 1000 0 9000"}));

    Split({{{"KOPI", "1"}, {"TEH", "1"}}, {{"TEH", "1"}}});
    EXPECT_EQ(lines(first + "-1"), (Lines{"KOPI 10000 Null Null Null", "TEH 5000 Null Null Null"}));
    EXPECT_EQ(lines(first + "-2"), (Lines{"TEH 5000 Null Null Null"}));
    EXPECT_EQ(rt::CCur(SaleKeysFixture::Stored("Disc_Amount_1", first + "-1")), rt::Currency::fromInt(1500));
    EXPECT_EQ(rt::CCur(SaleKeysFixture::Stored("Disc_Amount_1", first + "-2")), rt::Currency::fromInt(500));

    NewBill("T8", "C1", "Budi");
    const std::string second = Box("txtNo")->text().toStdString();
    EnterAndSave({{"KOPI", "2"}});
    JoinFromTheWindow({second, first + "-2"});
    const std::string joined = Box("txtNo")->text().toStdString();
    ASSERT_NE(joined, second);
    EXPECT_EQ(lines(joined), (Lines{"KOPI 20000 Null 1800 19800", "TEH 5000 Null Null Null"}));
    // The header: a tenth of the 25,000 of its lines, at the first bill's rates.
    EXPECT_EQ(rt::CCur(SaleKeysFixture::Stored("Disc_Amount_1", joined)), rt::Currency::fromInt(2500));
}

}  // namespace
