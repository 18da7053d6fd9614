// The bill store on the sale screen: saving the bill on the screen,
// reopening a stored bill, the open-bills list and the table move.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/ui/FormKit.h"
#include "pos/shell/common/frmLov.h"
#include "pos/till/frmPos.h"
#include "pos/till/modTill.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillBillFixture.h"

class TillScreen : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        gUserID = "ani";
        gComputerNo = 1;
        gSetPB = 0.1f;
        gCurrentGudang = "GD1";
        gWorkDate = rt::DateTime::fromParts(2026, 3, 14);
        pos_ = std::make_unique<frmPos>();
        pos_->show();
        pos_->ClearGrid();
    }
    void TearDown() override {
        pos_.reset();
        modTill::ResetTillGlobals();
        TillBillFixture::TearDown();
    }
    QLineEdit* Box(const char* name) { return ui::Find<QLineEdit>(pos_.get(), name); }
    std::string Text(const char* name) { return Box(name)->text().toStdString(); }
    std::string Cell(int row, int col) { return pos_->Grid()->TextMatrix(row, col).toStdString(); }
    // A stored bill of two lines (one with a promotion) on table M1.
    std::string Stored() {
        return modNota::SaveNota(gAdoConnection,
                                 NewBill({Row("KOPI", "2", "10000", "19500", "0", "0", "Category=1;Tipe=1;Qty=2;Nilai=250"),
                                          Row("TEH", "1", "5000", "5000")}))
            .number;
    }
    std::unique_ptr<frmPos> pos_;
};

TEST_F(TillScreen, ReopeningAnOpenBillFillsTheScreen) {
    const std::string no = Stored();
    Exec("UPDATE Invoice SET Discount=0.05, [Sales Tax Percent]=0.1");
    WriteIniText("[MAIN]\nSetServiceCharge=0.07\n");
    pos_->EditNota(no);
    EXPECT_EQ(pos_->mState, frmPos::StateOpen);
    EXPECT_FALSE(pos_->mSaved);
    EXPECT_FALSE(gNewNota);
    EXPECT_EQ(Text("txtNo"), no);
    EXPECT_EQ(Text("txtRoomCode"), "M1");
    EXPECT_EQ(Text("txtWaiter"), "Budi");
    EXPECT_EQ(Text("txtTotalPerson"), "2");
    EXPECT_EQ(Text("txtCustomer"), "TUNAI");
    EXPECT_EQ(Text("txtDiscPrc"), "0.05");
    EXPECT_EQ(Text("txtSrvPrc"), "0.07");
    EXPECT_FALSE(Box("txtRoomCode")->isEnabled());
    EXPECT_FALSE(Box("txtCustomer")->isEnabled());
    EXPECT_EQ(Cell(1, frmPos::colKode), "KOPI");
    EXPECT_EQ(Cell(1, frmPos::colQty), "2");
    EXPECT_EQ(Cell(1, frmPos::colPromo), "Category=1;Tipe=1;Qty=2;Nilai=250");
    EXPECT_EQ(pos_->Grid()->CellForeColor(1, frmPos::colKode), QColor(255, 0, 0));
    EXPECT_EQ(pos_->Grid()->CellForeColor(2, frmPos::colKode), QColor(0, 0, 0));
    EXPECT_EQ(Cell(2, frmPos::colKode), "TEH");
    EXPECT_FALSE(Cell(2, frmPos::colLine).empty());
    EXPECT_EQ(Cell(3, frmPos::colKode), "");
}

TEST_F(TillScreen, AMissingBillIsNamedAndTheGridKeepsItsLines) {
    const std::string no = Stored();
    pos_->EditNota(no);
    pos_->EditNota("NOPE-1");
    ASSERT_GE(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt,
              "Nota tidak ada. \nNomor: NOPE-1\nApabila anda kasir massage mungkin anda lupa tekan F2");
    EXPECT_EQ(Text("txtNo"), "");
    EXPECT_EQ(Cell(1, frmPos::colKode), "KOPI");
    // A save is refused without a message until a bill is opened.
    const size_t boxes = rec_->Count();
    EXPECT_FALSE(pos_->SaveNota());
    EXPECT_EQ(rec_->Count(), boxes);
}

TEST_F(TillScreen, APaidBillIsViewedOnlyAndNothingIsWritten) {
    const std::string no = Stored();
    Exec("UPDATE Invoice SET Paid=True");
    Exec("UPDATE [FB Room Reservation] SET [Fixed Hours]=False, Price=1000");
    const std::string before = Dump();

    WriteIniText("[POS]\nAllowViewNota=False\n");
    pos_->EditNota(no);
    EXPECT_EQ(rec_->Last().prompt, "Nota sudah ditutup.\n");
    EXPECT_NE(pos_->mState, frmPos::StateViewed);

    WriteIniText("[POS]\nAllowViewNota=True\n");
    rec_->QueueAnswer(win::vbNo);
    pos_->EditNota(no);
    EXPECT_EQ(rec_->Last().prompt, "Nota sudah di tutup / dibayar.\nMau Lihat juga.");
    EXPECT_EQ(Text("txtNo"), "");

    rec_->QueueAnswer(win::vbYes);
    pos_->EditNota(no);
    EXPECT_EQ(pos_->mState, frmPos::StateViewed);
    EXPECT_TRUE(pos_->ViewingPaidBill());
    EXPECT_EQ(Cell(1, frmPos::colKode), "KOPI");
    EXPECT_FALSE(pos_->SaveNota());
    EXPECT_EQ(rec_->Last().prompt, modNota::kPaidBillMessage);
    EXPECT_EQ(Dump(), before);
}

