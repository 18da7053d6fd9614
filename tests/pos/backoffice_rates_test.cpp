// The rates typed in the back office (Setting System's three boxes, the item
// form's discount, the promotion form's discount and range discount) and
// read from the item workbook's DISC% column: one reading whatever key or
// button leaves the box ("1" is 1 %, 0.1 is 10 %, stored as the fraction),
// a rate taken exactly or refused, a stored rate left as shown kept as it
// was, and the till charging what was typed.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>

#include "platform/office/XlsxWriter.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/shell/stock/frmInventory.h"
#include "pos/shell/stock/frmPromosiItem.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/support/StateWait.h"

namespace {

// How the person leaves the box before the form is saved.
enum class Leave { Enter, Tab, Click };
const char* const kLeave[] = {"Enter", "Tab", "klik"};
// How the form is saved: its key, or a click on its button.
enum class SaveBy { Key, Button };

const std::string kUnclear =
    "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
    "(1,500).";
const std::string kTooManyDigits =
    "Persen tidak bisa disimpan setepat itu: paling banyak 7 angka, 6 di belakang titik.";
const std::string kTooExact = " tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";

// A box of a form typed over, then left as the case says: Enter, Tab, or a
// click on another box of the form.
void TypeAndLeave(QWidget* form, const char* box, const char* text, Leave leave, const char* elsewhere) {
    formkeys::Retype(form, box, text);
    QLineEdit* b = formkeys::Box(form, box);
    if (leave == Leave::Enter) QTest::keyClick(b, Qt::Key_Return);
    if (leave == Leave::Tab) QTest::keyClick(b, Qt::Key_Tab);
    if (leave == Leave::Click) QTest::mouseClick(formkeys::Box(form, elsewhere), Qt::LeftButton);
}

// The form saved by its key (pressed where the focus is) or by its button.
void Save(QWidget* form, SaveBy by, Qt::Key key, const char* button) {
    if (by == SaveBy::Key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form, key);
    } else {
        QTest::mouseClick(ui::Find<QPushButton>(form, button), Qt::LeftButton);
    }
}

void ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testsupport::kStateWaitMs));
}

// A typed rate: the text, how its box is left and the form saved, and the
// value stored (as the column or the file gives it back) or the refusal.
struct Typed {
    const char* typed;
    Leave leave;
    SaveBy save;
    const char* stored;  // nullptr: refused
    std::string refusal;
};

// The cases every rate box is tried with; `what` names the box in its refusals.
std::vector<Typed> RateCases(const std::string& what) {
    return {
        {"1", Leave::Tab, SaveBy::Key, "0.01", ""},
        {"1", Leave::Enter, SaveBy::Button, "0.01", ""},
        {"1", Leave::Click, SaveBy::Key, "0.01", ""},
        {"1", Leave::Click, SaveBy::Button, "0.01", ""},
        {"10", Leave::Tab, SaveBy::Button, "0.1", ""},
        {"0.1", Leave::Enter, SaveBy::Key, "0.1", ""},
        {"100", Leave::Click, SaveBy::Key, "1", ""},
        {"1.5", Leave::Tab, SaveBy::Key, "0.015", ""},
        {"0.5", Leave::Enter, SaveBy::Button, "0.5", ""},
        {"12.3456", Leave::Click, SaveBy::Button, "0.123456", ""},
        {"9.99999", Leave::Tab, SaveBy::Key, nullptr, what + kTooExact},
        {"39.99999", Leave::Enter, SaveBy::Button, nullptr, what + kTooExact},
        {"1.000001", Leave::Click, SaveBy::Key, nullptr, what + kTooExact},
        {"150", Leave::Tab, SaveBy::Button, nullptr, what + " paling besar 100 %."},
        {"100.5", Leave::Click, SaveBy::Key, nullptr, what + " paling besar 100 %."},
        {"150", Leave::Enter, SaveBy::Key, nullptr, what + " paling besar 100 %."},
        {"150", Leave::Click, SaveBy::Button, nullptr, what + " paling besar 100 %."},
        {"9.99999", Leave::Click, SaveBy::Button, nullptr, what + kTooExact},
        {"9.99999", Leave::Enter, SaveBy::Key, nullptr, what + kTooExact},
        {"-1", Leave::Tab, SaveBy::Key, nullptr, "Persen tidak boleh kurang dari 0."},
        {"-1", Leave::Enter, SaveBy::Button, nullptr, "Persen tidak boleh kurang dari 0."},
        {"abc", Leave::Click, SaveBy::Key, nullptr, "\"abc\" bukan angka."},
        {"abc", Leave::Tab, SaveBy::Button, nullptr, "\"abc\" bukan angka."},
        {"1,5", Leave::Enter, SaveBy::Key, nullptr, kUnclear},
        {"1,5", Leave::Tab, SaveBy::Button, nullptr, kUnclear},
        // As long as Setting System's boxes take: more digits than a stored rate keeps.
        {"9999999999", Leave::Click, SaveBy::Key, nullptr, kTooManyDigits},
        {"9999999999", Leave::Enter, SaveBy::Button, nullptr, kTooManyDigits},
    };
}

