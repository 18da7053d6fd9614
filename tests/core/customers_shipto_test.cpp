// CustomerShipTo: keyed by the location code alone, which two customers may
// each use for an address of their own.
#include "core/customers/CustomerShipTo.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::CustomerShipTo;

class ShipTo : public fwtest::FrameworkDb {
protected:
    static bool Address(const std::string& customer, const std::string& location, const std::string& town) {
        CustomerShipTo a;
        a.setCustomerCode(customer);
        a.setLocationCode(location);
        a.setKota(town);
        return a.Save();
    }
    std::string TownOf(const std::string& customer, const std::string& location) {
        return rt::CStr(Scalar("SELECT [Kota] FROM [Customer ShipTo] WHERE [Customer Code]='" + customer +
                               "' AND [Location Code]='" + location + "'"));
    }
};

TEST_F(ShipTo, EachCustomersAddressUnderASharedCodeIsItsOwnRow) {
    ASSERT_TRUE(Address("C001", "GUDANG", "Bandung"));
    ASSERT_TRUE(Address("C002", "GUDANG", "Surabaya"));  // a new object adds its own row
    ASSERT_TRUE(Address("C002", "KANTOR", "Jakarta"));
    EXPECT_EQ(RowCount("Customer ShipTo"), 3);

    // One customer's addresses list each of its codes once.
    auto mine = CustomerShipTo().LoadList("WHERE a.[Customer Code]='C002' ORDER BY a.[Location Code]");
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->Count(), 2);
    auto gudang = mine->Item(":GUDANG");
    ASSERT_TRUE(gudang);
    EXPECT_EQ(gudang->Kota(), "Surabaya");

    // Changing it writes the second customer's row; the first customer's stays.
    gudang->setKota("Sidoarjo");
    ASSERT_TRUE(gudang->Save());
    EXPECT_EQ(TownOf("C002", "GUDANG"), "Sidoarjo");
    EXPECT_EQ(TownOf("C001", "GUDANG"), "Bandung");

    // A new customer code moves that address; the row keeps its location code.
    gudang->setCustomerCode("C003");
    ASSERT_TRUE(gudang->Save());
    EXPECT_EQ(TownOf("C003", "GUDANG"), "Sidoarjo");
    EXPECT_EQ(TownOf("C001", "GUDANG"), "Bandung");

    gudang->Delete();
    ASSERT_TRUE(gudang->Save());
    EXPECT_EQ(RowCount("Customer ShipTo"), 2);
    EXPECT_EQ(TownOf("C001", "GUDANG"), "Bandung");
}

}  // namespace
