#pragma once
// Customers: one customer of the business, a row of [Customers]: name and
// address, tax flags, credit limit and credit figures, discount, terms,
// delivery route and finance charges. The till loads a customer to check a
// bill put on account against the credit left, then lowers [Credit Balance]
// and raises [Current Balance] by the bill and saves; the class itself
// computes and checks nothing.
#include "core/framework/TableRecord.h"

namespace tol {

#define CUSTOMERS_COLUMNS(X)                                     \
    X("Customer Number", CustomerNumber, Text, 50)               \
    X("Active", Active, Boolean)                                 \
    X("Customer Record Type", CustomerRecordType, Text)          \
    X("Type of Customer", TypeofCustomer, Text)                  \
    X("Region", Region, Text)                                    \
    X("Salutation", Salutation, Text)                            \
    X("First Name", FirstName, Text)                             \
    X("Middle Initial", MiddleInitial, Text)                     \
    X("Last Name", LastName, Text)                               \
    X("Company", Company, Text)                                  \
    X("Street", Street, Text)                                    \
    X("Suite", Suite, Text)                                      \
    X("City", City, Text)                                        \
    X("State", State, Text)                                      \
    X("Zip/Postal Code", ZipPostalCode, Text)                    \
    X("Country", Country, Text)                                  \
    X("Phone", Phone, Text)                                      \
    X("Fax", Fax, Text)                                          \
    X("Other Phone", OtherPhone, Text)                           \
    X("Email", Email, Text)                                      \
    X("Tax Exempt", TaxExempt, Boolean)                          \
    X("Sales Tax Code", SalesTaxCode, Text)                      \
    X("Sales Tax2 Code", SalesTax2Code, Text)                    \
    X("Credit Limit", CreditLimit, Currency)                     \
    X("Discount Percent", DiscountPercent, Single)               \
    X("Markup Percent", MarkupPercent, Single)                   \
    X("Credit Balance", CreditBalance, Currency)                 \
    X("Pricing Type", PricingType, Text)                         \
    X("Code", Code, Text)                                        \
    X("Comments", Comments, Text)                                \
    X("Payment Terms", PaymentTerms, Text)                       \
    X("CreditHold", CreditHold, Boolean)                         \
    X("Salesman", Salesman, Text)                                \
    X("Shipped Via", ShippedVia, Text)                           \
    X("Route Delivery Code", RouteDeliveryCode, Text)            \
    X("Route Delivery Sequence", RouteDeliverySequence, Integer) \
    X("Route Delivery Day", RouteDeliveryDay, Text)              \
    X("Finance Charges", FinanceCharges, Boolean)                \
    X("Last Finance Charge Date", LastFinanceChargeDate, Date)   \
    X("Finance Charge Acct", FinanceChargeAcct, Long)            \
    X("Finance Charge Pct", FinanceChargePct, Double)            \
    X("Bill To Customer Number", BillToCustomerNumber, Text, 50) \
    X("Current Balance", CurrentBalance, Currency)               \
    X("NPWP", NPWP, Text, 50)

class CustomersList;
class TOL_API Customers : public TableRecord {
    TOL_RECORD(Customers, CUSTOMERS_COLUMNS)
};
TOL_LIST(Customers, CUSTOMERS_COLUMNS)

}  // namespace tol