std::string Describe(const char* box, const Typed& c) {
    return std::string(box) + " \"" + c.typed + "\" " + kLeave[int(c.leave)] +
           (c.save == SaveBy::Key ? " + tombol" : " + klik Simpan");
}

}  // namespace

class BackOfficeRatesTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        Exec(
            "INSERT INTO Inventory ([Item Number],Description,Retail,[Quantity in Stock],[Unit of Measure]) "
            "VALUES ('S1','Sate',1000,100,'PCS')");
        AddCustomer("C1", 1000000, 0);
    }
    std::string Stored(const std::string& sql) {
        auto rs = gAdoConnection->Execute(sql);
        return rs->EOF_() ? "<none>" : rt::CStr(rs->Fields(0L).Value());
    }
    std::string Setting(const char* section, const char* key) {
        return win::GetPrivateProfileString(section, key, "<missing>", DatabaseFixture::Ini());
    }
    // Item S1 sold alone on a new bill of the table (qty as typed): its line.
    till::BillLine Sell(const char* qty = "1", const char* table = "T7") {
        NewBill(table, "C1", "Budi");
        Enter(1, frmPos::colKode, "S1");
        if (std::string(qty) != "1") Enter(1, frmPos::colQty, qty);
        return pos_.mBill.Line(0);
    }
    // A new promotion of kind 1 (Regular) or 3 (Range Qty, from 3) on S1,
    // its discount typed in its box and left as the case says, then saved.
    void TypePromotion(frmPromosiItem& f, int kind, const std::string& code, const Typed& c) {
        f.BeginNew(kind);
        formkeys::Retype(&f, "txtNama", code.c_str());
        formkeys::Retype(&f, "txtItem", "S1");
        f.cmdAddItem_Click();
        ui::Find<QComboBox>(&f, kind == 1 ? "cboType" : "cboType1")->setCurrentIndex(1);  // Discount
        if (kind == 3) formkeys::Retype(&f, "txtMinQty", "3");
        TypeAndLeave(&f, kind == 1 ? "txtNilai" : "txtRange", c.typed, c.leave, kind == 1 ? "txtDesc" : "txtMinQty");
        if (c.save == SaveBy::Key)
            formkeys::Press(&f, "cmdSimpan");
        else
            QTest::mouseClick(ui::Find<QPushButton>(&f, "cmdSimpan"), Qt::LeftButton);
    }
};

