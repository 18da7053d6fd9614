// What each stored line of a bill carries besides its amount: its part of
// the bill's discount (the bill's discount rate x the line's amount), its tax
// (the till's tax setting x what the discount left, for a taxable item only)
// and its net amount, as F3 stores them at the sale screen. The header holds
// the bill's own figures (its service charge taxed too); the commands that
// change the header afterwards (Ctrl+P, a line's delete) leave the other
// lines as they were stored.
#include <QTest>

#include "core/framework/SqlQuote.h"
#include "platform/runtime/Conversions.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

// A line's figures as stored: amount, discount share, tax, net amount.
struct Figures {
    double amount, share, tax, nett;
};

class LineFiguresTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // A taxable and a non-taxable item of 10,000, and a taxable one
        // whose figures come to parts of a Rupiah.
        for (const auto& [code, price, taxable] :
             {std::tuple{"KOPI", 10000, true}, {"TEH", 10000, false}, {"KUE", 3333, true}})
            Exec(std::string("INSERT INTO Inventory ([Item Number],Description,Retail,Taxable,[Quantity in Stock],"
                             "[Unit of Measure]) VALUES ('") +
                 code + "','Barang " + code + "'," + std::to_string(price) + "," + (taxable ? "True" : "False") +
                 ",100,'PCS')");
        Ini("POS", "SetDiscPrc", "0.1");
    }

    // The stored figures of the bill's line of that item.
    ::testing::AssertionResult LineHolds(const std::string& number, const char* item, const Figures& f) {
        auto rs = gAdoConnection->Execute(
            "SELECT Amount,[Discount Addition],[PPN Amount],[Nett Amount] FROM [Invoice Lineitems] "
            "WHERE [Invoice Number]=" +
            tol::SqlQuote(number) + " AND [Item Number]=" + tol::SqlQuote(item));
        if (rs->EOF_()) return ::testing::AssertionFailure() << "no line of " << item;
        const double want[] = {f.amount, f.share, f.tax, f.nett};
        std::string seen;
        bool same = true;
        for (long i = 0; i < 4; ++i) {
            const rt::Variant v = rs->Fields(i).Value();
            seen += " " + (v.isNull() ? std::string("Null") : rt::CStr(v));
            if (v.isNull() || rt::CCur(v) != rt::CCur(rt::Variant(want[i]))) same = false;
        }
        if (same) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << item << " stored" << seen;
    }
};

// The bill discount of 10 % and the tax setting of 10 %, with a service
// charge of 5 % and with none: a taxable line of 10,000 stores 1,000, 900
// and 9,900, a non-taxable one 1,000, 0 and 9,000, whatever the service
// adds to the header's tax. A figure that comes to parts of a Rupiah is
// stored as it comes, to the hundredth of a cent.
TEST_F(LineFiguresTest, F3StoresEachLinesShareOfTheDiscountAndItsOwnTax) {
    for (const char* service : {"0", "0.05"}) {
        SCOPED_TRACE(std::string("service ") + service);
        Ini("MAIN", "SetServiceCharge", service);
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        NewBill("T7", "C1", "Budi");
        EnterAndSave({{"KOPI", "1"}, {"TEH", "1"}, {"KUE", "1"}});
        const std::string number = pos_.GetNotaNo();
        EXPECT_TRUE(LineHolds(number, "KOPI", {10000, 1000, 900, 9900}));
        EXPECT_TRUE(LineHolds(number, "TEH", {10000, 1000, 0, 9000}));
        // 3,333 less 333.3, and a tenth of 2,999.7 as its tax.
        EXPECT_TRUE(LineHolds(number, "KUE", {3333, 333.3, 299.97, 3299.67}));
        // The header holds the bill's figures: 23,333 less 2,333, the
        // service on the 21,000 left, the tax on both.
        const bool charged = std::string(service) != "0";
        EXPECT_EQ(rt::CCur(Stored("Disc_Amount_1", number)), rt::Currency::fromInt(2333));
        EXPECT_EQ(rt::CCur(Stored("Tax 2", number)), rt::Currency::fromInt(charged ? 1050 : 0));
        EXPECT_EQ(rt::CCur(Stored("Tax", number)), rt::Currency::fromInt(charged ? 2205 : 2100));
        // A second F3 stores the same figures again.
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
        EXPECT_EQ(StoredLines(number), 3);
        EXPECT_TRUE(LineHolds(number, "KOPI", {10000, 1000, 900, 9900}));
        EXPECT_TRUE(LineHolds(number, "TEH", {10000, 1000, 0, 9000}));
    }
}

// The line's tax is the till's setting's, not the bill's tax rate: a bill
// whose tax rate the cashier typed stores its lines at the setting's rate.
TEST_F(LineFiguresTest, ALinesTaxIsTheTillsSettingNotTheBillsRate) {
    NewBill("T7", "C1", "Budi");
    Box("txtPpnPrc")->setFocus();
    Box("txtPpnPrc")->selectAll();
    QTest::keyClicks(Box("txtPpnPrc"), "11");
    QTest::keyClick(Box("txtPpnPrc"), Qt::Key_Return);
    EnterAndSave({{"KOPI", "1"}});
    const std::string number = pos_.GetNotaNo();
    // 11 % of the 9,000 left and its service of 450, 1,039.5 to the even Rupiah.
    EXPECT_EQ(rt::CCur(Stored("Tax", number)), rt::Currency::fromInt(1040));
    EXPECT_TRUE(LineHolds(number, "KOPI", {10000, 1000, 900, 9900}));
}

// Ctrl+P changes the stored bill's tax rate and its header's tax; a line's
// delete takes the line out of the header's figures. Neither rewrites the
// lines that stay.
TEST_F(LineFiguresTest, CtrlPAndALinesDeleteLeaveTheOtherLinesAsStored) {
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"KOPI", "1"}, {"TEH", "1"}});
    const std::string number = pos_.GetNotaNo();
    const rt::Currency tax = rt::CCur(Stored("Tax", number));
    rec_->QueueInput("11");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(Box("txtPpnPrc")->text(), "11");
    EXPECT_GT(rt::CCur(Stored("Tax", number)), tax);
    EXPECT_TRUE(LineHolds(number, "KOPI", {10000, 1000, 900, 9900}));
    EXPECT_TRUE(LineHolds(number, "TEH", {10000, 1000, 0, 9000}));
    {
        FormDriver drive;
        drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
        Grid()->setFocus();
        Grid()->setCell(2, frmPos::colKode);
        QTest::keyClick(Grid(), Qt::Key_Delete);
        ASSERT_TRUE(drive.Done());
    }
    ASSERT_EQ(StoredLines(number), 1);
    EXPECT_EQ(rt::CCur(Stored("Disc_Amount_1", number)), rt::Currency::fromInt(1000));
    EXPECT_TRUE(LineHolds(number, "KOPI", {10000, 1000, 900, 9900}));
}

}  // namespace
