// Two tills on one database file: till A holds a bill that till B changes
// meanwhile. Every command of A on that bill is refused with nothing
// written; closed bills are refused with what closed them; and a split
// followed by a join leaves the table with the joined bill.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/ui/FormKit.h"
#include "pos/till/screen/BillCommands.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/BillSplit.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/modMoveRoom.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillBillFixture.h"

namespace {

class OtherTillTest : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        // Till A stores a bill of two coffees on table M1 and keeps it on its screen.
        const modNota::SaveResult saved =
            modNota::SaveNota(gAdoConnection, NewBill({Row("KOPI", "2", "10000", "20000")}));
        number_ = saved.number;
        loaded_ = saved.stamp;
        line_ = saved.lineNumbers.at(0);
        // A second open bill, on table M2, for the join.
        modNota::SaveArgs other = NewBill({Row("TEH", "1", "5000", "5000")});
        other.booking.roomCode = "M2";
        other_ = modNota::SaveNota(gAdoConnection, other).stamp;
    }

    // Runs work as till B: its own connection to the same database file,
    // which the library writes on meanwhile.
    void AtTillB(const std::function<void(const ado::ConnectionPtr&)>& work) {
        auto conn = ado::Connection::Create();
        conn->Open(gAdoConnection->ConnectionString());
        tol::gobjConnection.replace(conn);
        struct Back {
            ~Back() { tol::gobjConnection.replace(gAdoConnection); }
        } back;
        work(conn);
        conn->Close();
    }
    // Till B reopens the bill, adds a tea and saves it.
    void TillBAddsALine() {
        AtTillB([&](const ado::ConnectionPtr& b) {
            modNota::SaveArgs a = NewBill({Row("KOPI", "2", "10000", "20000"), Row("TEH", "1", "5000", "5000")});
            a.lines[0].lineNumber = line_;
            a.header.state = 2;
            a.header.number = number_;
            a.header.total = rt::Currency::fromInt(25000);
            a.loaded = BillStamp::Of(*b, number_);
            modNota::SaveNota(b, a);
        });
    }
    // A split of till A's bill (on table M1) into new bills of coffees.
    static void Split(const std::string& number, const BillStamp::Stamp& loaded, float billed,
                      const std::vector<std::pair<std::string, float>>& coffees) {
        BillSplit::Source source;
        source.number = number;
        source.roomCode = "M1";
        source.loaded = loaded;
        std::vector<BillSplit::NewBill> bills;
        for (const auto& [bill, quantity] : coffees) {
            BillSplit::Line kopi;
            kopi.item = "KOPI";
            kopi.quantity = rt::Exact::fromSingle(quantity);
            kopi.price = rt::Currency::fromInt(10000);
            bills.push_back({bill, {kopi}});
        }
        BillSplit::Process(source, {{"KOPI", rt::Exact::fromSingle(billed)}}, bills);
    }
    // The tables a command on a bill may write (the booking's times left
    // out: a reopening writes them).
    std::string Stored() {
        std::string out = Dump();
        for (const char* sql : {"SELECT * FROM Payments", "SELECT [Item Number],[Quantity in Stock] FROM Inventory",
                                "SELECT [Invoice Number],[Room Number] FROM [FB Room Reservation]"}) {
            auto rs = gAdoConnection->Execute(sql);
            for (; !rs->EOF_(); rs->MoveNext())
                for (long i = 0; i < rs->FieldCount(); ++i)
                    out += rt::CStr(rt::Nz(rs->Fields(i).Value(), rt::Variant(""))) + "|";
        }
        return out;
    }

    std::string number_;
    BillStamp::Stamp loaded_, other_;
    int32_t line_ = 0;
};

class StaleBillCommand;

// Each command of till A, given what A's screen loaded of the bill.
struct Command {
    const char* name;
    void (*run)(StaleBillCommand&, const BillStamp::Stamp&);
};

class StaleBillCommand : public OtherTillTest, public ::testing::WithParamInterface<Command> {
public:
    const std::string& Number() const { return number_; }
    int32_t LineNumber() const { return line_; }
    const BillStamp::Stamp& OtherBill() const { return other_; }
    void SplitAll(const BillStamp::Stamp& loaded) { Split(number_, loaded, 2, {{number_ + "-1", 2}}); }
    modNota::SaveArgs Save(const BillStamp::Stamp& loaded) {
        modNota::SaveArgs a = NewBill({Row("KOPI", "2", "10000", "20000")});
        a.lines[0].lineNumber = line_;
        a.header.state = 2;
        a.header.number = number_;
        a.loaded = loaded;
        return a;
    }
};

