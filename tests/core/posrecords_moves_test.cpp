// The log of item quantities moved between orders, POS_TRX_COE: every move is
// a row of its own under its number, and the moves out of an order or of an
// item are read back through the caller's clause.
#include <gtest/gtest.h>

#include "core/posrecords/POS_TRX_COE.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::POS_TRX_COE;
using tol::POS_TRX_COEList;

class MoveLog : public fwtest::FrameworkDb {
protected:
    // Logs a move the way a caller fills one, through the list's Add.
    bool Log(POS_TRX_COEList& log, const std::string& no, const std::string& from, const std::string& to,
             const std::string& item, float qty) {
        auto move =
            log.Add(no, rt::DateTime::fromParts(2026, 12, 14), from, to, item, "Nasi goreng", qty, "ADMIN", ":" + no);
        return move->IsNew() && move->IsDirty() && move->Save();
    }
};

TEST_F(MoveLog, EachMoveIsLoggedAndListedByTheOrderItLeft) {
    POS_TRX_COEList log;
    int inserted = 0;
    log.OnRecordInsert.connect([&](const std::shared_ptr<POS_TRX_COE>&) { ++inserted; });
    ASSERT_TRUE(Log(log, "MV-1", "COE-1", "COE-2", "NG01", 2.0f));
    ASSERT_TRUE(Log(log, "MV-2", "COE-1", "COE-3", "NG01", 1.0f));
    ASSERT_TRUE(Log(log, "MV-3", "COE-2", "COE-1", "ES02", 0.5f));
    EXPECT_EQ(inserted, 3);
    EXPECT_EQ(RowCount("POS_TRX_COE"), 3);

    auto out = POS_TRX_COE().LoadList("WHERE a.FromCOE='COE-1' ORDER BY a.TrxNo");
    ASSERT_TRUE(out);
    ASSERT_EQ(out->Count(), 2);
    EXPECT_EQ(out->Item(1)->ToCOE(), "COE-2");
    EXPECT_EQ(out->Item(":MV-2")->TrxQty(), 1.0f);
    EXPECT_EQ(out->Item(":MV-3"), nullptr);

    auto item = POS_TRX_COE().LoadList("WHERE a.ItemNumber='ES02'");
    ASSERT_TRUE(item);
    ASSERT_EQ(item->Count(), 1);
    EXPECT_EQ(item->Item(1)->FromCOE(), "COE-2");
    EXPECT_EQ(item->Item(1)->UserID(), "ADMIN");
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
