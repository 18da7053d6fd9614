// Field access by number and by name on the invoice classes and their lists.
// A column is read through the property named by its cleaned column name
// (all twenty characters ~!@#$%^&*()_+.<>\/? and blank removed, letter case
// ignored); it is set by its exact column name, or by its class's exact
// setter name.
#include <gtest/gtest.h>

#include "core/invoices/Invoice.h"
#include "core/invoices/InvoiceLineitems.h"
#include "core/invoices/InvoiceShipmentExport.h"
#include "core/invoices/Invoice_Serialized_Items.h"
#include "tests/core/FrameworkDb.h"
#include "tests/support/TempDatabase.h"

namespace {

using tol::TableRecord;

// An object of the class with every column set to a value of its own.
std::shared_ptr<TableRecord> FilledByName(const std::string& className) {
    // The pointer is used at once, so className has to be one the table definitions know.
    const tol::TableDef* d = tol::FindTableDef(className);
    auto o = d->create();
    for (size_t i = 0; i < d->columns.size(); ++i) {
        // n is the one-based field number that GetData and SetData take, while Let and Value count
        // columns from zero. Column 0 gets "t1" if it is a text, and a read that lands on a
        // neighbouring text or number column shows up as a different value.
        const int n = static_cast<int>(i) + 1;
        switch (d->columns[i].type) {
        case tol::ColType::Text: o->Let(n - 1, rt::Variant("t" + std::to_string(n))); break;
        case tol::ColType::Boolean: o->Let(n - 1, rt::Variant(true)); break;
        // The field number serves as the day of May 2025, so a date at field 8 becomes 8 May. A
        // date column beyond field 31 would have no such day.
        case tol::ColType::Date: o->Let(n - 1, rt::Variant(rt::DateTime::fromParts(2025, 5, n))); break;
        // The remaining types are all handed a 32-bit integer. The reading test compares with
        // Value, not with n, so it does not depend on the type the column keeps it in.
        default: o->Let(n - 1, rt::Variant(int32_t(n))); break;
        }
    }
    // Filling the columns must not leave the object looking edited, so the flag is reset before it
    // is handed out.
    o->SetIsDirty(false);
    return o;
}

// One column to read by number; field counts from one, as GetData does.
struct ReadCase {
    const char* className;
    int field;
    bool reached;  // false: the cleaned column name names no property, GetData is Empty
};

// Which columns GetData reaches, class by class.
const ReadCase kReads[] = {
    {"Invoice", 1, true},    // "Invoice Number" -> InvoiceNumber
    {"Invoice", 9, true},    // "Your Order #" -> YourOrder
    {"Invoice", 12, true},   // "Salesman"
    {"Invoice", 14, true},   // "Shipped via" -> ShippedVia, case ignored
    {"Invoice", 24, true},   // "Sales Tax2 Code"
    {"Invoice", 43, false},  // "Disc_Amount_1" -> DiscAmount1: the property keeps its underscores
    {"Invoice", 45, false},
    {"InvoiceLineitems", 2, true},    // "Line Number"
    {"InvoiceLineitems", 4, true},    // "Quantity"
    {"InvoiceLineitems", 30, true},   // "MU Harga"
    {"InvoiceLineitems", 31, true},   // "Forex Price", beyond the list's names
    {"InvoiceLineitems", 33, false},  // "Disc_2"
    {"InvoiceShipmentExport", 7, true},
    {"InvoiceShipmentExport", 9, true},  // "Carrier by" -> Carrierby
    {"Invoice_Serialized_Items", 1, true},
    {"Invoice_Serialized_Items", 2, false},  // "invoice_number" -> invoicenumber
    {"Invoice_Serialized_Items", 5, false},
    {"Invoice_Serialized_Items", 8, true},  // "comments" -> Comments, case ignored
};

// Each object is filled first, so an Empty result can only mean that the column was not reached,
// not that it had no value.
TEST(InvoicesFieldAccess, GetDataReachesTheColumnsWhoseCleanedNameIsTheProperty) {
    for (const ReadCase& c : kReads) {
        auto o = FilledByName(c.className);
        rt::Variant v = o->GetData(c.field);
        if (c.reached) {
            // The same column under its two numberings: field 12 is compared with Value(11).
            EXPECT_TRUE(v == o->Value(c.field - 1)) << c.className << " field " << c.field;
        } else {
            EXPECT_TRUE(v.isEmpty()) << c.className << " field " << c.field;
        }
    }
}

// Entity and list counts are kept apart because they can differ: a line has 36 fields, its list
// names only the first 30. lastListName is the name expected at position listFields.
struct CountCase {
    const char* className;
    int entityFields;
    int listFields;
    const char* lastListName;
};
const CountCase kCounts[] = {
    {"Invoice", 45, 45, "Disc_Amount_3"},
    {"InvoiceLineitems", 36, 30, "MU Harga"},
    {"InvoiceShipmentExport", 11, 11, "Notes"},
    {"Invoice_Serialized_Items", 8, 8, "comments"},
};

// Checks both ends of the numbering. One past the last field gives an empty name and an empty text
// as data, without raising, and a list also answers an empty name for field 0.
TEST(InvoicesFieldAccess, FieldCountsAndNames) {
    for (const CountCase& c : kCounts) {
        const tol::TableDef* d = tol::FindTableDef(c.className);
        auto o = d->create();
        auto list = d->createList();
        EXPECT_EQ(o->GetFieldCount(), c.entityFields) << c.className;
        EXPECT_EQ(o->GetFieldName(c.entityFields + 1), "") << c.className;
        EXPECT_TRUE(o->GetData(c.entityFields + 1) == rt::Variant("")) << c.className;
        EXPECT_EQ(list->GetFieldCount(), c.listFields) << c.className;
        EXPECT_EQ(list->GetFieldName(c.listFields), c.lastListName) << c.className;
        EXPECT_EQ(list->GetFieldName(c.listFields + 1), "") << c.className;
        EXPECT_EQ(list->GetFieldName(0), "") << c.className;
    }
    // Fields 31 to 36 are missing from the list's names, so their names are checked on the line
    // object itself.
    tol::InvoiceLineitems line;
    EXPECT_EQ(line.GetFieldName(31), "Forex Price");
    EXPECT_EQ(line.GetFieldName(36), "Disc_Amount_3");
    tol::InvoiceShipmentExportList shipments;
    EXPECT_EQ(shipments.GetFieldName(9), "Carrier by");
}

// One attempt to set a column by name on a fresh object.
struct SetByNameCase {
    const char* className;
    const char* name;
    const char* property;  // the property it sets; nullptr: it sets nothing
};
// Several rows differ only in letter case: "SourceofOrder" sets the property and "SourceOfOrder"
// does not. A column name written with its blank, such as "Invoice Number" or "Carrier by", sets
// nothing either, although GetDataByName accepts the blank.
const SetByNameCase kSetsByName[] = {
    {"Invoice", "SourceofOrder", "SourceOfOrder"},
    {"Invoice", "Shippedvia", "ShippedVia"},
    {"Invoice", "SourceOfOrder", nullptr},
    {"Invoice", "ShippedVia", nullptr},
    {"Invoice", "InvoiceNumber", "InvoiceNumber"},
    {"Invoice", "invoicenumber", nullptr},
    {"Invoice", "Invoice Number", nullptr},
    {"InvoiceLineitems", "ForexPrice", "ForexPrice"},
    {"InvoiceLineitems", "LineNumber", "LineNumber"},
    {"InvoiceLineitems", "forexPrice", nullptr},
    {"InvoiceShipmentExport", "Carrierby", "Carrierby"},
    {"InvoiceShipmentExport", "CarrierBy", nullptr},
    {"InvoiceShipmentExport", "Carrier by", nullptr},
    {"Invoice_Serialized_Items", "comments", "Comments"},
    {"Invoice_Serialized_Items", "Comments", nullptr},
    {"Invoice_Serialized_Items", "month_guaranted", "month_guaranted"},
};

// A name that matches must store the value and raise OnDirty; one that does not must leave no
// trace and raise no error.
TEST(InvoicesFieldAccess, SetDataByNameMatchesTheSetterNamesExactly) {
    for (const SetByNameCase& c : kSetsByName) {
        const tol::TableDef* d = tol::FindTableDef(c.className);
        auto o = d->create();
        std::vector<bool> dirty;
        o->OnDirty.connect([&](bool v) { dirty.push_back(v); });
        o->SetDataByName(c.name, rt::Variant("7"));
        if (c.property) {
            // The index is asserted before use because it goes straight into Value and the columns
            // vector below.
            const int i = d->indexOfProperty(c.property, false);
            ASSERT_GE(i, 0) << c.property;
            EXPECT_EQ(rt::CStr(o->Value(i)), "7") << c.className << " " << c.name;
            // The text "7" is given to every column, yet the column keeps its declared type, so
            // the value is converted on the way in.
            EXPECT_EQ(o->Value(i).type(), tol::VarTypeOf(d->columns[static_cast<size_t>(i)].type));
            // Comparing the whole vector proves that OnDirty came exactly once, with true.
            EXPECT_EQ(dirty, std::vector<bool>{true}) << c.className << " " << c.name;
        } else {
            // Both the event and the flag are checked, so a miss that only touched the dirty state
            // would still fail.
            EXPECT_TRUE(dirty.empty()) << c.className << " " << c.name;
            EXPECT_FALSE(o->IsDirty());
        }
    }
}

// Setting by number does not go through the cleaned names, so it also reaches columns that GetData
// cannot read back.
TEST(InvoicesFieldAccess, SetDataByNumberReachesEveryColumn) {
    tol::Invoice inv;
    inv.SetData(1, rt::Variant("A-17"));
    EXPECT_EQ(inv.InvoiceNumber(), "A-17");
    EXPECT_TRUE(inv.IsDirty());
    const rt::DateTime day = rt::DateTime::fromParts(2026, 3, 4);
    inv.SetData(8, rt::Variant(day));
    EXPECT_EQ(inv.InvoiceDate(), day);
    // An Invoice has fields 1 to 45. Numbers 46 and 0 are ignored without an error, and field 1
    // keeps its value.
    inv.SetData(46, rt::Variant("x"));
    inv.SetData(0, rt::Variant("x"));
    EXPECT_EQ(inv.InvoiceNumber(), "A-17");

    tol::InvoiceLineitems line;
    // Field 33 is the "Disc_2" that GetData leaves Empty. 2.5 has an exact float form, so the
    // plain comparison holds.
    line.SetData(33, rt::Variant(2.5));
    EXPECT_EQ(line.Disc_2(), 2.5f);
    tol::InvoiceShipmentExport ship;
    ship.SetData(9, rt::Variant("EMKL"));
    EXPECT_EQ(ship.Carrierby(), "EMKL");
    tol::Invoice_Serialized_Items serial;
    serial.SetData(8, rt::Variant("garansi"));
    EXPECT_EQ(serial.Comments(), "garansi");
}

// The conversion must succeed before the column changes: after the failed text AccountID is still
// 42, neither 0 nor half set.
TEST(InvoicesFieldAccess, AValueThatDoesNotConvertRaisesAndChangesNothing) {
    tol::Invoice inv;
    inv.SetDataByName("AccountID", rt::Variant("42"));
    EXPECT_EQ(inv.AccountID(), 42);
    EXPECT_ANY_THROW(inv.SetDataByName("AccountID", rt::Variant("empat puluh")));
    EXPECT_EQ(inv.AccountID(), 42);
    // Field 21 is Comments. A text column does not take Null as an empty text; it raises.
    EXPECT_ANY_THROW(inv.SetData(21, rt::Variant::Null()));
    EXPECT_EQ(inv.Comments(), "");
}

// Reading by name is looser than setting: blanks and letter case do not matter, and properties
// that are no columns, such as IsNew, answer too. An unknown name gives Empty instead of raising.
TEST(InvoicesFieldAccess, GetDataByNameFindsAnyPropertyInAnyCase) {
    tol::Invoice inv;
    inv.setInvoiceNumber("B-1");
    EXPECT_TRUE(inv.GetDataByName("InvoiceNumber") == rt::Variant("B-1"));
    EXPECT_TRUE(inv.GetDataByName("invoicenumber") == rt::Variant("B-1"));
    EXPECT_TRUE(inv.GetDataByName("Invoice Number") == rt::Variant("B-1"));
    // True because the setter above has already marked the new bill as edited.
    EXPECT_TRUE(inv.GetDataByName("IsDirty") == rt::Variant(true));
    EXPECT_TRUE(inv.GetDataByName("IsNew") == rt::Variant(true));
    EXPECT_TRUE(inv.GetDataByName("Disc_Amount_1").isEmpty());
    EXPECT_TRUE(inv.GetDataByName("NoSuchProperty").isEmpty());
}

class InvoicesListFieldAccess : public fwtest::FrameworkDb {};

// The list takes the field first and the record second, both counted from one, and works on the
// member object itself, so a write through the list is seen through inv.
TEST_F(InvoicesListFieldAccess, ListReachesItsMembersByRecordNumber) {
    tol::InvoiceList list;
    EXPECT_EQ(list.GetRecordCount(), 0);
    auto inv = std::make_shared<tol::Invoice>();
    inv->setSalesman("W07");
    ASSERT_TRUE(list.AddExisting(inv));
    EXPECT_TRUE(list.GetData(12, 1) == rt::Variant("W07"));
    EXPECT_TRUE(list.GetData(43, 1).isEmpty());
    // A record outside the list gives Null, which differs from the Empty of an existing record
    // whose column cannot be reached.
    EXPECT_TRUE(list.GetData(1, 0).isNull());
    EXPECT_TRUE(list.GetData(1, 2).isNull());
    list.SetData(12, 1, rt::Variant("W08"));
    EXPECT_EQ(inv->Salesman(), "W08");
    // With one member, only record 2 would be the next free place. Record 3 would leave a gap, so
    // the call does nothing.
    list.SetData(1, 3, rt::Variant("B-3"));
    EXPECT_EQ(list.GetRecordCount(), 1);
}

// Writing to the record just after the last one appends a new member.
TEST_F(InvoicesListFieldAccess, RowAppendedByNumberIsSavedWithTheList) {
    tol::InvoiceList list;
    int inserted = 0;
    list.OnRecordInsert.connect([&](const std::shared_ptr<tol::Invoice>&) { ++inserted; });
    list.SetData(1, 1, rt::Variant("A-17"));
    ASSERT_EQ(list.GetRecordCount(), 1);
    // Appending by number does not raise OnRecordInsert, so a listener cannot count on hearing of
    // such rows.
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(list.Item(1)->InvoiceNumber(), "A-17");
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(rt::CStr(Scalar("Select [Invoice Number] From [Invoice]")), "A-17");

    // A new member marked deleted leaves the list without touching the table.
    list.SetData(1, 2, rt::Variant("A-18"));
    // Delete only marks the member: it still answers at position 2 until Save removes it.
    list.Delete(2);
    EXPECT_TRUE(list.IsDeleted(2));
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(list.GetRecordCount(), 1);
    EXPECT_EQ(RowCount("Invoice"), 1);
}

// Save goes through the members in order and gives up at the first one refused, without undoing
// those already written.
TEST_F(InvoicesListFieldAccess, ListSaveStopsAtTheFirstFailure) {
    tol::InvoiceLineitemsList list;
    // Each pass writes one record past the end, so records 1 to 3 carry the numbers B-0, B-1 and
    // B-2.
    for (int i = 0; i < 3; ++i) list.SetData(1, i + 1, rt::Variant("B-" + std::to_string(i)));
    // The table refuses the second line.
    if (testsupport::OnPostgres())
        testsupport::PostgresExec(serverName,
                                  "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                  "$$BEGIN RAISE EXCEPTION 'refused'; END$$; CREATE TRIGGER refuse BEFORE INSERT ON "
                                  "\"invoice lineitems\" FOR EACH ROW WHEN (NEW.\"invoice number\"='B-1') "
                                  "EXECUTE FUNCTION refuse()");
    else
        Exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON [Invoice Lineitems] WHEN NEW.[Invoice Number]='B-1' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(list.Save());
    // B-0 stays in the table and is no longer dirty. B-1 was refused and B-2 was not written, so
    // both stay dirty and can be saved later.
    EXPECT_EQ(RowCount("Invoice Lineitems"), 1);
    EXPECT_FALSE(list.Item(1)->IsDirty());
    EXPECT_TRUE(list.Item(2)->IsDirty());
    EXPECT_TRUE(list.Item(3)->IsDirty());
    // A single box shows that the failure is reported once. Its text ends with the line class and
    // its Save, not those of the list.
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail("InvoiceLineitems", "Save")), std::string::npos);
}

}  // namespace
