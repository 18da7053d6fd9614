#include "core/preferences/Preferences.h"

#include <iterator>

#include "core/framework/SqlQuote.h"
#include "db/schema/Schema.h"
#include "platform/runtime/Strings.h"

namespace tol {

namespace {

// The columns the list's Add takes, in the order of its parameters.
constexpr Preferences::Col kAddColumns[] = {
    Preferences::col_CompanyCode,
    Preferences::col_CompanyName,
    Preferences::col_Slogan,
    Preferences::col_InvoiceContact,
    Preferences::col_PurchaseOrderContact,
    Preferences::col_Street,
    Preferences::col_Suite,
    Preferences::col_CityStateZipCode,
    Preferences::col_PhoneNumber,
    Preferences::col_FaxNumber,
    Preferences::col_Email,
    Preferences::col_FedTaxID,
    Preferences::col_PerpetualInventory,
    Preferences::col_OutofStockChecking,
    Preferences::col_PurchaseOrderRestocking,
    Preferences::col_ItemCategories,
    Preferences::col_SupplierNumbering,
    Preferences::col_DefaultInvoiceType,
    Preferences::col_DefaultCashPaymentAccount,
};

void PreferencesDepartures(TableDef& d) {
    for (ColumnDef& c : d.columns) c.flags |= colNoAdd;
    for (Preferences::Col c : kAddColumns) d.columns[static_cast<size_t>(c)].flags &= ~colNoAdd;
}

}  // namespace

TOL_DEFINE_RECORD(Preferences, PREFERENCES_COLUMNS, .table = "Preferences", .key = "Company Code",
                  .departures = PreferencesDepartures)

std::shared_ptr<Preferences> PreferencesList::Add(
    const std::string& m_CompanyCode, const std::string& m_CompanyName, const std::string& m_Slogan,
    const std::string& m_InvoiceContact, const std::string& m_PurchaseOrderContact, const std::string& m_Street,
    const std::string& m_Suite, const std::string& m_CityStateZipCode, const std::string& m_PhoneNumber,
    const std::string& m_FaxNumber, const std::string& m_Email, const std::string& m_FedTaxID,
    bool m_PerpetualInventory, bool m_OutofStockChecking, bool m_PurchaseOrderRestocking, bool m_ItemCategories,
    const rt::Variant& m_SupplierNumbering, const rt::Variant& m_DefaultInvoiceType,
    int32_t m_DefaultCashPaymentAccount, const std::string& sKey) {
    const rt::Variant given[] = {
        rt::Variant(m_CompanyCode),
        rt::Variant(m_CompanyName),
        rt::Variant(m_Slogan),
        rt::Variant(m_InvoiceContact),
        rt::Variant(m_PurchaseOrderContact),
        rt::Variant(m_Street),
        rt::Variant(m_Suite),
        rt::Variant(m_CityStateZipCode),
        rt::Variant(m_PhoneNumber),
        rt::Variant(m_FaxNumber),
        rt::Variant(m_Email),
        rt::Variant(m_FedTaxID),
        rt::Variant(m_PerpetualInventory),
        rt::Variant(m_OutofStockChecking),
        rt::Variant(m_PurchaseOrderRestocking),
        rt::Variant(m_ItemCategories),
        m_SupplierNumbering,
        m_DefaultInvoiceType,
        rt::Variant(m_DefaultCashPaymentAccount),
    };
    static_assert(std::size(given) == std::size(kAddColumns));
    // The columns Add does not take are left out of the new object's writes.
    std::vector<rt::Variant> values(Preferences::ColumnCount);
    for (size_t i = 0; i < std::size(kAddColumns); ++i) values[static_cast<size_t>(kAddColumns[i])] = given[i];
    return AddValues(values, sKey);
}

namespace {

// A new database holds the company's row: every column at the value a new
// record has (a text empty, a number 0, a flag False, a variant the integer
// 0), so the till finds the sales account and the options it reads. A column
// that a new record dates today is left Null, which reads back as today.
struct CompanyRow {
    CompanyRow() {
        const TableDef& d = Preferences::Def();
        std::vector<std::string> names, values;
        for (const ColumnDef& c : d.columns) {
            if (FactsOf(c.type).onClear == ColTypeFacts::Fill::Today) continue;
            names.push_back("[" + c.name + "]");
            values.push_back(SqlLiteral(EmptyValueOf(c.type), c.type));
        }
        db::Schema::Registered().AddStarterRows({"company preferences",
                                                 {"INSERT INTO [" + d.table + "] (" + rt::Join(names, ", ") +
                                                  ") VALUES (" + rt::Join(values, ", ") + ")"}});
    }
};
const CompanyRow kCompanyRow;

}  // namespace

}  // namespace tol