const Command kCommands[] = {
    {"save", [](StaleBillCommand& t, const BillStamp::Stamp& s) { modNota::SaveNota(gAdoConnection, t.Save(s)); }},
    {"pay",
     [](StaleBillCommand& t, const BillStamp::Stamp& s) {
         PaymentRequest r;
         r.billNo = t.Number();
         r.total = rt::Currency::fromInt(20000);
         r.tendered = rt::Currency::fromInt(50000);
         r.userId = "ANI";
         r.loaded = s;
         PostPayment(*gAdoConnection, r);
     }},
    {"split", [](StaleBillCommand& t, const BillStamp::Stamp& s) { t.SplitAll(s); }},
    {"join",
     [](StaleBillCommand& t, const BillStamp::Stamp& s) {
         BillJoin::Join({s, t.OtherBill()}, TestNumbering(gAdoConnection));
     }},
    {"move",
     [](StaleBillCommand& t, const BillStamp::Stamp& s) {
         modMoveRoom::MoveRoom(
             gAdoConnection, t.Number(), "M1", "M3", [] { return true; }, s);
     }},
    {"void", [](StaleBillCommand& t, const BillStamp::Stamp& s) { BillCommands::VoidBill(t.Number(), s); }},
    {"renumber",
     [](StaleBillCommand& t, const BillStamp::Stamp& s) {
         BillStamp::Stamp stamp = s;
         BillCommands::RenumberBill(t.Number(), "X-9", stamp);
     }},
    {"line delete",
     [](StaleBillCommand& t, const BillStamp::Stamp& s) {
         modNota::DeleteLine(*gAdoConnection, t.Number(), t.LineNumber(), s);
     }},
};

TEST_P(StaleBillCommand, IsRefusedWithNothingWritten) {
    TillBAddsALine();
    const std::string before = Stored();
    EXPECT_THROW(GetParam().run(*this, loaded_), BillStamp::BillChanged);
    EXPECT_EQ(Stored(), before);
    // The same command on the bill as it is stored now goes through.
    EXPECT_NO_THROW(GetParam().run(*this, BillStamp::Of(*gAdoConnection, number_)));
    EXPECT_NE(Stored(), before);
}

