#pragma once
// Cases of setting a field by name: which column, if any, a name reaches.
#include <gtest/gtest.h>

#include "core/framework/TableRecord.h"

namespace fwtest {

struct SetByNameCase {
    const tol::TableDef& def;
    const char* name;
    const char* column;  // the column it sets; nullptr: it sets nothing
};

// Sets each case's name on a new object (to "3", or a day for a date column)
// and checks that exactly its column changed, or nothing, the object clean.
inline void ExpectSetByName(std::initializer_list<SetByNameCase> cases) {
    for (const SetByNameCase& c : cases) {
        SCOPED_TRACE(c.def.className + " " + c.name);
        tol::TableRecordPtr o = c.def.create(), cleared = c.def.create();
        const int target = c.column ? c.def.indexOfColumn(c.column) : -1;
        const bool date = target >= 0 && c.def.columns[static_cast<size_t>(target)].type == tol::ColType::Date;
        o->SetDataByName(c.name, date ? rt::Variant(rt::DateTime::fromParts(2024, 1, 2)) : rt::Variant("3"));
        EXPECT_EQ(o->IsDirty(), c.column != nullptr);
        for (size_t i = 0; i < c.def.columns.size(); ++i) {
            const int col = static_cast<int>(i);
            const bool set = c.column != nullptr && c.def.columns[i].name == c.column;
            EXPECT_EQ(o->Value(col) == cleared->Value(col), !set) << c.def.columns[i].name;
        }
    }
}

}  // namespace fwtest
