// Moving a bill to another table in one transaction.
#include <gtest/gtest.h>

#include "pos/till/store/modMoveRoom.h"
#include "tests/pos/TillBillFixture.h"

using modMoveRoom::MoveRoom;

// Runs MoveRoom against a bill that starts at table M1, with M2 as the usual target, and then
// reads back the table rows, the booking and the returned result. Each test passes the stamp of
// the bill as loaded and a callback that stands in for the cashier's answer. A completed move is
// checked column by column. Refused moves are mostly checked by comparing a dump of the database
// from before the call with one from after it.
class TillMove : public TillBillFixture {
protected:
    void SetUp() override {
        TillBillFixture::SetUp();
        number_ = modNota::SaveNota(gAdoConnection, NewBill({Row("KOPI", "1", "10000", "10000")})).number;
        // Values other than None, so that a test can see the move reset these three columns.
        Exec("UPDATE [FB Room Reservation] SET Session='Siang', Cewek='x', Mamih='y'");
    }
    long Status(const char* room) {
        return Count(std::string("SELECT Status FROM [FB Room] WHERE [Room Code]='") + room + "'");
    }
    rt::Variant Nota(const char* room) {
        return Value(std::string("SELECT Nota FROM [FB Room] WHERE [Room Code]='") + room + "'");
    }
    // Looks the booking up by bill rather than by table, so the result tells where the booking
    // stands after a move.
    rt::Variant BookedRoom() {
        return Value("SELECT [Room Number] FROM [FB Room Reservation] WHERE [Invoice Number]=" +
                     tol::SqlQuote(number_));
    }
    // The bill as the sale screen that moves it has loaded it.
    static BillStamp::Stamp Loaded(const std::string& number) { return BillStamp::Of(*gAdoConnection, number); }
    // The lambda keeps the pointer itself, so the counter must outlive the call to MoveRoom.
    // Without a counter only the answer is given.
    static std::function<bool()> Answer(bool yes, int* asked = nullptr) {
        return [yes, asked] {
            if (asked) ++*asked;
            return yes;
        };
    }
    std::string number_;
};

TEST_F(TillMove, ToAFreeTable) {
    int asked = 0;
    auto r = MoveRoom(gAdoConnection, number_, "M1", "M2", Answer(true, &asked), Loaded(number_));
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(r.message, "Selesai");
    EXPECT_EQ(r.room, "M2");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Status("M1"), 0);
    EXPECT_EQ(Nota("M1"), rt::Variant(""));
    EXPECT_EQ(Status("M2"), 1);
    EXPECT_EQ(Nota("M2"), rt::Variant(number_));
    EXPECT_EQ(BookedRoom(), rt::Variant("M2"));
    EXPECT_EQ(Value("SELECT Session & Cewek & Mamih FROM [FB Room Reservation]"), rt::Variant("NoneNoneNone"));
    // The booking keeps the rest.
    EXPECT_EQ(Value("SELECT Waiter FROM [FB Room Reservation]"), rt::Variant("Budi"));
}

TEST_F(TillMove, ToAnOccupiedTableOnlyWhenTheCashierSaysSo) {
    Exec("UPDATE [FB Room] SET Status=1, Nota='OTHER-1' WHERE [Room Code]='M2'");
    // Taken after the table is occupied, so any difference later comes from MoveRoom alone.
    const std::string before = Dump();
    int asked = 0;
    auto no = MoveRoom(gAdoConnection, number_, "M1", "M2", Answer(false, &asked), Loaded(number_));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(no.moved);
    EXPECT_EQ(no.message, "");
    EXPECT_EQ(Dump(), before);

    auto yes = MoveRoom(gAdoConnection, number_, "M1", "M2", Answer(true), Loaded(number_));
    EXPECT_TRUE(yes.moved);
    EXPECT_EQ(Nota("M2"), rt::Variant(number_));
    EXPECT_EQ(Status("M1"), 0);
}

