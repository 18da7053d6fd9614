#pragma once
// FixedAssets: one fixed asset, a row of [Fixed Assets] keyed by its number
// [Fixed Asset ID]: its name, type, status, maker, serial number, location
// and user; the date it came into service and its cost; the depreciation
// method, useful life and salvage value; the last depreciation and its date,
// the accumulated depreciation and the years and months depreciated; the
// expense, accumulated-depreciation, cash, asset and capital accounts (the
// asset account a Double, the others whole numbers); the disposal date and
// sale price; a new depreciation amount and two flags. The class computes no
// depreciation.
#include "core/framework/TableRecord.h"

namespace tol {

#define FIXEDASSETS_COLUMNS(X)                                            \
    X("Fixed Asset ID", FixedAssetID, Long)                               \
    X("Asset Name", AssetName, Text)                                      \
    X("Asset Type", AssetType, Text)                                      \
    X("Status", Status, Text)                                             \
    X("Manufacturer", Manufacturer, Text)                                 \
    X("Serial Number", SerialNumber, Text)                                \
    X("Location", Location, Text)                                         \
    X("Used By", UsedBy, Text)                                            \
    X("In Service Date", InServiceDate, Date)                             \
    X("Original Cost", OriginalCost, Currency)                            \
    X("Depreciation Method", DepreciationMethod, Text)                    \
    X("Useful Life", UsefulLife, Integer)                                 \
    X("Salvage Value", SalvageValue, Currency)                            \
    X("Last Depreciation Expense", LastDepreciationExpense, Currency)     \
    X("Last Depreciation Date", LastDepreciationDate, Date)               \
    X("Accumulated Depreciation", AccumulatedDepreciation, Currency)      \
    X("Years Depreciated", YearsDepreciated, Integer)                     \
    X("Months Depreciated", MonthsDepreciated, Integer)                   \
    X("Depreciation Expense Acct", DepreciationExpenseAcct, Long)         \
    X("Accumulated Depreciation Acct", AccumulatedDepreciationAcct, Long) \
    X("Disposal Date", DisposalDate, Date)                                \
    X("Sale Price", SalePrice, Currency)                                  \
    X("Check", Check, Boolean)                                            \
    X("Cash Account", CashAccount, Long)                                  \
    X("Asset Account", AssetAccount, Double)                              \
    X("Capital Account", CapitalAccount, Long)                            \
    X("New Depreciation", NewDepreciation, Currency)                      \
    X("Selected", Selected, Boolean)

class FixedAssetsList;
class TOL_API FixedAssets : public TableRecord {
    TOL_RECORD(FixedAssets, FIXEDASSETS_COLUMNS)
};
TOL_LIST(FixedAssets, FIXEDASSETS_COLUMNS)

}  // namespace tol
