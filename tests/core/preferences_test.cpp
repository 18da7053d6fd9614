// The company record: its one row in a new database, the 99 columns as the
// record and the till name them, and the list's Add of nineteen columns.
#include <map>

#include "core/preferences/Preferences.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::ColType;
using tol::Preferences;

using PreferencesDb = fwtest::FrameworkDb;

// Loads the company record from a new database in two ways, as a list and as one object, then
// compares it with an object that was never loaded. Direct queries follow, so a value that the
// class converts on loading cannot hide a Null in the table.
TEST_F(PreferencesDb, ANewDatabaseHoldsTheCompanysOneRowAtANewRecordsValues) {
    auto all = Preferences().LoadList("");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), 1);

    Preferences company, fresh;
    ASSERT_TRUE(company.Load(rt::Variant("")));
    // Value and the columns of Def share a zero-based index, unlike the field numbers used by
    // GetFieldName, which start at 1.
    for (int i = 0; i < Preferences::ColumnCount; ++i) {
        const tol::ColumnDef& c = Preferences::Def().columns[static_cast<size_t>(i)];
        EXPECT_TRUE(company.Value(i) == fresh.Value(i)) << c.name;
        // A variant column gives its 0 as the database holds it.
        if (c.type != ColType::Variant) {
            // Equality alone would accept a number that came back in another numeric type, so the
            // type is compared separately for columns with a fixed type.
            EXPECT_EQ(company.Value(i).type(), fresh.Value(i).type()) << c.name;
        }
    }
    // What the till reads with its own statements: numbers and flags, no Null.
    for (const char* column : {"Inventory Sales", "General Ledger", "Security", "Invoice Numbering",
                               "Customer Credit Account Number", "Default Cash Payment Account"})
        EXPECT_EQ(rt::CDbl(Scalar(std::string("select top 1 [") + column + "] from preferences ")), 0.0) << column;
    // The query counts rows where the column is Null. A count of 0 would also come from an empty
    // table, so this check relies on the single row established at the start of the test.
    for (const char* column : {"Company Name", "Street", "Suite", "City State Zip Code", "UnPost Password",
                               "Invoice Number", "Supplier Numbering"})
        EXPECT_EQ(rt::CLng(Scalar(std::string("select count(*) from preferences where [") + column + "] is null")), 0)
            << column;
    // Only the customer-balance stamp is left Null: it reads as today.
    EXPECT_TRUE(Scalar("select CustBalUpdated from preferences").isNull());
}

// Checks the column catalogue without a database: first the total, then the count by type, then
// sample positions, and last the rules for reaching a column by name.
TEST(PreferencesColumns, FollowTheCompanyRecordsCatalogue) {
    const tol::TableDef& d = Preferences::Def();
    // This must be an ASSERT: the samples below index the vector up to position 98 and would run
    // past its end if it were shorter.
    ASSERT_EQ(d.columns.size(), 99u);
    std::map<ColType, int> types;
    for (const tol::ColumnDef& c : d.columns) ++types[c.type];
    // The counts add up to the total: 39 + 22 + 17 + 9 + 8 + 2 + 1 + 1 = 99. A column moved from
    // one type to another changes two entries, and a type not listed here adds a key, so either
    // makes the maps differ.
    EXPECT_EQ(types, (std::map<ColType, int>{{ColType::Text, 39},
                                             {ColType::Long, 22},
                                             {ColType::Boolean, 17},
                                             {ColType::Variant, 9},
                                             {ColType::Integer, 8},
                                             {ColType::Double, 2},
                                             {ColType::Single, 1},
                                             {ColType::Date, 1}}));
    struct Spot {
        long field;
        const char* name;
        ColType type;
    };
    for (const Spot& s :
         {Spot{1, "Company Code", ColType::Text}, Spot{8, "City State Zip Code", ColType::Text},
          Spot{17, "Supplier Numbering", ColType::Variant}, Spot{21, "Invoice Numbering", ColType::Double},
          Spot{39, "BOL Message Copy #4", ColType::Text}, Spot{60, "Inventory Sales", ColType::Long},
          Spot{67, "GL Post Date", ColType::Single}, Spot{79, "CustBalUpdated", ColType::Date},
          Spot{80, "Display ShipTos", ColType::Variant}, Spot{95, "GL Post Date 2", ColType::Long},
          Spot{99, "Default Cash Payment Account", ColType::Long}}) {
        Preferences p;
        EXPECT_EQ(p.GetFieldName(s.field), s.name);
        // Field numbers start at 1 and the vector at 0, so field 99 is read from index 98.
        EXPECT_EQ(d.columns[static_cast<size_t>(s.field - 1)].type, s.type) << s.name;
    }
    Preferences p;
    // One past the last field gives an empty name instead of an error.
    EXPECT_EQ(p.GetFieldName(100), "");
    // Setting by name takes the property's exact spelling.
    p.SetDataByName("MaximizeOn640", rt::Variant(true));
    p.SetDataByName("City State Zip Code", rt::Variant("x"));
    // Neither name above matched: one differs in the case of a single letter, the other is the
    // column's name with its spaces. An unmatched name is ignored without an error and leaves the
    // record unchanged.
    EXPECT_FALSE(p.IsDirty());
    p.SetDataByName("Maximizeon640", rt::Variant(true));
    EXPECT_TRUE(p.Maximizeon640());
    // Each column's cleaned name reads its property.
    p.setInvoiceMessageCopy1("Terima kasih");
    // Dropping the spaces and the # from the column name gives InvoiceMessageCopy1, the property
    // set just before.
    EXPECT_TRUE(p.GetDataByName("Invoice Message Copy #1") == rt::Variant("Terima kasih"));
}

