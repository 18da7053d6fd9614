// Void, renumber, return note, reset of the numbering and the two deletes:
// their questions and password gate, what they change, and that each is
// done whole or not at all.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/framework/SysVar.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/screen/BillCommands.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillBillFixture.h"

namespace {

// Drives the bill commands against a real test database seeded with two bills, the open N-1 and
// the paid N-2, then reads the tables back with SQL. A test first queues what the user will do: a
// FormDriver step for the password window, and QueueInput or QueueAnswer for the boxes. Only then
// does it call the command, which meets those windows while it runs. The outcome is judged by the
// return value, the last recorded prompt, the rows and the SysLog text. Failure tests make one
// table refuse a kind of write and expect the other tables unchanged.
class BillCommandsTest : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        Exec("INSERT INTO Invoice ([Invoice Number], Paid, [Discount]) VALUES ('N-1', 0, 0.05)");
        // Paid is stored as -1 for true, so the queries below test Paid<>0 rather than Paid=1.
        Exec("INSERT INTO Invoice ([Invoice Number], Paid, [Discount]) VALUES ('N-2', -1, 0)");
        Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity) VALUES ('N-1', 'KOPI', 2)");
        Exec("INSERT INTO Payments ([Invoice Number], [Amount Paid]) VALUES ('N-1', 1000)");
        Exec("INSERT INTO Inv_Pay ([Invoice Number]) VALUES ('N-1')");
        Exec("INSERT INTO [FB Room Reservation] ([Invoice Number]) VALUES ('N-1')");
        // An UPDATE, not an INSERT: room M1 has to exist already from the base fixture. It ties
        // the table to N-1, so freeing or renumbering it can be seen.
        Exec("UPDATE [FB Room] SET Status=1, Nota='N-1' WHERE [Room Code]='M1'");
    }
    long Count(const std::string& sql) { return rt::CLng(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
    // The bill as a sale screen that loaded it now holds it.
    static BillStamp::Stamp Loaded(const std::string& number) { return BillStamp::Of(*gAdoConnection, number); }
    std::string Text(const std::string& sql) { return rt::CStr(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
    // Matches the whole log text, so an expected 1 means the command logged exactly that sentence,
    // and logged it once.
    long Logged(const std::string& text) {
        return Count("select count(1) from SysLog where LogText=" + tol::SqlQuote(text));
    }
    // The administrator password typed (or a wrong one) when the gate asks.
    void Password(FormDriver& drive, const char* typed) {
        // The step runs later, when the password window appears inside the command, so it must be
        // registered before the command is called. The lambda keeps only the pointer, so the typed
        // text has to live until then, as a string literal does.
        drive.When("frmPassword", [typed](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
};

TEST_F(BillCommandsTest, VoidCancelsTheBillAndFreesItsTable) {
    FormDriver drive;
    Password(drive, "Supervisor");
    EXPECT_TRUE(BillCommands::mnBatalNota_Click("N-1", Loaded("N-1")));
    EXPECT_EQ(Text("select [Payment Terms] from Invoice where [Invoice Number]='N-1'"), "CANCELED");
    // N-1 began with Paid=0, so the void sets Paid as well. Paid alone therefore does not tell a
    // cancelled bill from a paid one; Payment Terms does.
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number]='N-1' and Paid<>0"), 1);
    // Nota has to be an empty string: a Null would not satisfy Nota='' and the count would be 0.
    EXPECT_EQ(Count("select count(1) from [FB Room] where Status=0 and Nota='' and [Room Code]='M1'"), 1);
    EXPECT_EQ(Logged("Dibatalkan nomor nota N-1"), 1);
}

TEST_F(BillCommandsTest, VoidRefusals) {
    {  // a wrong password changes nothing and logs nothing
        FormDriver drive;
        Password(drive, "salah");
        EXPECT_FALSE(BillCommands::mnBatalNota_Click("N-1", Loaded("N-1")));
    }
    EXPECT_EQ(Count("select count(1) from Invoice where [Payment Terms]='CANCELED'"), 0);
    EXPECT_EQ(Logged("Dibatalkan nomor nota N-1"), 0);
    {  // a paid bill is not voided
        FormDriver drive;
        // The right password this time, so the refusal comes from the bill being paid and not from
        // the gate.
        Password(drive, "Supervisor");
        EXPECT_FALSE(BillCommands::mnBatalNota_Click("N-2", Loaded("N-2")));
    }
    EXPECT_EQ(rec_->Last().prompt, "Nota sudah dibayar, tidak bisa dibatalkan.");
    EXPECT_EQ(Count("select count(1) from Invoice where [Payment Terms]='CANCELED'"), 0);
}

TEST_F(BillCommandsTest, VoidIsWholeOrNothing) {
    // The bill and its table are changed together. With the table's update failing, the bill must
    // not stay CANCELED, whichever of the two is written first.
    FailWrites("UPDATE", "FB Room");
    FormDriver drive;
    Password(drive, "Supervisor");
    EXPECT_FALSE(BillCommands::mnBatalNota_Click("N-1", Loaded("N-1")));
    EXPECT_NE(rec_->Last().prompt.find("tidak ada data yang diubah"), std::string::npos);
    EXPECT_EQ(Count("select count(1) from Invoice where [Payment Terms]='CANCELED'"), 0);
    EXPECT_EQ(Logged("Dibatalkan nomor nota N-1"), 0);
}

TEST_F(BillCommandsTest, RenumberMovesTheBillWithItsPayments) {
    FormDriver drive;
    Password(drive, "Supervisor");
    rec_->QueueInput("N-9");
    // A named variable because the command updates the stamp in place; the old one would no longer
    // describe the bill after the renumbering.
    BillStamp::Stamp stamp = Loaded("N-1");
    EXPECT_EQ(BillCommands::mnChangeBillNo_Click("N-1", stamp), std::optional<std::string>("N-9"));
    EXPECT_EQ(stamp, Loaded("N-9"));  // the screen holds the bill under its new number
    // SetUp gave N-1 one row in each of these tables, so 1 under N-9 and 0 under N-1 proves the
    // rows were moved, not copied. The names go into the SQL as they stand, so those with blanks
    // carry their own brackets.
    for (const char* table : {"Invoice", "[Invoice Lineitems]", "Payments", "Inv_Pay", "[FB Room Reservation]"}) {
        EXPECT_EQ(Count(std::string("select count(1) from ") + table + " where [Invoice Number]='N-9'"), 1) << table;
        EXPECT_EQ(Count(std::string("select count(1) from ") + table + " where [Invoice Number]='N-1'"), 0) << table;
    }
    // The room refers to the bill through Nota, not [Invoice Number], so it needs its own check
    // outside the loop.
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "N-9");
    EXPECT_EQ(Logged("Nomor nota N-1 diganti menjadi N-9"), 1);
    EXPECT_EQ(rec_->Last().prompt, "Selesai nomor sudah diganti !");
}

TEST_F(BillCommandsTest, RenumberRefusals) {
    {  // to a number that is there
        FormDriver drive;
        Password(drive, "Supervisor");
        rec_->QueueInput("N-2");
        BillStamp::Stamp stamp = Loaded("N-1");
        EXPECT_FALSE(BillCommands::mnChangeBillNo_Click("N-1", stamp));
        EXPECT_EQ(rec_->Last().prompt, "Nomor Bill pengganti sudah ada \nTidak bisa diteruskan ?");
    }
    {  // an empty number box: no question after the password
        FormDriver drive;
        Password(drive, "Supervisor");
        // Drops the prompts of the block above, so the count of 0 speaks for this call alone.
        rec_->Clear();
        BillStamp::Stamp stamp;
        EXPECT_FALSE(BillCommands::mnChangeBillNo_Click("  ", stamp));
        EXPECT_EQ(rec_->Count(), 0u);
    }
    {  // a failing step keeps everything under the old number
        FailWrites("UPDATE", "Inv_Pay");
        FormDriver drive;
        Password(drive, "Supervisor");
        rec_->QueueInput("N-9");
        BillStamp::Stamp stamp = Loaded("N-1");
        EXPECT_FALSE(BillCommands::mnChangeBillNo_Click("N-1", stamp));
    }
    // Checked once after all three refusals: none of them may have moved N-1.
    EXPECT_EQ(Count("select count(1) from Invoice where [Invoice Number]='N-1'"), 1);
    EXPECT_EQ(Count("select count(1) from Payments where [Invoice Number]='N-1'"), 1);
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "N-1");
}

// The note takes every rate of the sold bill, read as a reopening reads
// them: N-1 holds a discount only, so its service is the till's and its tax
// none. A rate the bill cannot charge opens no note.
TEST_F(BillCommandsTest, ReturnNoteTakesTheSoldBillsRates) {
    // The same figure as N-1's discount, but from the settings: below, discount 0.05 is read from
    // the bill and service 0.05 from here.
    modSetting::WriteIni("MAIN", "SetServiceCharge", rt::Variant("0.05"));
    rec_->QueueInput("N-1");
    auto note = BillCommands::mnNotaRetur_Click();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->number, "N-1");
    EXPECT_EQ(note->rates.discount.text(), "0.05");
    EXPECT_EQ(note->rates.service.text(), "0.05");
    EXPECT_EQ(note->rates.tax.text(), "0");
    // Service comes from [Sales Tax Percent 2] and tax from [Sales Tax Percent]. A stored 7 is
    // read as 0.07, while a stored 0.1 stays 0.1.
    Exec("UPDATE Invoice SET [Sales Tax Percent 2]=7, [Sales Tax Percent]=0.1 WHERE [Invoice Number]='N-1'");
    rec_->QueueInput("N-1");
    note = BillCommands::mnNotaRetur_Click();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->rates.service.text(), "0.07");
    EXPECT_EQ(note->rates.tax.text(), "0.1");

    Exec("UPDATE Invoice SET [Sales Tax Percent]=-0.1 WHERE [Invoice Number]='N-1'");
    rec_->QueueInput("N-1");
    EXPECT_FALSE(BillCommands::mnNotaRetur_Click());
    EXPECT_EQ(rec_->Last().prompt, "Nota N-1: PPN tidak boleh kurang dari 0.\nNota retur tidak dibuat.");
    // The apostrophe would end an SQL string early if it were pasted in raw; the expected result
    // is the ordinary "not found" message.
    rec_->QueueInput("it's");
    EXPECT_FALSE(BillCommands::mnNotaRetur_Click());
    EXPECT_EQ(rec_->Last().prompt, "No Nota tidak ada!");
    EXPECT_EQ(rec_->Last().title, "Pesan");
}

TEST_F(BillCommandsTest, ResetNumberingOnlyWithoutBills) {
    // A value unlike the one a reset writes, so that both an untouched numbering and a reset one
    // can be recognised.
    tol::SysVar::SetVar("POS Numbering", "!POS~@-~$00007");
    {
        FormDriver drive;
        Password(drive, "Supervisor");
        rec_->QueueAnswer(win::vbYes);
        EXPECT_FALSE(BillCommands::mnResetNota_Click());
        EXPECT_EQ(rec_->Last().prompt, "Masih ada data transaksi, tidak bisa di reset !");
        EXPECT_EQ(tol::SysVar::GetVar("POS Numbering"), "!POS~@-~$00007");
    }
    // Emptying Invoice is enough to allow the reset; this statement names no other table.
    Exec("delete from Invoice");
    {
        FormDriver drive;
        Password(drive, "Supervisor");
        rec_->QueueAnswer(win::vbYes);
        EXPECT_TRUE(BillCommands::mnResetNota_Click());
        EXPECT_EQ(rec_->Last().prompt, "SELESAI");
        // The reset replaces the whole value, not just the digits at its end.
        EXPECT_EQ(tol::SysVar::GetVar("POS Numbering"), "#YY~#MM~$00001");
        EXPECT_EQ(Logged("Reset nomor nota."), 1);
    }
}

TEST_F(BillCommandsTest, NoToAQuestionAsksNoPassword) {
    FormDriver drive;  // no password step: a password window would fail the driver
    // The three commands share one signature, so a single loop can call them through pointers.
    for (auto command :
         {&BillCommands::mnResetNota_Click, &BillCommands::mnDelTrans_Click, &BillCommands::mnDelStock_Click}) {
        rec_->QueueAnswer(win::vbNo);
        EXPECT_FALSE(command());
    }
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Count("select count(1) from Invoice"), 2);
    EXPECT_EQ(Count("select count(1) from Inventory"), 2);
}

