#include "pos/till/store/TillQueries.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/modGlobal.h"

namespace TillQueries {
namespace {

// The upper bound of every text that begins with prefix, for a prefix match
// by range that takes the typed text literally (no character of it is a
// wildcard) and compares as the column does, without regard to case.
std::string PickPrefixEnd(const std::string& prefix) { return prefix + "\xF4\x8F\xBF\xBF"; }

// The items the lists offer for sale: all but the "NON STOCK" ones; an item
// without a class (as an earlier spreadsheet import stored them) is sold too.
const char* const kSoldItems = "ucase(iif(isnull(Class),'',Class))<>'NON STOCK'";

}  // namespace

std::vector<std::string> OpenBillNumbers() {
    std::vector<std::string> numbers;
    auto rs = gAdoConnection->Execute("select [Invoice Number] from Invoice where paid=false");
    for (; !rs->EOF_(); rs->MoveNext()) numbers.push_back(rt::CStr(rs->Fields(0L).Value()));
    return numbers;
}

std::vector<std::vector<std::string>> BillLineTexts(const std::string& number) {
    std::vector<std::vector<std::string>> rows;
    auto rs = gAdoConnection->Execute(
        "select [item number] as Kode, [Description] as Nama, Quantity as Qty, Unit, Price, Discount, Taxable "
        "from [Invoice Lineitems] where [Invoice Number]=" +
        tol::SqlQuote(number));
    for (; !rs->EOF_(); rs->MoveNext()) {
        std::vector<std::string> row;
        for (long c = 0; c < 7; ++c) {
            const rt::Variant v = rs->Fields(c).Value();
            row.push_back(v.isNull() ? std::string() : rt::CStr(v));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Customer CustomerOf(const std::string& code) {
    Customer c;
    std::string discount;  // the same column as text: "" when it is empty
    modSQL::SQLINTO("select [Customer Number],Company,[Discount Percent] from Customers where [Customer Number]=" +
                        tol::SqlQuote(code),
                    {{0, c.number}, {1, c.company}, {2, c.discountPercent}, {2, discount}});
    // SQLINTO gives an empty column as 0; a customer stored without a
    // discount has none, which is not a discount of 0.
    if (rt::Trim(discount).empty()) c.discountPercent = rt::Variant::Null();
    return c;
}

double CreditBalance(const std::string& code) {
    double balance = 0;
    modSQL::SQLINTO("select [credit balance] from customers where [Customer Number]=" + tol::SqlQuote(code),
                    {{0, balance}});
    return balance;
}

int32_t DocumentRows(const std::string& shipment) {
    int32_t count = 0;
    modSQL::SQLINTO("select count(1) from [inventory products]  where [shipment id]=" + tol::SqlQuote(shipment),
                    {{0, count}});
    return count;
}

std::string ItemPickSql(bool byCode, const std::string& text) {
    std::string sql = byCode ? "select [Item Number],[Description],[Unit of measure] from Inventory"
                             : "select [Description],[Item Number],[Unit of measure] from inventory";
    if (text.empty()) return sql;  // every item, "NON STOCK" ones too
    const char* column = byCode ? "[Item Number]" : "[Description]";
    // The prefix first: the class test then runs only for the items that
    // begin with it, not for every item of the table.
    return sql + " where " + column + ">=" + tol::SqlQuote(text) + " and " + column + "<" +
           tol::SqlQuote(PickPrefixEnd(text)) + " and " + kSoldItems;
}

std::string ItemListSql(int databaseType) {
    switch (databaseType) {
    case 0:
        return std::string("SELECT [Item Number],[Description],[Unit Of Measure] from Inventory Where ") + kSoldItems +
               " order by [Item Number]";
    default:
        return std::string("Select [Item Number],[Description],[Unit Of Measure] from inventory where ") + kSoldItems;
    }
}

namespace Lists {
const char* const kTables = "select [Room Code] as Meja,[Status],[Nota],[Room Name] as Nama From [FB Room]";
const char* const kCustomerPicks =
    "select [Customer Number] as [Kode],[Company] as Nama,[Discount Percent] as Disc,"
    "[Credit Balance] as CrSaldo  from Customers";
const char* const kOpenBills =
    "select a.[Invoice Number] as Nota, b.[Room Number] as Meja, c.[Room Name] as Nama "
    " from ([Invoice] AS a LEFT JOIN [FB Room Reservation] b "
    " ON a.[Invoice Number]=b.[Invoice Number]) LEFT JOIN [fb room] c ON b.[Room Number]=c.[Room Code]"
    " WHERE a.[Source of Order]='POS' AND a.Paid=0 AND a.[Invoice Type]='I'";
const char* const kCustomerAccounts =
    "select [Customer Number] as [Kode],[Company] as Nama,[Credit Limit] as CrLimit,"
    "[Credit Balance] as CrSaldo, [Current Balance] as Piutang from Customers";
const char* const kWaiterNames = "select [Waiter Name] as Nama from [FB Waiter]";
const char* const kItems =
    "select [description] as [Nama],[item number] as [kode],Category,"
    "[unit of measure] as [Satuan],"
    "[Retail] as [Harga Jual],[Cost] as [Harga Beli],"
    "[Discount Percent],taxable from [inventory] order by description ";
const char* const kCategoryCodes = "select kode from [inventory categories]";
const char* const kYesNo = "select varValue from sysYesNo";
const char* const kCategories = "SELECT kode,category FROM [Inventory Categories] ";
const char* const kTableList =
    "select [room code] as Kode,[Room Name] as [Keterangan],Status,Nota,Dept,RType from [fb room]";
const char* const kWaiters = "select * FROM [FB WAITER]";
const char* const kCustomers =
    "select [Customer Number] as Kode,[Company] as [Nama],[Credit Limit] as CrLimit,"
    "[Credit Balance] as CrSaldo  from [Customers]";
const char* const kUsers =
    "select u.[User ID],[Username],[group id] as JobLevel"
    " from [user] u left join [user job] j "
    " on u.[user id]=j.[user id] order by u.[user id]";
}  // namespace Lists

}  // namespace TillQueries
