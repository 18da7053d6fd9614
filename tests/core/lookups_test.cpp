// The sales lookup tables' own departure: an order source is set by name
// under "SourceOfOrder", the middle word capitalised as in its column.
#include <gtest/gtest.h>

#include "core/lookups/ShippedVia.h"
#include "core/lookups/SourceofOrder.h"
#include "core/lookups/Wilayah.h"

namespace {

TEST(LookupsByName, AnOrderSourceIsSetByTheNameSourceOfOrder) {
    for (const char* name : {"SourceofOrder", "Source Of Order", "SOURCEOFORDER"}) {
        tol::SourceofOrder s;
        s.SetDataByName(name, rt::Variant("POS"));
        EXPECT_FALSE(s.IsDirty()) << name;
    }
    tol::SourceofOrder s;
    s.SetDataByName("SourceOfOrder", rt::Variant("POS"));
    EXPECT_TRUE(s.IsDirty());
    EXPECT_EQ(s.SourceofOrder_(), "POS");
    EXPECT_TRUE(s.GetData(1) == rt::Variant("POS"));
    EXPECT_TRUE(s.GetDataByName("Source Of Order") == rt::Variant("POS"));
}

TEST(LookupsByName, AKeyNamedLikeItsClassIsSetByThatName) {
    tol::ShippedVia v;
    v.SetDataByName("ShippedVia", rt::Variant("JNE"));
    EXPECT_EQ(v.ShippedVia_(), "JNE");
    EXPECT_TRUE(v.GetData(1) == rt::Variant("JNE"));
    tol::Wilayah w;
    w.SetDataByName("Wilayah", rt::Variant("Jawa Barat"));
    EXPECT_EQ(w.Wilayah_(), "Jawa Barat");
}

}  // namespace
