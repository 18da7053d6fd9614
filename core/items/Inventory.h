/*
 * Declares the item record and its list from the single table INVENTORY_COLUMNS, which
 * Inventory.cpp uses again to define them. Values pass between a row and an object column by
 * column, following the types given here and the flags that the departures function sets on [Item
 * Picture]. That function finds the column by its quoted name, so the name must stay the same in
 * both places. The quantity price breaks and the matrix flag exist in the table but have no
 * property, so code working through these objects does not see them.
 */
#pragma once
// Inventory: one row of the item master [Inventory], an item that the till
// sells or keeps stock of; InventoryList: the keyed list that LoadList gives.
// [Item Picture] is the one variant column, reached only by LoadList, CopyMe,
// the list's Add and the data-source field setting: Load and Save leave it out.
#include "core/framework/TableRecord.h"

namespace tol {

// Each entry holds the column name, the C++ name and the type; the capital in Class keeps it clear
// of the C++ keyword. [Item Picture] needs care: after Load it holds 0 even when the row has a
// picture, and a picture set on an object is not stored by Save. Quantities are mostly Single, a
// 32-bit float that is exact for whole numbers up to 16,777,216; 16,777,217 would be kept as
// 16,777,216. [Gudang 1] to [Gudang 10] are ten separate columns, each with its own property, not
// an array.
#define INVENTORY_COLUMNS(X)                                    \
    X("Item Number", ItemNumber, Text)                          \
    X("Active", Active, Boolean)                                \
    X("Class", Class, Text)                                     \
    X("Category", Category, Text)                               \
    X("Sub Category", SubCategory, Text)                        \
    X("Picking Order", PickingOrder, Long)                      \
    X("Supplier Number", SupplierNumber, Text)                  \
    X("Description", Description, Text)                         \
    X("Manufacturer", Manufacturer, Text)                       \
    X("Model", Model, Text)                                     \
    X("Last Inventory Date", LastInventoryDate, Date)           \
    X("Cost", Cost, Currency)                                   \
    X("Cost from Mfg", CostfromMfg, Currency)                   \
    X("Retail", Retail, Currency)                               \
    X("Special Features", SpecialFeatures, Text)                \
    X("Item Picture", ItemPicture, Variant)                     \
    X("Last Order Date", LastOrderDate, Date)                   \
    X("Expected Delivery", ExpectedDelivery, Date)              \
    X("Lead Time", LeadTime, Text)                              \
    X("Case Pack", CasePack, Double)                            \
    X("Unit of Measure", UnitofMeasure, Text)                   \
    X("Location", Location, Text)                               \
    X("Bin", Bin, Text)                                         \
    X("Weight", Weight, Double)                                 \
    X("Weight Unit", WeightUnit, Text)                          \
    X("Manufacturer Item Number", ManufacturerItemNumber, Text) \
    X("UPC Code", UPCCode, Text)                                \
    X("Serialized", Serialized, Boolean)                        \
    X("Assembly", Assembly, Boolean)                            \
    X("Multiple Pricing", MultiplePricing, Boolean)             \
    X("Multiple Warehouse", MultipleWarehouse, Boolean)         \
    X("Style", Style, Boolean)                                  \
    X("Inventory Account", InventoryAccount, Long)              \
    X("Sales Account", SalesAccount, Long)                      \
    X("COGS Account", COGSAccount, Long)                        \
    X("Amount Ordered", AmountOrdered, Single)                  \
    X("Quantity in Stock", QuantityinStock, Single)             \
    X("Quantity on Back Order", QuantityonBackOrder, Single)    \
    X("Quantity on Order", QuantityonOrder, Single)             \
    X("Reorder Point", ReorderPoint, Single)                    \
    X("Reorder Quantity", ReorderQuantity, Single)              \
    X("Taxable", Taxable, Boolean)                              \
    X("Recordstate", Recordstate, Long)                         \
    X("Gudang 1", Gudang1, Single)                              \
    X("Gudang 2", Gudang2, Single)                              \
    X("Gudang 3", Gudang3, Single)                              \
    X("Gudang 4", Gudang4, Single)                              \
    X("Gudang 5", Gudang5, Single)                              \
    X("Gudang 6", Gudang6, Single)                              \
    X("Gudang 7", Gudang7, Single)                              \
    X("Gudang 8", Gudang8, Single)                              \
    X("Gudang 9", Gudang9, Single)                              \
    X("Gudang 10", Gudang10, Single)                            \
    X("Total Amount", TotalAmount, Currency)                    \
    X("IsKitchenItem", IsKitchenItem, Boolean)                  \
    X("upd_qty_asm_method", upd_qty_asm_method, Long)           \
    X("Discount Percent", DiscountPercent, Double)              \
    X("qty_awal", qty_awal, Double)

class InventoryList;
// InventoryImport repeats four of these columns, [Item Number], [Cost], [Retail] and [Quantity in
// Stock], in a list of its own. A change of name or type here does not reach that list, so the two
// have to be changed together to stay alike.
class TOL_API Inventory : public TableRecord {
    TOL_RECORD(Inventory, INVENTORY_COLUMNS)
};
// Built from the same column table as the record, so the field order and types of both come from
// one source.
TOL_LIST(Inventory, INVENTORY_COLUMNS)

}  // namespace tol