TEST_F(TillMove, SameTableInOtherCaseOrBlanksIsNoQuestion) {
    int asked = 0;
    // The answer is no, so the move succeeds only if " m1 " is matched to M1 before any question
    // arises.
    auto r = MoveRoom(gAdoConnection, number_, "M1", " m1 ", Answer(false, &asked), Loaded(number_));
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(r.room, "M1");
    EXPECT_EQ(asked, 0);
    // Old and new table are one row here: freeing the old one after filling the new one would
    // leave the bill without a table.
    EXPECT_EQ(Status("M1"), 1);
    EXPECT_EQ(Nota("M1"), rt::Variant(number_));
    EXPECT_EQ(Value("SELECT Session FROM [FB Room Reservation]"), rt::Variant("None"));
}

TEST_F(TillMove, NothingIsWrittenWhenATableOrTheBookingIsMissing) {
    const std::string before = Dump();
    struct Case {
        std::string number, oldRoom, newRoom;
    };
    // The cashier agrees in every case, so a refusal can only come from the blank or unknown
    // value.
    for (const Case& c : {Case{number_, "", "M2"}, Case{number_, "M1", "NOPE"}, Case{number_, "NOPE", "M2"},
                          Case{"NOT-SAVED", "M1", "M2"}, Case{"", "M1", "M2"}}) {
        auto r = MoveRoom(gAdoConnection, c.number, c.oldRoom, c.newRoom, Answer(true), Loaded(c.number));
        EXPECT_FALSE(r.moved) << c.number << " " << c.oldRoom << " -> " << c.newRoom;
        EXPECT_EQ(r.message, "Tidak bisa pindah meja");
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(TillMove, TheOldTableOfAnotherBillIsNotFreed) {
    // The booking still names M1, but the table's Nota is now OTHER-1, and that decides whether M1
    // is freed.
    Exec("UPDATE [FB Room] SET Status=1, Nota='OTHER-1' WHERE [Room Code]='M1'");
    auto r = MoveRoom(gAdoConnection, number_, "M1", "M2", Answer(true), Loaded(number_));
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(Status("M1"), 1);
    EXPECT_EQ(Nota("M1"), rt::Variant("OTHER-1"));
    EXPECT_EQ(Nota("M2"), rt::Variant(number_));
}

TEST_F(TillMove, ATableTakenAfterTheQuestionStopsTheMove) {
    Exec("UPDATE [FB Room] SET Status=1, Nota='OTHER-1' WHERE [Room Code]='M2'");
    // Another till puts its bill on the table while the question is open.
    auto r = MoveRoom(
        gAdoConnection, number_, "M1", "M2",
        [this] {
            // Only Nota changes and Status stays 1, so a second look at Status alone would miss
            // the other bill.
            Exec("UPDATE [FB Room] SET Nota='OTHER-2' WHERE [Room Code]='M2'");
            return true;
        },
        Loaded(number_));
    EXPECT_FALSE(r.moved);
    EXPECT_NE(r.message.find("Tidak bisa pindah meja"), std::string::npos);
    EXPECT_EQ(Nota("M2"), rt::Variant("OTHER-2"));
    EXPECT_EQ(Nota("M1"), rt::Variant(number_));
    EXPECT_EQ(BookedRoom(), rt::Variant("M1"));
}

TEST_F(TillMove, AFailedSaveUndoesTheWholeMove) {
    // The library refuses the last write, the new table's.
    FailWrites("UPDATE", "FB Room", "NEW.[Room Code] = 'M2'");
    const std::string before = Dump();
    auto r = MoveRoom(gAdoConnection, number_, "M1", "M2", Answer(true), Loaded(number_));
    EXPECT_FALSE(r.moved);
    // rfind from position 0 matches only at the start, so further text may follow the first line.
    EXPECT_EQ(r.message.rfind("Tidak bisa pindah meja.\n", 0), 0u) << r.message;
    EXPECT_EQ(r.message.find("injected failure"), std::string::npos) << r.message;  // the database's text is logged
    // Equal dumps mean that the writes made before the refused one, such as freeing M1, were
    // rolled back too.
    EXPECT_EQ(Dump(), before);
}
