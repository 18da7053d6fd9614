// FBRoom: the occupancy of a table as the till reads and writes it (through
// the class and with its own statements), room codes kept unique, and a
// [FB Room] made before [Dept] was added to it.
#include "core/venue/FBRoom.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::FBRoom;

class RoomDb : public fwtest::FrameworkDb {
protected:
    void Room(const std::string& code, const std::string& name, int status, const std::string& nota) {
        Exec(
            "INSERT INTO [FB Room] ([Room Code], [Room Name], [Regular Hour], [Status], [Nota], [Dept], [RType], "
            "[Capacity]) VALUES ('" +
            code + "', '" + name + "', 150000, " + std::to_string(status) + ", '" + nota + "', 'RESTO', 'VIP', '4-6')");
    }
    std::string Occupancy(const std::string& code) {
        auto rs = conn->Execute("Select [Status], [Nota] From [FB Room] Where [Room Code]='" + code + "'");
        std::string s = rs->EOF_() ? "none" : rt::CStr(rs->Fields(0L).Value()) + "/" + rt::CStr(rs->Fields(1L).Value());
        rs->Close();
        return s;
    }
};

TEST_F(RoomDb, TheTillFreesOneTableAndOccupiesAnother) {
    Room("M01", "Meja 1", 0, "");
    Room("M02", "Meja 2", 0, "");
    Room("M03", "Meja 3", 1, "B-0007");
    // A new bill saved at the till marks its table with its own statement.
    Exec("UPDATE [FB Room] set status=1,nota='B-0001' where [room code]='m01'");

    FBRoom room;  // one object serves every step
    ASSERT_TRUE(room.Load(rt::Variant("M02")));
    EXPECT_EQ(room.Status(), 0);
    ASSERT_TRUE(room.Load(rt::Variant("M01")));
    EXPECT_EQ(room.Status(), 1);
    EXPECT_EQ(room.Nota(), "B-0001");
    room.setStatus(0);
    room.setNota("");
    ASSERT_TRUE(room.Save(true));
    ASSERT_TRUE(room.Load(rt::Variant("M02")));
    EXPECT_EQ(room.Nota(), "");  // nothing of the first table remains
    room.setStatus(1);
    room.setNota("B-0001");
    ASSERT_TRUE(room.Save(true));

    EXPECT_EQ(Occupancy("M01"), "0/");
    EXPECT_EQ(Occupancy("M02"), "1/B-0001");
    EXPECT_EQ(Occupancy("M03"), "1/B-0007");
    EXPECT_EQ(rt::CStr(Scalar("Select [Room Name] From [FB Room] Where [Room Code]='M02'")), "Meja 2");
    // Paying the bill frees the table with the till's own statement; the class reads it so.
    Exec("UPDATE [FB Room] set status=0,nota='' where [room code]='M02'");
    ASSERT_TRUE(room.Load(rt::Variant("M02")));
    EXPECT_EQ(room.Status(), 0);
    EXPECT_EQ(room.Nota(), "");
    EXPECT_FALSE(room.Load(rt::Variant("M09")));  // the move is refused
    EXPECT_EQ(room.RoomCode(), "");
    EXPECT_EQ(room.Status(), 0);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(RoomDb, ARoomCodeIsStoredOnce) {
    Room("M01", "Meja 1", 1, "B-0001");
    FBRoom twin;
    twin.setRoomCode("m01");
    twin.setRoomName("Meja satu");
    EXPECT_FALSE(twin.Save());
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail("FBRoom", "Save")), std::string::npos);
    EXPECT_EQ(RowCount("FB Room"), 1);
    EXPECT_EQ(Occupancy("M01"), "1/B-0001");
}

TEST_F(RoomDb, ATableWithoutDeptLoadsWithAnEmptyDept) {
    Exec("DROP TABLE [FB Room]");
    Exec(
        "CREATE TABLE [FB Room] ([Room Code] TEXT(255), [Room Name] TEXT(255), [Regular Hour] CURRENCY, "
        "[Happy Hour] CURRENCY, [Status] LONG, [Nota] TEXT(255), [RType] TEXT(255), [Capacity] TEXT(255), "
        "[Desciption] TEXT(255))");
    Exec(
        "INSERT INTO [FB Room] ([Room Code], [Room Name], [Status], [Nota], [Capacity]) "
        "VALUES ('M01', 'Meja 1', 1, 'B-0001', 'dua orang')");
    FBRoom room;
    room.setDept("stale");
    ASSERT_TRUE(room.Load(rt::Variant("M01")));
    EXPECT_EQ(room.Dept(), "");
    EXPECT_EQ(room.RoomName(), "Meja 1");
    EXPECT_EQ(room.Status(), 1);
    EXPECT_EQ(room.Capacity(), "dua orang");
    EXPECT_EQ(Boxes().Count(), 0u);

    // Writing and listing need the column: each says so and changes nothing.
    room.setStatus(0);
    EXPECT_FALSE(room.Save());
    EXPECT_EQ(room.LoadList(""), nullptr);
    ASSERT_EQ(Boxes().Count(), 2u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find(fwtest::ErrorBoxTail("FBRoom", "Save")), std::string::npos);
    EXPECT_NE(Boxes().Shown()[1].prompt.find(fwtest::ErrorBoxTail("FBRoom", "LoadList")), std::string::npos);
    EXPECT_EQ(Occupancy("M01"), "1/B-0001");
}

}  // namespace