INSTANTIATE_TEST_SUITE_P(OtherTill, StaleBillCommand, ::testing::ValuesIn(kCommands), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

TEST_F(OtherTillTest, StampFollowsWhatIsStoredNotWhoReadsIt) {
    AtTillB([&](const ado::ConnectionPtr& b) { EXPECT_EQ(BillStamp::Of(*b, number_), loaded_); });
    // A reopening writes the booking's times and charge: no change to the bill.
    Exec("UPDATE [FB Room Reservation] SET [End Time]=#12/15/2026 01:00:00#, Amount=5000");
    EXPECT_EQ(BillStamp::Of(*gAdoConnection, number_), loaded_);
    for (const char* change : {"UPDATE [Invoice Lineitems] SET Quantity=3", "UPDATE Invoice SET Paid=-1",
                               "UPDATE [FB Room Reservation] SET [Room Number]='M3'"}) {
        Exec(change);
        EXPECT_NE(BillStamp::Of(*gAdoConnection, number_).digest, loaded_.digest) << change;
    }
    EXPECT_FALSE(BillStamp::Of(*gAdoConnection, "NONE").Stored());
}

// Till A pays and till B saves an added line at the same moment, both from
// the bill as they loaded it: at most one of them goes through, and what is
// stored is that one's bill whole.
TEST_F(OtherTillTest, PaymentAndSaveAtOnceNeverMix) {
    const std::string connection = gAdoConnection->ConnectionString();
    const auto asTill = [&](const std::function<void(const ado::ConnectionPtr&)>& work) {
        return [&connection, work](std::atomic<int>& done) {
            auto conn = ado::Connection::Create();
            conn->Open(connection);
            tol::gobjConnection.replace(conn);
            try {
                work(conn);
                ++done;
            } catch (const std::exception&) {
            }
            tol::gobjConnection.reset();
            conn->Close();
        };
    };
    for (int round = 0; round < 6; ++round) {
        const modNota::SaveResult bill =
            modNota::SaveNota(gAdoConnection, NewBill({Row("KOPI", "2", "10000", "20000")}));
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        std::atomic<int> paid{0}, saved{0};
        auto pay = asTill([&](const ado::ConnectionPtr& conn) {
            PaymentRequest r;
            r.billNo = bill.number;
            r.total = rt::Currency::fromInt(20000);
            r.tendered = r.total;
            r.loaded = bill.stamp;
            PostPayment(*conn, r);
        });
        auto save = asTill([&](const ado::ConnectionPtr& conn) {
            modNota::SaveArgs a = NewBill({Row("KOPI", "2", "10000", "20000"), Row("TEH", "1", "5000", "5000")});
            a.lines[0].lineNumber = bill.lineNumbers.at(0);
            a.header.state = 2;
            a.header.number = bill.number;
            a.header.total = rt::Currency::fromInt(25000);
            a.loaded = bill.stamp;
            modNota::SaveNota(conn, a);
        });
        std::thread a(pay, std::ref(paid)), b(save, std::ref(saved));
        a.join();
        b.join();
        EXPECT_LE(paid + saved, 1) << round;
        const std::string no = tol::SqlQuote(bill.number);
        const long lines = Count("select count(1) from [Invoice Lineitems] where [Invoice Number]=" + no);
        const long isPaid = Count("select count(1) from Invoice where Paid<>0 and [Invoice Number]=" + no);
        EXPECT_EQ(lines, saved ? 2 : 1) << round;
        EXPECT_EQ(isPaid, paid ? 1 : 0) << round;
    }
}

// A new bill on A's screen whose proposed number B stored meanwhile: A's
// void leaves B's bill alone, and A's other commands do not touch it.
TEST_F(OtherTillTest, NewBillsNumberTakenByAnotherTill) {
    const std::string before = Stored();
    EXPECT_EQ(BillCommands::VoidBill(number_, {}), BillCommands::VoidResult::Voided);
    EXPECT_THROW(modMoveRoom::MoveRoom(gAdoConnection, number_, "M1", "M3", [] { return true; }, {}),
                 BillStamp::BillChanged);
    EXPECT_EQ(Stored(), before);
}

// A bill cancelled at another till is refused as cancelled, not as paid.
TEST_F(OtherTillTest, CancelledBillIsRefusedAsCancelled) {
    Exec("UPDATE Invoice SET [Payment Terms]='CANCELED', Paid=-1 WHERE [Invoice Number]=" + tol::SqlQuote(number_));
    const BillStamp::Stamp now = BillStamp::Of(*gAdoConnection, number_);
    const auto refusal = [](const std::function<void()>& command) {
        try {
            command();
        } catch (const rt::Error& e) {
            return e.Description;
        }
        return std::string("(done)");
    };
    EXPECT_EQ(refusal([&] {
                  PaymentRequest r;
                  r.billNo = number_;
                  r.loaded = now;
                  PostPayment(*gAdoConnection, r);
              }),
              "Nota " + number_ + " sudah dibatalkan.");
    modNota::SaveArgs a = NewBill({Row("KOPI", "2", "10000", "20000")});
    a.header.state = 2;
    a.header.number = number_;
    a.loaded = now;
    EXPECT_EQ(refusal([&] { modNota::SaveNota(gAdoConnection, a); }), modNota::kCancelledBillMessage);
    EXPECT_EQ(refusal([&] { modNota::DeleteLine(*gAdoConnection, number_, line_, now); }),
              modNota::kCancelledBillMessage);
    EXPECT_EQ(refusal([&] {
                  Split(number_, now, 2, {{number_ + "-1", 2}});
              }),
              "Nota sudah dibatalkan, tidak bisa di split.");
    EXPECT_EQ(refusal([&] {
                  BillJoin::Join({now, other_}, TestNumbering(gAdoConnection));
              }),
              "Nota " + number_ + " sudah dibatalkan, tidak bisa digabung.");
    {
        FormDriver drive;
        drive.When("frmPassword", [](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, "Supervisor");
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_FALSE(BillCommands::mnBatalNota_Click(number_, now));
    }
    EXPECT_EQ(rec_->Last().prompt, "Nota sudah dibatalkan.");
}

// A paid bill's stored lines stay: the line delete is refused.
TEST_F(OtherTillTest, PaidBillKeepsItsLines) {
    Exec("UPDATE Invoice SET Paid=-1, [Payment Terms]='Cash' WHERE [Invoice Number]=" + tol::SqlQuote(number_));
    EXPECT_THROW(modNota::DeleteLine(*gAdoConnection, number_, line_, BillStamp::Of(*gAdoConnection, number_)),
                 modNota::SaveFailed);
    EXPECT_EQ(Count("select count(1) from [Invoice Lineitems] where [Line Number]=" + std::to_string(line_)), 1);
}

// A split gives the table its last new bill; joining the new bills again
// gives it the joined bill.
TEST_F(OtherTillTest, SplitThenJoinKeepsTheTable) {
    Split(number_, loaded_, 2, {{"S-1", 1}, {"S-2", 1}});
    const std::string joined =
        BillJoin::Join({BillStamp::Of(*gAdoConnection, "S-1"), BillStamp::Of(*gAdoConnection, "S-2")},
                       TestNumbering(gAdoConnection))
            .number;
    EXPECT_EQ(
        Count("select count(1) from [FB Room] where [Room Code]='M1' and Status=1 and Nota=" + tol::SqlQuote(joined)),
        1);
    EXPECT_EQ(Count("select count(1) from [FB Room] where Nota in ('S-1','S-2')"), 0);
}

}  // namespace
