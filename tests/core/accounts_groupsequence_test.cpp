// The group sequence of an account line, in a company's chart and in a
// predefined one, keeps the value it is given, of whatever type, through
// Save and Load; a Null goes to the table as Null and reads as the 16-bit 0.
#include "core/accounts/ChartofAccounts.h"
#include "core/accounts/PredefinedChartsofAccounts.h"
#include "tests/core/FrameworkDb.h"

namespace {

using GroupSequence = fwtest::FrameworkDb;

TEST_F(GroupSequence, KeepsWhatItIsGivenAndReadsANullAsZero) {
    for (const tol::TableDef* d : {&tol::ChartofAccounts::Def(), &tol::PredefinedChartsofAccounts::Def()}) {
        SCOPED_TRACE(d->className);
        const int id = d->indexOfColumn("ID"), sequence = d->indexOfColumn("Group Sequence");
        const rt::Variant values[] = {rt::Variant("A-1"), rt::Variant(2.5), rt::Variant::Null()};
        int32_t n = 0;
        for (const rt::Variant& v : values) {
            tol::TableRecordPtr o = d->create();
            o->Let(id, rt::Variant(++n));
            o->Let(sequence, v);
            ASSERT_TRUE(o->Save());
            tol::TableRecordPtr back = d->create();
            ASSERT_TRUE(back->Load(rt::Variant(n)));
            const rt::Variant stored =
                Scalar("SELECT [Group Sequence] FROM [" + d->table + "] WHERE [ID]=" + std::to_string(n));
            if (v.isNull()) {
                EXPECT_TRUE(stored.isNull());
                EXPECT_TRUE(back->Value(sequence) == rt::Variant(int16_t(0)));
                EXPECT_EQ(back->Value(sequence).type(), rt::VarType::Integer);
            } else {
                EXPECT_TRUE(stored == v);
                EXPECT_TRUE(back->Value(sequence) == v);
                EXPECT_EQ(back->Value(sequence).type(), v.type());
            }
        }
    }
}

}  // namespace