TEST_F(PreferencesDb, ListAddSetsItsNineteenColumnsAndLeavesTheRestNew) {
    // The list is filled in memory with no Load or Save, so what is checked below comes from Add
    // and from a new record's defaults.
    tol::PreferencesList list;
    auto p = list.Add("PT1", "Kopi Kita", "Enak", "Ani", "Budi", "Jl. Merdeka 1", "Lt. 2", "Jakarta 10110", "021-555",
                      "021-556", "info@kopi.id", "01.234", true, false, true, true, rt::Variant("Auto"),
                      rt::Variant::Null(), 4101);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(p->IsDirty());
    EXPECT_EQ(p->CompanyName(), "Kopi Kita");
    EXPECT_EQ(p->CityStateZipCode(), "Jakarta 10110");
    EXPECT_EQ(p->FedTaxID(), "01.234");
    EXPECT_TRUE(p->PerpetualInventory());
    // The one false flag stands between true ones in the call, so a swap with a neighbouring
    // argument would show here.
    EXPECT_FALSE(p->OutofStockChecking());
    EXPECT_TRUE(p->ItemCategories());
    EXPECT_TRUE(p->SupplierNumbering() == rt::Variant("Auto"));
    // Null passed to a Variant column has to stay Null and not turn into 0 or Empty.
    EXPECT_TRUE(p->DefaultInvoiceType().isNull());
    EXPECT_EQ(p->DefaultCashPaymentAccount(), 4101);
    // The other eighty columns hold a new record's values.
    Preferences fresh;
    // The first eighteen arguments fill columns 0 to 17 and the nineteenth fills the last column,
    // 98. The loop therefore covers 18 to 97, which is eighty columns, and its upper bound is
    // exclusive.
    for (int i = Preferences::col_DefaultBankAccountNumber; i < Preferences::col_DefaultCashPaymentAccount; ++i) {
        EXPECT_TRUE(p->Value(i) == fresh.Value(i)) << Preferences::Def().columns[static_cast<size_t>(i)].name;
        EXPECT_EQ(p->Value(i).type(), fresh.Value(i).type()) << Preferences::Def().columns[static_cast<size_t>(i)].name;
    }
    auto keyed = list.Add("PT2", "", "", "", "", "", "", "", "", "", "", "", false, false, false, false,
                          rt::Variant(int16_t(0)), rt::Variant(int16_t(0)), 0, ":PT2");
    // The optional last argument of Add is the list key. Looking it up in lower case must return
    // the very same object, so keys match without regard to case.
    EXPECT_EQ(list.Item(":pt2"), keyed);
}

}  // namespace
