/*
 * Describes the columns of [Preferences] in a single macro list, from which the record class here
 * and its table definition in Preferences.cpp are both built, so the two cannot drift apart. The
 * list class is written out by hand, because its Add takes 19 chosen columns. Values given to Add
 * are placed by column position into a vector as wide as the table and passed on to AddValues. The
 * same definition also supplies the names and types for the starter row that Preferences.cpp
 * registers while the program's static objects are being built, before any caller asks for a
 * record.
 */
#pragma once
// Preferences: the company record, the one row of [Preferences]: the
// company's name, address and tax numbers, its inventory, numbering and
// ordering options, running document numbers, default ledger accounts,
// document messages and program options. The library only stores and
// returns the columns; the till reads [Inventory Sales] as the revenue
// account of its bill lines and writes the company's name and address lines
// with its own statements. A new database holds the company's row with
// every column at the value a new record has.
// "Printed Check Password" and "UnPost Password" hold whatever their caller
// gives them, unchanged: a caller stores only a salted hash of a password
// there (db/schema/PasswordHash.h), never the password itself.
// The nine variant columns keep whatever value they are given, of any type.
#include "core/framework/TableRecord.h"

namespace tol {

// Each entry gives the column's name in the database, the C++ name and the type. The database name
// goes into SQL inside square brackets, which lets it hold spaces and signs such as the # in
// "Invoice Message Copy #1", while the C++ name must be a plain identifier. The order matters:
// Preferences.cpp uses a column's constant as its index into the definition's columns, so Company
// Code is 0 and Default Cash Payment Account is 98. The type, not the name, decides the starter
// value: GL Post Date is a Single and gets a number, while CustBalUpdated is the one Date column.
#define PREFERENCES_COLUMNS(X)                                             \
    X("Company Code", CompanyCode, Text)                                   \
    X("Company Name", CompanyName, Text)                                   \
    X("Slogan", Slogan, Text)                                              \
    X("Invoice Contact", InvoiceContact, Text)                             \
    X("Purchase Order Contact", PurchaseOrderContact, Text)                \
    X("Street", Street, Text)                                              \
    X("Suite", Suite, Text)                                                \
    X("City State Zip Code", CityStateZipCode, Text)                       \
    X("Phone Number", PhoneNumber, Text)                                   \
    X("Fax Number", FaxNumber, Text)                                       \
    X("Email", Email, Text)                                                \
    X("Fed Tax ID", FedTaxID, Text)                                        \
    X("Perpetual Inventory", PerpetualInventory, Boolean)                  \
    X("Out of Stock Checking", OutofStockChecking, Boolean)                \
    X("Purchase Order Restocking", PurchaseOrderRestocking, Boolean)       \
    X("Item Categories", ItemCategories, Boolean)                          \
    X("Supplier Numbering", SupplierNumbering, Variant)                    \
    X("Default Invoice Type", DefaultInvoiceType, Variant)                 \
    X("Default Bank Account Number", DefaultBankAccountNumber, Text)       \
    X("Default Credit Card Account", DefaultCreditCardAccount, Text)       \
    X("Invoice Numbering", InvoiceNumbering, Double)                       \
    X("Use Sales Order Number", UseSalesOrderNumber, Boolean)              \
    X("Customer Credit Account Number", CustomerCreditAccountNumber, Long) \
    X("Supplier Credit Account Number", SupplierCreditAccountNumber, Long) \
    X("PO Numbering", PONumbering, Double)                                 \
    X("Invoice Message Copy #1", InvoiceMessageCopy1, Text)                \
    X("Invoice Message Copy #2", InvoiceMessageCopy2, Text)                \
    X("Invoice Message Copy #3", InvoiceMessageCopy3, Text)                \
    X("Invoice Message Copy #4", InvoiceMessageCopy4, Text)                \
    X("Invoice Message Copy #5", InvoiceMessageCopy5, Text)                \
    X("PO Message Copy #1", POMessageCopy1, Text)                          \
    X("PO Message Copy #2", POMessageCopy2, Text)                          \
    X("PO Message Copy #3", POMessageCopy3, Text)                          \
    X("PO Message Copy #4", POMessageCopy4, Text)                          \
    X("PO Message Copy #5", POMessageCopy5, Text)                          \
    X("BOL Message Copy #1", BOLMessageCopy1, Text)                        \
    X("BOL Message Copy #2", BOLMessageCopy2, Text)                        \
    X("BOL Message Copy #3", BOLMessageCopy3, Text)                        \
    X("BOL Message Copy #4", BOLMessageCopy4, Text)                        \
    X("Inventory Tracking", InventoryTracking, Variant)                    \
    X("Inventory Costing", InventoryCosting, Variant)                      \
    X("Customer Order", CustomerOrder, Variant)                            \
    X("Customer Numbering", CustomerNumbering, Variant)                    \
    X("General Ledger", GeneralLedger, Boolean)                            \
    X("Freight Taxable", FreightTaxable, Boolean)                          \
    X("Other Taxable", OtherTaxable, Boolean)                              \
    X("Accounts Receivable", AccountsReceivable, Long)                     \
    X("SO Freight", SOFreight, Long)                                       \
    X("SO Other", SOOther, Long)                                           \
    X("SO Tax", SOTax, Long)                                               \
    X("SO Tax 2", SOTax2, Long)                                            \
    X("SO Discounts Given", SODiscountsGiven, Long)                        \
    X("Accounts Payable", AccountsPayable, Long)                           \
    X("PO Freight", POFreight, Long)                                       \
    X("PO Other", POOther, Long)                                           \
    X("PO Tax", POTax, Long)                                               \
    X("PO Tax 2", POTax2, Long)                                            \
    X("PO Discounts Taken", PODiscountsTaken, Long)                        \
    X("Inventory", Inventory, Long)                                        \
    X("Inventory Sales", InventorySales, Long)                             \
    X("Inventory COGS", InventoryCOGS, Long)                               \
    X("Maximize on 640", Maximizeon640, Boolean)                           \
    X("Invoice Number", InvoiceNumber, Text)                               \
    X("PO Number", PONumber, Text)                                         \
    X("Quote Number", QuoteNumber, Text)                                   \
    X("Sales Order Number", SalesOrderNumber, Text)                        \
    X("GL Post Date", GLPostDate, Single)                                  \
    X("Security", Security, Boolean)                                       \
    X("Sales Selection", SalesSelection, Integer)                          \
    X("Printed Check Password", PrintedCheckPassword, Text)                \
    X("UnPost Password", UnPostPassword, Text)                             \
    X("Undeposited Checks", UndepositedChecks, Boolean)                    \
    X("Autostub", Autostub, Boolean)                                       \
    X("Startup Company Schedule", StartupCompanySchedule, Boolean)         \
    X("PO Show Items", POShowItems, Variant)                               \
    X("AcctProgLocation", AcctProgLocation, Text)                          \
    X("PayrollProgLocation", PayrollProgLocation, Text)                    \
    X("PayrollDataLocation", PayrollDataLocation, Text)                    \
    X("CustBalUpdated", CustBalUpdated, Date)                              \
    X("Display ShipTos", DisplayShipTos, Variant)                          \
    X("Version", Version, Text)                                            \
    X("InventorySearch", InventorySearch, Integer)                         \
    X("BarcodeInventoryStandard", BarcodeInventoryStandard, Boolean)       \
    X("BarcodeInventoryWarehouse", BarcodeInventoryWarehouse, Boolean)     \
    X("BarcodePO", BarcodePO, Boolean)                                     \
    X("BarcodeSales", BarcodeSales, Boolean)                               \
    X("InvPriDec", InvPriDec, Integer)                                     \
    X("InvQtyDec", InvQtyDec, Integer)                                     \
    X("PayrollSystem", PayrollSystem, Variant)                             \
    X("POItemDisplay", POItemDisplay, Integer)                             \
    X("SalesItemDisplay", SalesItemDisplay, Integer)                       \
    X("SalPriDec", SalPriDec, Integer)                                     \
    X("SalQtyDec", SalQtyDec, Integer)                                     \
    X("State Tax ID", StateTaxID, Text)                                    \
    X("GL Post Date 2", GLPostDate2, Long)                                 \
    X("Earning Account", EarningAccount, Long)                             \
    X("Year Earning Account", YearEarningAccount, Long)                    \
    X("Historical Balance Account", HistoricalBalanceAccount, Long)        \
    X("Default Cash Payment Account", DefaultCashPaymentAccount, Long)

// Names the list class ahead of the record, so that pointers and references to it can be used
// before its full definition, which follows the record and has the record as its template
// argument.
class PreferencesList;
// The definition is keyed by [Company Code], a name that has to match the entry in the column list
// letter for letter. PreferencesDepartures then adjusts that definition: it sets colNoAdd on every
// column and clears it again for the 19 that Add takes. A column added to the macro list is
// therefore marked as not taken by Add until it is also put in kAddColumns, but it joins the
// starter row at once, with the empty value of its type unless that type is filled with today's
// date.
class TOL_API Preferences : public TableRecord {
    // Expands the same column list as TOL_DEFINE_RECORD in Preferences.cpp. Code there relies on
    // what this supplies: the Col type, a constant such as col_CompanyCode for each column it
    // names, ColumnCount for the width of a full row, and Def for the table definition. Renaming
    // the second part of an entry renames its constant too, so kAddColumns has to follow.
    TOL_RECORD(Preferences, PREFERENCES_COLUMNS)
};

// The list's Add takes the company's name, address and contacts, the four
// inventory options, the two numbering options and the cash payment account;
// the other columns keep a new record's values and are set through their
// properties.
class TOL_API PreferencesList : public TableRecordList<Preferences> {
public:
    // The parameters, the array of given values and kAddColumns must keep one common order, since
    // value i goes to the column named by kAddColumns[i]. The first 18 land in slots 0 to 17; the
    // nineteenth, the cash payment account, has index 18 in the array but lands in slot 98. A
    // static_assert compares only the two lengths, so a new parameter without its column stops the
    // build, but two swapped entries do not. Twelve strings and then four flags stand side by
    // side, so the compiler does not notice a caller who swaps two of them either. The sKey
    // argument is handed to AddValues unchanged.
    std::shared_ptr<Preferences> Add(const std::string& m_CompanyCode, const std::string& m_CompanyName,
                                     const std::string& m_Slogan, const std::string& m_InvoiceContact,
                                     const std::string& m_PurchaseOrderContact, const std::string& m_Street,
                                     const std::string& m_Suite, const std::string& m_CityStateZipCode,
                                     const std::string& m_PhoneNumber, const std::string& m_FaxNumber,
                                     const std::string& m_Email, const std::string& m_FedTaxID,
                                     bool m_PerpetualInventory, bool m_OutofStockChecking,
                                     bool m_PurchaseOrderRestocking, bool m_ItemCategories,
                                     const rt::Variant& m_SupplierNumbering, const rt::Variant& m_DefaultInvoiceType,
                                     int32_t m_DefaultCashPaymentAccount, const std::string& sKey = "");
};

}  // namespace tol
