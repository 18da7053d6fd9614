// Serial-numbered units, InventorySerializedItems: keyed by their third
// column [Serial Number], so the units of one item are rows of their own;
// [id] is a plain number written with every save.
#include <gtest/gtest.h>

#include "core/stock/InventorySerializedItems.h"
#include "platform/runtime/Conversions.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InventorySerializedItems;

// Seeds three units that share item, shipment and status, so that a save or load going by any of
// those would touch the wrong rows.
class SerialUnits : public fwtest::FrameworkDb {
protected:
    void SetUp() override {
        // The base class has to run first, because Exec needs the database it prepares.
        FrameworkDb::SetUp();
        const std::string insert =
            "INSERT INTO [Inventory Serialized Items] ([Item Number], [Shipment ID], [Serial Number], status, id) "
            "VALUES ('HP-01', 'RCV-1', '";
        for (auto [serial, id] : {std::pair{"SN-001", 11}, std::pair{"SN-002", 12}, std::pair{"SN-003", 13}})
            Exec(insert + serial + "', 1, " + std::to_string(id) + ")");
    }
    // Reads the table directly, so a check does not depend on the class under test. The column
    // goes in brackets and the serial number in quotes.
    rt::Variant Stored(const std::string& column, const std::string& serial) {
        return Scalar("Select [" + column + "] From [Inventory Serialized Items] Where [Serial Number]='" + serial +
                      "'");
    }
};

TEST_F(SerialUnits, AUnitIsFoundByItsSerialNumberAndSavesOnlyItsRow) {
    InventorySerializedItems unit;
    // The key passed to Load is the serial number; the item number would fit all three rows.
    ASSERT_TRUE(unit.Load(rt::Variant("SN-002")));
    EXPECT_EQ(unit.ItemNumber(), "HP-01");
    EXPECT_EQ(unit.ID(), 12);
    unit.settanggal_jual(rt::DateTime::fromParts(2026, 12, 14));
    unit.setno_faktur_jual("INV-77");
    unit.setStatus(2);
    // Changing id from 12 to 42 must not lose the row, since the save finds it by serial number.
    unit.setID(42);
    ASSERT_TRUE(unit.Save());
    EXPECT_EQ(RowCount("Inventory Serialized Items"), 3);
    EXPECT_EQ(rt::CStr(Stored("no_faktur_jual", "SN-002")), "INV-77");
    EXPECT_EQ(rt::CLng(Stored("id", "SN-002")), 42);
    EXPECT_EQ(rt::CLng(Stored("status", "SN-002")), 2);
    EXPECT_EQ(unit.SerialNumber(), "SN-002");
    for (const char* other : {"SN-001", "SN-003"}) {
        // The seed never names this column, so Null shows that the sale written to SN-002 did not
        // spread.
        EXPECT_TRUE(Stored("no_faktur_jual", other).isNull()) << other;
        EXPECT_EQ(rt::CLng(Stored("status", other)), 1) << other;
    }

    auto units = InventorySerializedItems().LoadList("WHERE a.[Item Number]='HP-01'");
    ASSERT_TRUE(units);
    // One item, yet three entries: each key is a colon and the serial number, so none hides
    // another.
    ASSERT_EQ(units->Count(), 3);
    EXPECT_EQ(units->Item(":SN-003")->ID(), 13);
    EXPECT_EQ(units->Key(*units->Item(1)), ":SN-001");
    EXPECT_EQ(Boxes().Count(), 0u);
}

// The item already has rows, but the serial number is new, so Save must insert rather than
// overwrite. The id is the caller's 14, and SN-001 keeps its 11.
TEST_F(SerialUnits, ANewUnitOfTheSameItemAddsARow) {
    InventorySerializedItems unit;
    unit.setItemNumber("HP-01");
    unit.setSerialNumber("SN-004");
    unit.setID(14);
    ASSERT_TRUE(unit.Save());
    EXPECT_EQ(RowCount("Inventory Serialized Items"), 4);
    EXPECT_EQ(rt::CLng(Stored("id", "SN-004")), 14);
    EXPECT_EQ(rt::CLng(Stored("id", "SN-001")), 11);
}

}  // namespace