// Setting System's PPN, Service Charge and Discount "(%)" boxes: each typed
// rate is stored as its fraction whatever leaves the box and whichever way
// the form is saved; a refused rate keeps the window open, says why and
// stores nothing.
TEST_F(BackOfficeRatesTest, SettingSystemReadsEachRateByTheOneRuleWhateverLeavesItsBox) {
    struct Box {
        const char* box;
        const char* section;
        const char* key;
        const char* what;
    };
    const Box boxes[] = {{"txtPPN", "MAIN", "SetPB", "PPN"},
                         {"txtSrvCharge", "MAIN", "SetServiceCharge", "Service Charge"},
                         {"txtDiscNota", "POS", "SetDiscPrc", "Discount"}};
    std::vector<std::string> failures;
    for (const Box& b : boxes) {
        for (const Typed& c : RateCases(b.what)) {
            rec_->Clear();
            gSetPB = gSetServiceCharge = gSetDiscPrc = 0.05f;
            ASSERT_TRUE(modPOS::SaveSettings());
            frmSetPass form;
            ShowActive(form);
            TypeAndLeave(&form, b.box, c.typed, c.leave, "txtComNo");
            Save(&form, c.save, Qt::Key_F6, "cmdSimpan");
            const std::string stored = Setting(b.section, b.key);
            const bool ok = c.stored ? !form.isVisible() && rec_->Count() == 0 && stored == c.stored
                                     : form.isVisible() && rec_->Count() == 1 && rec_->Last().prompt == c.refusal &&
                                           stored == "0.05" && form.focusWidget() == formkeys::Box(&form, b.box);
            if (!ok)
                failures.push_back(Describe(b.box, c) + ": " + stored + " | " +
                                   (rec_->Count() ? rec_->Last().prompt : "<no message>"));
        }
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A rate the file holds is shown as what it means (a stored 1 is 100 %, a
// stored 10 is 10 %) and, left as shown, is saved as it was: never read again
// as if typed. A stored rate past 100 % is refused at the save until changed.
TEST_F(BackOfficeRatesTest, SettingSystemKeepsAStoredRateLeftAsShown) {
    gSetPB = 1;
    gSetServiceCharge = 10;
    gSetDiscPrc = 0.005f;
    ASSERT_TRUE(modPOS::SaveSettings());  // the file as an older version left it
    {
        frmSetPass form;
        ShowActive(form);
        EXPECT_EQ(formkeys::Box(&form, "txtPPN")->text(), "100");
        EXPECT_EQ(formkeys::Box(&form, "txtSrvCharge")->text(), "10");
        EXPECT_EQ(formkeys::Box(&form, "txtDiscNota")->text(), "0.005");
        TypeAndLeave(&form, "txtComNo", "4", Leave::Tab, nullptr);
        Save(&form, SaveBy::Key, Qt::Key_F6, "cmdSimpan");
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(Setting("MAIN", "SetPB"), "1");
    EXPECT_EQ(Setting("MAIN", "SetServiceCharge"), "10");
    EXPECT_EQ(Setting("POS", "SetDiscPrc"), "0.005");

    gSetPB = 150;
    frmSetPass form;
    ShowActive(form);
    EXPECT_EQ(formkeys::Box(&form, "txtPPN")->text(), "150");
    Save(&form, SaveBy::Button, Qt::Key_F6, "cmdSimpan");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(rec_->Last().prompt, "PPN paling besar 100 %.");
    EXPECT_EQ(Setting("MAIN", "SetPB"), "1");
    TypeAndLeave(&form, "txtPPN", "11", Leave::Enter, nullptr);
    Save(&form, SaveBy::Key, Qt::Key_F6, "cmdSimpan");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Setting("MAIN", "SetPB"), "0.11");

    // "1" typed over a stored 1 shown as 100 is 1 %, whatever leaves the box.
    for (const Leave leave : {Leave::Enter, Leave::Tab, Leave::Click}) {
        gSetPB = gSetServiceCharge = gSetDiscPrc = 1;
        ASSERT_TRUE(modPOS::SaveSettings());
        frmSetPass again;
        ShowActive(again);
        for (const char* box : {"txtPPN", "txtSrvCharge", "txtDiscNota"}) {
            EXPECT_EQ(formkeys::Box(&again, box)->text(), "100") << box;
            TypeAndLeave(&again, box, "1", leave, "txtComNo");
        }
        Save(&again, leave == Leave::Tab ? SaveBy::Button : SaveBy::Key, Qt::Key_F6, "cmdSimpan");
        EXPECT_FALSE(again.isVisible()) << kLeave[int(leave)];
        EXPECT_EQ(Setting("MAIN", "SetPB"), "0.01") << kLeave[int(leave)];
        EXPECT_EQ(Setting("MAIN", "SetServiceCharge"), "0.01") << kLeave[int(leave)];
        EXPECT_EQ(Setting("POS", "SetDiscPrc"), "0.01") << kLeave[int(leave)];
    }
}

// "1" typed in each of Setting System's rate boxes, opened from the sale
// screen's menu and left by Tab, Enter and a click: the next bill's 1,000
// line is charged 1 % discount, 1 % service and 1 % tax, never 100 %.
TEST_F(BackOfficeRatesTest, RatesOf1TypedInSettingSystemAreChargedAs1Percent) {
    FormDriver drive;
    drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    drive.When("frmSetPass", [](QWidget* form) {
        TypeAndLeave(form, "txtPPN", "1", Leave::Tab, nullptr);
        TypeAndLeave(form, "txtSrvCharge", "1", Leave::Enter, nullptr);
        TypeAndLeave(form, "txtDiscNota", "1", Leave::Click, "txtComNo");
        QTest::keyClick(formkeys::Box(form, "txtComNo"), Qt::Key_F6);
    });
    QAction* action = pos_.Menu("mnSet2")->findChild<QAction*>("mnSetPass");
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_TRUE(drive.Done());
    EXPECT_EQ(Setting("MAIN", "SetPB"), "0.01");
    EXPECT_EQ(Setting("MAIN", "SetServiceCharge"), "0.01");
    EXPECT_EQ(Setting("POS", "SetDiscPrc"), "0.01");
    EXPECT_EQ(Sell().amount, rt::Currency::fromInt(1000));
    const till::BillTotals t = pos_.mBill.Totals();
    EXPECT_EQ(t.discount, rt::Currency::fromInt(10));
    EXPECT_EQ(t.service, rt::Currency::fromInt(10));
    EXPECT_EQ(t.tax, rt::Currency::fromInt(10));
    EXPECT_EQ(t.total, rt::Currency::fromInt(1010));
}

// The item form's discount: each typed rate is stored as its fraction
// whatever leaves the box and whether F12 or Simpan saves the item; a
// refused rate keeps the form open with its text and stores nothing.
TEST_F(BackOfficeRatesTest, TheItemFormsDiscountReadsByTheOneRuleWhateverLeavesIt) {
    std::vector<Typed> cases = RateCases("Discount");
    cases.push_back({"", Leave::Tab, SaveBy::Key, "0", ""});  // an emptied discount is none
    const std::string stored = "SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='S1'";
    std::vector<std::string> failures;
    for (const Typed& c : cases) {
        rec_->Clear();
        Exec("UPDATE Inventory SET [Discount Percent]=0.05 WHERE [Item Number]='S1'");
        frmInventory form;
        ASSERT_TRUE(form.PrepareDisplay("S1"));
        ShowActive(form);
        TypeAndLeave(&form, "txtDisc", c.typed, c.leave, "txtDesc");
        Save(&form, c.save, Qt::Key_F12, "cmdSave");
        const std::string now = Stored(stored);
        const bool ok = c.stored
                            ? rec_->Count() == 1 && rec_->Last().prompt == "Data sudah tersimpan" && now == c.stored
                            : form.isVisible() && rec_->Count() == 1 && rec_->Last().prompt == c.refusal &&
                                  now == "0.05" && formkeys::Box(&form, "txtDisc")->text() == c.typed;
        if (!ok)
            failures.push_back(Describe("txtDisc", c) + ": " + now + " | " +
                               (rec_->Count() ? rec_->Last().prompt : "<no message>"));
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// An item's stored discount is shown as what it means and, left as shown, is
// stored as it was when the item is saved for another change; one past 100 %
// is refused until changed.
TEST_F(BackOfficeRatesTest, TheItemFormKeepsAStoredDiscountLeftAsShown) {
    const std::pair<const char*, const char*> cases[] = {{"1", "100"}, {"10", "10"}, {"0.005", "0.005"}, {"0.1", "10"}};
    for (const auto& [stored, shown] : cases) {
        rec_->Clear();
        Exec(std::string("UPDATE Inventory SET Retail=1000, [Discount Percent]=") + stored +
             " WHERE [Item Number]='S1'");
        frmInventory form;
        ASSERT_TRUE(form.PrepareDisplay("S1"));
        ShowActive(form);
        EXPECT_EQ(formkeys::Box(&form, "txtDisc")->text(), shown) << stored;
        TypeAndLeave(&form, "txtJual", "1200", Leave::Tab, nullptr);
        Save(&form, SaveBy::Key, Qt::Key_F12, "cmdSave");
        EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan") << stored;
        EXPECT_EQ(Stored("SELECT Retail & '|' & [Discount Percent] FROM Inventory WHERE [Item Number]='S1'"),
                  std::string("1200|") + stored);
    }
    // "1" typed over the 100 a stored 1 shows is 1 %, whatever leaves the box.
    for (const Leave leave : {Leave::Enter, Leave::Tab, Leave::Click}) {
        Exec("UPDATE Inventory SET [Discount Percent]=1 WHERE [Item Number]='S1'");
        rec_->Clear();
        frmInventory form;
        ASSERT_TRUE(form.PrepareDisplay("S1"));
        ShowActive(form);
        EXPECT_EQ(formkeys::Box(&form, "txtDisc")->text(), "100");
        TypeAndLeave(&form, "txtDisc", "1", leave, "txtDesc");
        Save(&form, leave == Leave::Tab ? SaveBy::Button : SaveBy::Key, Qt::Key_F12, "cmdSave");
        EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan") << kLeave[int(leave)];
        EXPECT_EQ(Stored("SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='S1'"), "0.01")
            << kLeave[int(leave)];
    }
    Exec("UPDATE Inventory SET [Discount Percent]=150 WHERE [Item Number]='S1'");
    rec_->Clear();
    frmInventory form;
    ASSERT_TRUE(form.PrepareDisplay("S1"));
    ShowActive(form);
    Save(&form, SaveBy::Button, Qt::Key_F12, "cmdSave");
    EXPECT_EQ(rec_->Last().prompt, "Discount paling besar 100 %.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Stored("SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='S1'"), "150");
}

// An item of 1,000 given the discount "1" in the item form (left by Tab,
// saved with F12) sells at 990 at the till.
TEST_F(BackOfficeRatesTest, AnItemWhoseDiscountIsTyped1SellsAt1PercentOff) {
    {
        frmInventory form;
        ASSERT_TRUE(form.PrepareDisplay("S1"));
        ShowActive(form);
        TypeAndLeave(&form, "txtDisc", "1", Leave::Tab, nullptr);
        Save(&form, SaveBy::Key, Qt::Key_F12, "cmdSave");
        ASSERT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    }
    const till::BillLine line = Sell();
    EXPECT_EQ(line.discount, rt::Currency::fromInt(10));
    EXPECT_EQ(line.amount, rt::Currency::fromInt(990));
}

// The promotion form's discount (Regular) and range discount (Range Qty):
// each typed rate is stored as its fraction whatever leaves the box and
// whether Simpan is pressed from the keyboard or clicked; a refused rate
// says why and stores no promotion.
TEST_F(BackOfficeRatesTest, ThePromotionsDiscountsReadByTheOneRuleWhateverLeavesThem) {
    std::vector<std::string> failures;
    frmPromosiItem f;
    ShowActive(f);
    int n = 0;
    for (const int kind : {1, 3}) {
        for (const Typed& c : RateCases("Discount")) {
            rec_->Clear();
            Exec("DELETE FROM Promosi_Item");  // S1 is in one promotion at a time
            Exec("DELETE FROM Promosi_Disc");
            const std::string code = "P" + std::to_string(++n);
            TypePromotion(f, kind, code, c);
            const std::string now = Stored("SELECT nilai FROM Promosi_Disc WHERE Promosi_Code='" + code + "'");
            const char* box = kind == 1 ? "txtNilai" : "txtRange";
            const bool ok = c.stored
                                ? rec_->Count() == 1 && rec_->Last().prompt == "Data sudah tersimpan" && now == c.stored
                                : rec_->Count() == 1 && rec_->Last().prompt == c.refusal && now == "<none>" &&
                                      formkeys::Box(&f, box)->text() == c.typed;
            if (!ok)
                failures.push_back(Describe(box, c) + ": " + now + " | " +
                                   (rec_->Count() ? rec_->Last().prompt : "<no message>"));
            if (!c.stored) f.cmdBatal_Click();
        }
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// A promotion's stored rate is shown as what it means and kept as it was
// when the promotion is saved again unchanged (Ubah, Simpan).
TEST_F(BackOfficeRatesTest, APromotionKeepsAStoredRateLeftAsShown) {
    frmPromosiItem f;
    ShowActive(f);
    const std::pair<const char*, const char*> cases[] = {{"1", "100"}, {"10", "10"}, {"0.005", "0.005"}};
    for (const auto& [stored, shown] : cases) {
        Exec("DELETE FROM Promosi_Disc");
        Exec(std::string("INSERT INTO Promosi_Disc (Promosi_Code, Date_From, Date_To, Category, Tipe, nilai, qty) "
                         "VALUES ('LAMA', #12/1/2026#, #12/31/2026#, 1, 2, ") +
             stored + ", 0)");
        f.LoadPromotion("LAMA");
        EXPECT_EQ(formkeys::Box(&f, "txtNilai")->text(), shown) << stored;
        f.cmdUbah_Click();
        ASSERT_TRUE(f.cmdSimpan_Click()) << stored;
        EXPECT_EQ(Stored("SELECT nilai FROM Promosi_Disc WHERE Promosi_Code='LAMA'"), stored);
    }
}

// A Regular promotion of "1" on an item of 1,000 sells it at 990; a Range
// Qty promotion of "1" from 3 takes 30 off three of them.
TEST_F(BackOfficeRatesTest, APromotionTyped1Takes1PercentAtTheTill) {
    {
        frmPromosiItem f;
        ShowActive(f);
        TypePromotion(f, 1, "REG", {"1", Leave::Tab, SaveBy::Button, "0.01", ""});
        ASSERT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    }
    till::BillLine line = Sell();
    EXPECT_EQ(line.amount, rt::Currency::fromInt(990));
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());

    Exec("DELETE FROM Promosi_Item");
    Exec("DELETE FROM Promosi_Disc");
    {
        frmPromosiItem f;
        ShowActive(f);
        TypePromotion(f, 3, "RNG", {"1", Leave::Enter, SaveBy::Key, "0.01", ""});
        ASSERT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    }
    line = Sell("3", "T8");
    EXPECT_EQ(line.discount, rt::Currency::fromInt(30));
    EXPECT_EQ(line.amount, rt::Currency::fromInt(2970));
}

// A workbook whose DISC% is 1, imported from the sale screen's menu, makes
// an item that sells at 1 % off: 990 for 1,000.
TEST_F(BackOfficeRatesTest, AWorkbookWithDisc1ImportsAnItemSoldAt1PercentOff) {
    office::XlsxWriter book;
    auto& sheet = book.Sheet("Sheet1");
    sheet.SetText(1, 2, "KODE");
    const rt::Variant row[] = {rt::Variant(std::string("MKN")),
                               rt::Variant(std::string("S1")),
                               rt::Variant(std::string("Sate")),
                               rt::Variant(std::string("PCS")),
                               rt::Variant(1000.0),
                               rt::Variant(1.0),
                               rt::Variant(0.0),
                               rt::Variant(600.0),
                               rt::Variant(100.0)};
    for (long c = 1; c <= 9; ++c) sheet.SetValue(2, c, row[c - 1]);
    const std::string path = dir_.file("stok.xlsx");
    ASSERT_TRUE(book.Save(path));
    rec_->QueueInput(path);
    QAction* action = pos_.Menu("mnSet2")->findChild<QAction*>("mnImpExcel");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(rec_->Last().prompt, "Import selesai: 1 baris disimpan.");
    EXPECT_EQ(Stored("SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='S1'"), "0.01");
    EXPECT_EQ(Sell().amount, rt::Currency::fromInt(990));
}