TEST_F(TillScreen, ReopeningABillByTheHourRewritesItsBooking) {
    const std::string no = Stored();
    Exec("UPDATE [FB Room Reservation] SET [Fixed Hours]=False, Price=1000, [Total Hours]=3");
    pos_->EditNota(no);
    EXPECT_EQ(rt::CCur(Value("SELECT Amount FROM [FB Room Reservation]")), rt::Currency::fromInt(3000));
}

TEST_F(TillScreen, SavingTheScreenStoresTheBillAndNumbersTheRows) {
    const std::string no = Stored();
    pos_->EditNota(no);
    const std::string line1 = Cell(1, frmPos::colLine);
    pos_->Grid()->setTextMatrix(2, frmPos::colQty, "3");
    pos_->Grid()->setTextMatrix(2, frmPos::colJumlah, "15000");
    pos_->Grid()->setTextMatrix(3, frmPos::colKode, "KOPI");
    pos_->Grid()->setTextMatrix(3, frmPos::colQty, "1");
    pos_->Grid()->setTextMatrix(3, frmPos::colHarga, "10000");
    pos_->Grid()->setTextMatrix(3, frmPos::colJumlah, "10000");
    ASSERT_TRUE(pos_->SaveNota()) << (rec_->Count() ? rec_->Last().prompt : std::string());
    EXPECT_EQ(pos_->mState, frmPos::StateViewed);
    EXPECT_TRUE(pos_->mSaved);
    EXPECT_EQ(Cell(1, frmPos::colLine), line1);
    EXPECT_FALSE(Cell(3, frmPos::colLine).empty());
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 3);
    EXPECT_EQ(rt::CSng(Value("SELECT Quantity FROM [Invoice Lineitems] WHERE [Item Number]='TEH'")), 3.0f);
    // Saved again: the same rows.
    ASSERT_TRUE(pos_->SaveNota());
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems]"), 3);
}

TEST_F(TillScreen, AFailedSaveLeavesTheBillUnsavedOnTheScreen) {
    const std::string no = Stored();
    pos_->EditNota(no);
    pos_->Grid()->setTextMatrix(3, frmPos::colKode, "KOPI");
    pos_->Grid()->setTextMatrix(3, frmPos::colQty, "1");
    pos_->Grid()->setTextMatrix(3, frmPos::colHarga, "10000");
    pos_->Grid()->setTextMatrix(3, frmPos::colJumlah, "10000");
    RawExec(Abort("INSERT", "Invoice Lineitems"));
    const std::string before = Dump();
    EXPECT_FALSE(pos_->SaveNota());
    EXPECT_EQ(pos_->mState, frmPos::StateOpen);
    EXPECT_FALSE(pos_->mSaved);
    EXPECT_EQ(Cell(3, frmPos::colLine), "");
    EXPECT_NE(rec_->Last().prompt.find("Nota belum tersimpan."), std::string::npos);
    EXPECT_EQ(Dump(), before);
}

TEST_F(TillScreen, TheOpenBillsListReopensTheChosenBill) {
    const std::string no = Stored();
    // An unpaid bill without a booking is listed too; paid bills and return notes are not.
    Exec("INSERT INTO Invoice ([Invoice Number], [Source of Order], [Invoice Type], Paid) VALUES ('B-NB', 'POS', 'I', False)");
    Exec("INSERT INTO Invoice ([Invoice Number], [Source of Order], [Invoice Type], Paid) VALUES ('B-PAID', 'POS', 'I', True)");
    Exec("INSERT INTO Invoice ([Invoice Number], [Source of Order], [Invoice Type], Paid) VALUES ('B-R', 'POS', 'R', False)");
    FormDriver d;
    int rows = -1;
    d.When("frmLov", [&](QWidget* w) {
        auto* lov = static_cast<frmLov*>(w);
        rows = static_cast<int>(lov->Rows().RecordCount());
        QTest::keyClick(lov->grdList->grid, Qt::Key_Return);
    });
    pos_->DaftarNotaGantung();
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(pos_->mNo, no);
    EXPECT_EQ(Text("txtNo"), no);
    EXPECT_EQ(pos_->mState, frmPos::StateOpen);
}

TEST_F(TillScreen, MovingTheBillThroughTheTableList) {
    const std::string no = Stored();
    pos_->EditNota(no);
    FormDriver d;
    d.When("frmLov", [&](QWidget* w) {
        auto* lov = static_cast<frmLov*>(w);
        QTest::keyClick(lov->grdList->grid, Qt::Key_Down);  // M2
        QTest::keyClick(lov->grdList->grid, Qt::Key_Return);
    });
    pos_->mnMoveRoom_Click();
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(Text("txtRoomCode"), "M2");
    EXPECT_EQ(rec_->Last().prompt, "Selesai");
    EXPECT_EQ(Value("SELECT [Room Number] FROM [FB Room Reservation]"), rt::Variant("M2"));
    EXPECT_EQ(Count("SELECT Status FROM [FB Room] WHERE [Room Code]='M1'"), 0);
}