TEST_F(BillCommandsTest, DeleteAllTransactionsFailingKeepsAll) {
    // Payments is one of several tables the command empties. Lines, bills and the room's Nota must
    // all survive its failure, and no log entry may remain.
    FailWrites("DELETE", "Payments");
    FormDriver drive;
    Password(drive, "Supervisor");
    rec_->QueueAnswer(win::vbYes);
    EXPECT_FALSE(BillCommands::mnDelTrans_Click());
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems]"), 1);
    EXPECT_EQ(Count("select count(1) from Invoice"), 2);
    EXPECT_EQ(Text("select Nota from [FB Room] where [Room Code]='M1'"), "N-1");
    EXPECT_EQ(Logged("Hapus semua data transaksi."), 0);
}

TEST_F(BillCommandsTest, DeleteAllTransactions) {
    FormDriver drive;
    Password(drive, "Supervisor");
    rec_->QueueAnswer(win::vbYes);
    EXPECT_TRUE(BillCommands::mnDelTrans_Click());
    for (const char* table : {"[Invoice Lineitems]", "Inv_Pay", "[Kas Kasir]", "[Inventory Products]", "Invoice",
                              "Payments", "[FB Room Reservation]"})
        EXPECT_EQ(Count(std::string("select count(1) from ") + table), 0) << table;
    // Looks at every room, not only M1.
    EXPECT_EQ(Count("select count(1) from [FB Room] where Status<>0 or Nota<>''"), 0);
    // Items are master data, so deleting the transactions leaves both of them.
    EXPECT_EQ(Count("select count(1) from Inventory"), 2);
    EXPECT_EQ(Logged("Hapus semua data transaksi."), 1);
}

TEST_F(BillCommandsTest, DeleteAllStockWholeOrNothing) {
    // SetUp adds no assembly row, so one is put in here; without it there would be nothing to show
    // that the assemblies are kept when the Inventory delete fails.
    Exec("INSERT INTO [Inventory Assembly] ([Assembly Item Number], [Item Number]) VALUES ('KOPI', 'TEH')");
    FailWrites("DELETE", "Inventory");
    {
        FormDriver drive;
        Password(drive, "Supervisor");
        rec_->QueueAnswer(win::vbYes);
        EXPECT_FALSE(BillCommands::mnDelStock_Click());
    }
    EXPECT_EQ(Count("select count(1) from [Inventory Assembly]"), 1);
    EXPECT_EQ(Count("select count(1) from Inventory"), 2);
    EXPECT_EQ(Logged("Hapus semua data master."), 0);
}

}  // namespace
