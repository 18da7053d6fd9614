// The export-shipment record and the serialized items sold: their keys,
// statements and list keys where they differ from the bill header.
#include <gtest/gtest.h>

#include "core/invoices/InvoiceShipmentExport.h"
#include "core/invoices/Invoice_Serialized_Items.h"
#include "platform/com/Registry.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::Invoice_Serialized_Items;
using tol::InvoiceShipmentExport;

class ShipmentTest : public fwtest::FrameworkDb {};

// Two objects share one row here. s keeps the values it was given, so after outside changes it
// holds stale data, and its later Save shows which columns the statement writes.
TEST_F(ShipmentTest, SaveWritesAllTenColumnsOfItsRow) {
    InvoiceShipmentExport s;
    s.setInvoiceNumber("A1");
    s.setLCNo("LC-9");
    s.setPortOfLoading("Tanjung Priok");
    s.setCarrierby("EMKL");
    ASSERT_TRUE(s.Save());
    // This goes past s, whose own Flight stays empty text. The later check for "" depends on that
    // difference.
    Exec("Update [Invoice Shipment Export] Set [Flight]='GA-1' Where [Invoice Number]='A1'");

    InvoiceShipmentExport loaded;
    ASSERT_TRUE(loaded.Load("A1"));
    EXPECT_EQ(loaded.Carrierby(), "EMKL");
    EXPECT_EQ(loaded.Flight(), "GA-1");
    loaded.setNotes("fragile");
    ASSERT_TRUE(loaded.Save());
    // Every non-key column is written, not only the changed one.
    Exec("Update [Invoice Shipment Export] Set [Flight]='GA-2' Where [Invoice Number]='A1'");
    // s is no longer new, so this Save updates the row. It writes its own empty Flight over GA-2,
    // and its Notes replace the "fragile" that loaded stored.
    s.setNotes("x");
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(rt::CStr(Scalar("Select [Flight] From [Invoice Shipment Export]")), "");
    EXPECT_EQ(RowCount("Invoice Shipment Export"), 1);
    // No setter ever touched Issuing Bank, so an unset text must reach the table as empty text and
    // not as Null.
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Invoice Shipment Export] Where [Issuing Bank] Is Null")), 0);

    auto list = InvoiceShipmentExport().LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    // A key is a colon followed by the key value, A1 becoming ":A1", which keeps key lookup apart
    // from the 1-based positions used by Item(1).
    EXPECT_EQ(list->Key(*list->Item(1)), ":A1");
    EXPECT_EQ(list->Item(":A1")->Notes(), "x");
    // An unknown key answers with an empty pointer and does not throw.
    EXPECT_FALSE(list->Item(":A2"));
}

TEST_F(ShipmentTest, ListIsNotCreatableByClients) {
    EXPECT_ANY_THROW(com::CreateObject("TOL_BASE.InvoiceShipmentExportList"));
    EXPECT_TRUE(com::CreateObject("{7C28B1C1-517F-4C47-B03B-80D666D34E4C}"));
}

class SerialTest : public fwtest::FrameworkDb {
protected:
    // Builds an unsaved object. The ID comes from the caller, so each test must pass one that is
    // not in the table yet.
    static std::shared_ptr<Invoice_Serialized_Items> Serial(int32_t id, const std::string& sn) {
        auto s = std::make_shared<Invoice_Serialized_Items>();
        s->setID(id);
        s->setinvoice_number("B-1");
        s->setitem_number("HP-01");
        s->setserial_number(sn);
        s->setmonth_guaranted(12);
        s->setdate_activated(rt::DateTime::fromParts(2026, 12, 14));
        s->setdate_expired(rt::DateTime::fromParts(2027, 12, 14));
        s->setComments("garansi toko");
        return s;
    }
};

TEST_F(SerialTest, SaveWritesTheIdWhenItAddsTheRow) {
    auto s = Serial(5, "SN-5");
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(rt::CStr(Scalar("Select [serial_number] From [Invoice_Serialized_Items] Where [ID]=5")), "SN-5");
    EXPECT_EQ(rt::CStr(Scalar("Select [comments] From [Invoice_Serialized_Items] Where [ID]=5")), "garansi toko");

    // The ID of a stored row stays: Save finds the row by the remembered key.
    Invoice_Serialized_Items loaded;
    ASSERT_TRUE(loaded.Load(5));
    EXPECT_EQ(loaded.month_guaranted(), 12);
    EXPECT_EQ(loaded.date_expired(), rt::DateTime::fromParts(2027, 12, 14));
    // The 9 is dropped: the update goes to row 5, the key remembered by Load, and after Save the
    // object reads 5 again.
    loaded.setID(9);
    loaded.setserial_number("SN-5b");
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(loaded.ID(), 5);
    EXPECT_EQ(RowCount("Invoice_Serialized_Items"), 1);
    EXPECT_EQ(rt::CStr(Scalar("Select [serial_number] From [Invoice_Serialized_Items] Where [ID]=5")), "SN-5b");
}

// The IDs are chosen so that position and key disagree: position 1 holds ID 7, while ":1" is the
// third row added. A lookup that mixed the two would return the wrong serial number.
TEST_F(SerialTest, ListKeysAreTheIdsAndPositionsStaySeparate) {
    ASSERT_TRUE(Serial(7, "SN-7")->Save());
    ASSERT_TRUE(Serial(-3, "SN-m3")->Save());
    ASSERT_TRUE(Serial(1, "SN-1")->Save());
    // The clause names the table by the alias a, so the select statement of LoadList has to keep
    // that alias.
    auto list = Invoice_Serialized_Items().LoadList(" WHERE a.[ID]<>0");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1)->ID(), 7);
    EXPECT_EQ(list->Item(":1")->serial_number(), "SN-1");
    EXPECT_EQ(list->Item(":-3")->serial_number(), "SN-m3");
    EXPECT_EQ(list->Key(*list->Item(2)), ":-3");

    Invoice_Serialized_Items o;
    EXPECT_TRUE(o.Load(-3));
    // A failed Load returns false and turns the object back to new, even though the Load before it
    // had succeeded.
    EXPECT_FALSE(o.Load(12));
    EXPECT_TRUE(o.IsNew());
}

}  // namespace
