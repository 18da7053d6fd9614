// Two open bills booked on one table: the bill that leaves it (paid, a
// split-off part paid, voided, moved on, joined into another) leaves the
// table to the other, which still sits there; the table is free only once
// no open bill is booked on it.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "pos/shell/common/frmLov.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class SharedTableTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        AddTable("T9", "");  // a third table to move or join onto
    }
    // Picks the row of the list that opens with the key (or the menu's
    // action) whose first column is text: the text typed into its filter, Enter.
    static void PickInList(FormDriver& drive, const std::string& text) {
        drive.When("frmLov", [text](QWidget* w) {
            QLineEdit* filter = static_cast<frmLov*>(w)->grdList->filters.at(0);
            QTest::keyClicks(filter, QString::fromStdString(text));
            QTest::keyClick(filter, Qt::Key_Return);
        });
    }
    // "Perpindahan Meja" of the transaction menu: the table picked in the
    // list, and Yes when the till asks about an occupied one.
    void MoveTo(const std::string& table) {
        FormDriver drive;
        PickInList(drive, table);
        rec_->Clear();
        rec_->QueueAnswer(win::vbYes);
        pos_.Menu("mnTr")->findChild<QAction*>("mnMoveRoom")->trigger();
        ASSERT_TRUE(drive.Done());
        ASSERT_EQ(Box("txtRoomCode")->text().toStdString(), table);
    }
    // A new bill (F2) whose table is picked from the dialog's list (F2
    // there): the boxes the dialog shows meanwhile, each answered No. The
    // dialog is left with Esc.
    std::vector<std::string> AskedWhenPicked(const std::string& table) {
        FormDriver drive;
        // Each key once the step that found the window has returned (the list opens a window of its own).
        drive.When("frmTambahNota", [](QWidget* w) {
            QTimer::singleShot(0, w, [w] { QTest::keyClick(ui::Find<QLineEdit>(w, "txtTableCode"), Qt::Key_F2); });
        });
        PickInList(drive, table);
        drive.When("frmTambahNota",
                   [](QWidget* w) { QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); }); });
        rec_->Clear();
        rec_->QueueAnswer(win::vbNo);
        QTest::keyClick(Grid(), Qt::Key_F2);
        EXPECT_TRUE(drive.Done());
        std::vector<std::string> asked;
        for (const win::ShownBox& box : rec_->Shown()) asked.push_back(box.prompt);
        return asked;
    }
    // Who the table shows as its bill, and whether it shows it occupied.
    std::string NotaOf(const std::string& table) {
        return rt::CStr(rt::Nz(Value("select Nota from [FB Room] where [Room Code]='" + table + "'"), rt::Variant("")));
    }
    long StatusOf(const std::string& table) {
        return Count("select Status from [FB Room] where [Room Code]='" + table + "'");
    }
    // A new bill of item A1 on the table, saved (F3); its number.
    std::string SavedBill(const char* table) {
        NewBill(table, "C1", "Budi");
        const std::string number = Box("txtNo")->text().toStdString();
        EnterAndSave({{"A1", "1"}});
        return number;
    }
    // F8 and the administrator's password: the bill on the screen voided.
    void Void() {
        FormDriver drive;
        drive.When("frmPassword", [](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, "Supervisor");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(Grid(), Qt::Key_F8);
        ASSERT_TRUE(drive.Done());
    }
};

// Bill A on T7 and bill B on T8; A moved onto T8 (occupied: Yes); then A
// paid (F5), voided (F8), moved on to T9, or joined into bill C on T9 (C
// the master): T8 stays occupied by B, and a new bill picking T8 is asked
// about the occupied table.
TEST_F(SharedTableTest, ABillLeavingATableLeavesItToTheOtherBillBookedOnIt) {
    struct Case {
        const char* name;
        std::function<void(const std::string& a)> leave;
        bool closesA;
    };
    const Case cases[] = {
        {"paid", [this](const std::string&) { PayCash("20000"); }, true},
        {"voided", [this](const std::string&) { Void(); }, true},
        {"moved on", [this](const std::string&) { MoveTo("T9"); }, false},
        {"joined",
         [this](const std::string& a) {
             const std::string c = SavedBill("T9");
             JoinFromTheWindow({c, a});
             EXPECT_EQ(StatusOf("T9"), 1);
             EXPECT_EQ(NotaOf("T9"), Box("txtNo")->text().toStdString());  // the joined bill
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        const std::string b = SavedBill("T8");
        const std::string a = SavedBill("T7");
        MoveTo("T8");
        EXPECT_EQ(StatusOf("T7"), 0);
        c.leave(a);
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]='" + a + "'"),
                  c.closesA ? 1 : 0);
        EXPECT_EQ(StatusOf("T8"), 1);
        EXPECT_EQ(NotaOf("T8"), b);
        EXPECT_EQ(StatusOf("T7"), 0);
        const std::vector<std::string> asked = AskedWhenPicked("T8");
        EXPECT_EQ(asked.size(), 1u);
        for (const std::string& box : asked) EXPECT_NE(box.find("sedang dipakai"), std::string::npos) << box;
        // B paid too: nobody sits at T8 any more.
        Reopen(b);
        PayCash("20000");
        EXPECT_EQ(StatusOf("T8"), 0);
        EXPECT_EQ(NotaOf("T8"), "");
        EXPECT_TRUE(AskedWhenPicked("T8").empty());
    }
}

}  // namespace
