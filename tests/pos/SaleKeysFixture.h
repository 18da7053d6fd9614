#pragma once
// A cashier at the sale screen, driven by its keys: a new bill (F2), items
// typed into the grid and saved (F3), a stored bill reopened, a cash
// payment (F5).
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/ui/AmountBox.h"
#include "pos/till/screen/frmJoinBill.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmTambahNota.h"
#include "tests/pos/BoxesTakeTheKeyboard.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"
#include "tests/support/StateWait.h"

// A cashier at the sale screen: tax 10 %, service 5 %; items A1 10,000,
// A2 25,000 and B1 5,000.
class SaleKeysFixture : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        gUserID = "ADMIN";
        Ini("MAIN", "SetPB", "0.1");
        gSetPB = 0.1f;  // as the till read it at its start
        Ini("MAIN", "SetServiceCharge", "0.05");
        for (const auto& [code, price] : {std::pair{"A1", 10000}, {"A2", 25000}, {"B1", 5000}})
            Exec(
                "INSERT INTO Inventory ([Item Number],Description,Retail,[Quantity in Stock],[Unit of Measure]) "
                "VALUES ('" +
                std::string(code) + "','Barang " + code + "'," + std::to_string(price) + ",100,'PCS')");
        for (const char* table : {"T7", "T8"}) AddTable(table, "");
        Exec("UPDATE [FB Room] SET Status=0");
        pos_.show();
    }

    // From now on each box takes the keyboard from the sale screen while it
    // is up and gives it back when it is answered, as a real box does: the
    // screen's focus-in and focus-out run as they would at the till.
    void BoxesTakeTheKeyboard() {
        // The screen was made before the fixture's skin: it takes its size
        // now, and a window of no size never has the keyboard.
        pos_.ApplySkin(gSkinBack);
        pos_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pos_, testsupport::kStateWaitMs));
        Grid()->setFocus();
        boxestakethekeyboard::From(*rec_);
    }
    // The turns of the event loop after a command, while the sale screen
    // takes the keyboard back from its last box.
    static void AfterTheBoxes() { boxestakethekeyboard::AfterTheBoxes(); }

    ui::FlexGrid* Grid() { return pos_.Grid(); }
    QLineEdit* Box(const char* name) { return ui::Find<QLineEdit>(&pos_, name); }
    // Types an entry into a cell of the item grid and commits it with Enter.
    void Enter(int row, int col, const std::string& text) {
        Grid()->setFocus();
        Grid()->setCell(row, col);
        QTest::keyClicks(Grid(), QString::fromStdString(text.substr(0, 1)));
        QLineEdit* editor = Box("Text1");
        ASSERT_TRUE(editor->isVisible()) << text;
        QTest::keyClicks(editor, QString::fromStdString(text.substr(1)));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // F2: a new bill for the table, the customer and the waiter.
    void NewBill(const char* table, const char* customer, const char* waiter) {
        FormDriver drive;
        drive.When("frmTambahNota", [=](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "txtTableCode"), table);
            QTest::keyClicks(ui::Find<QLineEdit>(w, "txtCustomer"), customer);
            QTest::keyClicks(ui::Find<QLineEdit>(w, "txtWaiter"), waiter);
            static_cast<frmTambahNota*>(w)->cmdSave_Click();
        });
        QTest::keyClick(Grid(), Qt::Key_F2);
        ASSERT_TRUE(drive.Done());
    }
    // A bill of 100,000 (10 of A1) for customer C1 (the test adds it) at
    // the table, stored by F3: its number. The tables of the cases before are free again.
    std::string SavedBill(const char* table = "T7") {
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        NewBill(table, "C1", "Budi");
        Enter(1, frmPos::colKode, "A1");
        Enter(1, frmPos::colQty, "10");
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_TRUE(pos_.mNota.Saved());
        return pos_.GetNotaNo();
    }
    // Items by code, each with its quantity; then F3.
    void EnterAndSave(const std::vector<std::pair<std::string, std::string>>& items) {
        int row = 0;
        for (const auto& [code, qty] : items) {
            Enter(++row, frmPos::colKode, code);
            if (qty != "1") Enter(row, frmPos::colQty, qty);
        }
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
    }
    // The cashier opens a stored bill by its number (a double click on the number box).
    void Reopen(const std::string& number) {
        Box("txtNo")->setText(QString::fromStdString(number));
        QTest::mouseDClick(Box("txtNo"), Qt::LeftButton);
        ASSERT_EQ(Box("txtNo")->text().toStdString(), number);
    }
    // F5 and the amount tendered; the change window closed.
    void PayCash(const char* tendered) {
        FormDriver drive;
        drive.When("frmBayar", [=](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), tendered);
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
        drive.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
        QTest::keyClick(Grid(), Qt::Key_F5);
        ASSERT_TRUE(drive.Done());
    }
    // The bills joined from the join window of the transaction menu
    // (Proses), the first the master: the joined bill comes on the screen. A
    // join refused leaves the window, closed by Batal.
    void JoinFromTheWindow(const std::vector<std::string>& bills) {
        FormDriver drive;
        drive.When("frmJoinBill", [&](QWidget* w) {
            auto* join = static_cast<frmJoinBill*>(w);
            for (const std::string& bill : bills) {
                join->cbDaftarBill->setCurrentIndex(join->cbDaftarBill->findText(QString::fromStdString(bill)));
                join->cmdAdd_Click();
            }
            join->cmdButtons[1]->click();                              // Proses
            if (join->Joined().empty()) join->cmdButtons[2]->click();  // Batal
        });
        pos_.Menu("mnTr")->findChild<QAction*>("mnGabungBill")->trigger();
        ASSERT_TRUE(drive.Done());
    }

    // An amount as the screen's amount boxes show it, and the total shown.
    static std::string Money(int64_t amount) {
        return rt::Format(rt::Variant(rt::Currency::fromInt(amount)), "#,##0.00");
    }
    std::string OnScreen() { return ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(); }
    // A column of the bill's stored header, its stored total and how many lines it stores.
    rt::Variant Stored(const char* column, const std::string& number) {
        return Value(std::string("SELECT [") + column +
                     "] FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number));
    }
    rt::Currency StoredTotal(const std::string& number) { return rt::CCur(Stored("Inv Amount", number)); }
    long StoredLines(const std::string& number) {
        return Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(number));
    }

    frmPos pos_;
};
