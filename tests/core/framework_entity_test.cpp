// What the entity pattern does without the database: column writes, flags,
// events, validation, CopyMe and field access by number and name.
#include <gtest/gtest.h>

#include "core/framework/SystemID.h"
#include "core/framework/SystemVariabel.h"
#include "platform/win/DialogRecorder.h"

namespace {

using tol::SystemID;
using tol::SystemVariabel;

TEST(EntityPattern, EveryColumnWriteMarksDirtyAndRaisesOnDirty) {
    SystemVariabel v;
    std::vector<bool> dirty;
    v.OnDirty.connect([&](bool d) { dirty.push_back(d); });
    v.setVarName("a");
    v.setVarName("a");  // the same value raises again
    v.setVarLen(3);
    EXPECT_TRUE(v.IsDirty());
    EXPECT_TRUE(v.IsNew());
    // Three writes give three events, the repeated "a" included: a setter does not compare the new
    // value with the old. A listener must be ready for repeated true values.
    EXPECT_EQ(dirty, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(v.VarName(), "a");
    EXPECT_EQ(v.VarLen(), 3);
}

TEST(EntityPattern, SettersRaiseTheirEventsEveryTime) {
    SystemVariabel v;
    int marked = 0;
    v.OnRecordMarkForDelete.connect([&](tol::TableRecord& o) {
        EXPECT_EQ(&o, &v);
        ++marked;
    });
    // The event follows the call, not the value: passing false, even twice, raises the
    // mark-for-delete event each time. Listeners should read IsDeleted before they act on it.
    v.SetIsDeleted(false);
    v.SetIsDeleted(false);
    EXPECT_EQ(marked, 2);
    // Delete raises the same event once more and also marks the record dirty. It only marks;
    // nothing is removed from a database here.
    v.Delete();
    EXPECT_EQ(marked, 3);
    EXPECT_TRUE(v.IsDirty());
    EXPECT_TRUE(v.IsDeleted());
}

TEST(EntityPattern, BrokenRulesStopSaveBeforeTheDatabase) {
    auto rec = win::DialogRecorder::Install();
    SystemVariabel v;
    std::vector<bool> valid;
    v.Valid.connect([&](bool b) { valid.push_back(b); });
    v.setVarName("a");
    // A rule is identified by its name. True adds it to the broken set and false takes it out
    // again, and the object is valid while the set is empty. The names in the set are what the box
    // lists.
    v.Validation().RuleBroken("VarValue", true);
    EXPECT_FALSE(v.IsValid());
    EXPECT_FALSE(v.Save());
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_EQ(rec->Last().prompt, "The following fields must be filled With: \r\nVarValue");
    // The refused Save leaves both flags as they were, so the same object can be saved again once
    // its rule is mended.
    EXPECT_TRUE(v.IsNew());
    EXPECT_TRUE(v.IsDirty());
    v.Validation().RuleBroken("VarValue", false);
    // One event came when the set got its first broken rule and one when it became empty. The
    // check stands before the next RuleBroken call, which could add to the list.
    EXPECT_EQ(valid, (std::vector<bool>{false, true}));
    // Clear gives the object a fresh, empty set.
    v.Validation().RuleBroken("X", true);
    v.Clear();
    EXPECT_TRUE(v.IsValid());
}

TEST(EntityPattern, CopyMeCarriesValuesFlagsAndKeyButNotTheRules) {
    SystemVariabel v;
    v.setVarName("n");
    v.setVarValue("x");
    v.SetOriginalKey(rt::Variant("orig"));
    // The source is made invalid on purpose: the copy's IsValid below can be true only if the
    // broken rule stayed behind.
    v.Validation().RuleBroken("R", true);
    auto c = v.CopyMe();
    EXPECT_EQ(c->VarName(), "n");
    EXPECT_EQ(c->VarValue(), "x");
    EXPECT_TRUE(c->IsNew());
    EXPECT_TRUE(c->IsDirty());
    EXPECT_FALSE(c->IsDeleted());
    EXPECT_TRUE(c->OriginalKey() == rt::Variant("orig"));
    EXPECT_TRUE(c->IsValid());
    EXPECT_NE(c.get(), &v);
}

TEST(DataSourceSingle, SystemIDFieldsByNumberAndName) {
    SystemID o;
    EXPECT_EQ(o.GetFieldCount(), 2);
    EXPECT_EQ(o.GetFieldName(2), "Next Number");
    // Field numbers start at 1, so with two fields 3 is past the end and gives an empty name, not
    // an error.
    EXPECT_EQ(o.GetFieldName(3), "");
    // The text is converted to the column's own type on the way in, so reading the field back
    // gives the 32-bit number 12 and not "12".
    o.SetData(2, rt::Variant("12"));
    EXPECT_EQ(o.NextNumber(), 12);
    EXPECT_TRUE(o.IsDirty());
    EXPECT_TRUE(o.GetData(2) == rt::Variant(int32_t(12)));
    EXPECT_TRUE(o.GetDataByName("Next Number") == rt::Variant(int32_t(12)));
    EXPECT_TRUE(o.GetDataByName("nextnumber") == rt::Variant(int32_t(12)));

    SystemID p;
    // Writing by name is stricter than reading by name: the column name and the lower-case form
    // both work in GetDataByName above, but here they are ignored without an error. Only the exact
    // property name sets the value.
    p.SetDataByName("Next Number", rt::Variant(int32_t(12)));
    p.SetDataByName("nextnumber", rt::Variant(int32_t(12)));
    EXPECT_FALSE(p.IsDirty());
    EXPECT_EQ(p.NextNumber(), 0);
    p.SetDataByName("NextNumber", rt::Variant(int32_t(12)));
    EXPECT_EQ(p.NextNumber(), 12);
}

TEST(DataSourceSingle, AValueThatDoesNotConvertFailsAndKeepsTheProperty) {
    SystemID o;
    o.setNextNumber(4);
    // Conversion comes before assignment, so neither the text nor the Null in the next line
    // disturbs the 4 already stored.
    EXPECT_THROW(o.SetData(2, rt::Variant("abc")), rt::Error);
    EXPECT_THROW(o.SetDataByName("NextNumber", rt::Variant::Null()), rt::Error);
    EXPECT_EQ(o.NextNumber(), 4);
}

TEST(DataSourceSingle, CopyMeThroughTheInterfaceGivesAnObjectOfTheClass) {
    SystemID o;
    o.setCode("C");
    tol::ZEZIVDataSourceSingle& ds = o;
    // The interface's CopyMe returns a pointer of the interface type. The cast succeeds only if
    // the object behind it is a real SystemID.
    auto copy = std::dynamic_pointer_cast<SystemID>(ds.CopyMe());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Code(), "C");
    EXPECT_FALSE(ds.IsDeleted());
    ds.Delete();
    EXPECT_TRUE(o.IsDeleted());
}

TEST(DataSourceInterfaces, TheirOwnObjectsDoNothing) {
    // The interface classes can be created as they are, and their methods give neutral answers:
    // empty, zero, false or null. A derived class that leaves one out gets that answer silently,
    // with no compile error.
    tol::ZEZIVDataSourceSingle single;
    single.SetData(1, rt::Variant("x"));
    EXPECT_EQ(single.GetFieldName(1), "");
    EXPECT_TRUE(single.GetData(1).isEmpty());
    EXPECT_EQ(single.GetFieldCount(), 0);
    EXPECT_FALSE(single.Save());
    EXPECT_EQ(single.CopyMe(), nullptr);
    tol::ZEZIVDataSource list;
    EXPECT_EQ(list.GetRecordCount(), 0);
    EXPECT_TRUE(list.GetData(1, 1).isEmpty());
    EXPECT_FALSE(list.IsDeleted(1));
}

}  // namespace
