#pragma once
// What the sale screen and its windows read of the database: the look-ups
// they show and the statements of the pick lists and browse windows they
// open. The screen holds no SQL of its own; it asks here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Variant.h"

namespace TillQueries {

// The numbers of the bills not yet paid.
std::vector<std::string> OpenBillNumbers();
// The lines of a stored bill, each as code, name, quantity, unit, price,
// discount and taxable, as texts (empty for a missing value).
std::vector<std::vector<std::string>> BillLineTexts(const std::string& number);

// A customer of the customer list; number is empty when there is none of
// that code. Errors are reported as modSQL::SQLINTO reports them.
struct Customer {
    std::string number;
    std::string company;
    // As its single-precision column gives it (above 1 a percent); Null
    // when the column is empty (or the customer not found).
    rt::Variant discountPercent;
};
Customer CustomerOf(const std::string& code);
double CreditBalance(const std::string& code);

// The number of item rows of a receipt or issue of goods.
int32_t DocumentRows(const std::string& shipment);

// The item pick list of the sale screen's grid: by code or by description,
// the items whose code or description begins with text and which are
// stock items; every item when text is empty.
std::string ItemPickSql(bool byCode, const std::string& text);
// The item list of the sale screen's list button, for the database type of
// the settings.
std::string ItemListSql(int databaseType);

// The lists the windows of the till open (pick lists and browse windows).
namespace Lists {
extern const char* const kTables;            // the tables to pick for a bill
extern const char* const kOpenBills;         // the open bills of the till with their tables
extern const char* const kCustomerAccounts;  // the customers with credit and what they owe
extern const char* const kCustomerPicks;     // the new bill's customers
extern const char* const kWaiterNames;       // the new bill's waiters
extern const char* const kItems;             // the item master
extern const char* const kCategoryCodes;     // an item's category
extern const char* const kYesNo;             // a yes/no column
extern const char* const kCategories;        // the item categories
extern const char* const kTableList;         // the tables with their state
extern const char* const kWaiters;           // the waiters
extern const char* const kCustomers;         // the customers with their credit
extern const char* const kUsers;             // the users with their job level
}  // namespace Lists

}  // namespace TillQueries
