#pragma once
// InventoryPromotion: one promotion of the item master, a row of
// [Inventory Promotion]: its code, period, percentage, amount, description,
// type, a percentage for each day of the week (Sunday first) and a flag.
// The record is stored and returned as it is; nothing computes a price from it.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYPROMOTION_COLUMNS(X)       \
    X("Kode", Kode, Text)                   \
    X("DateFrom", DateFrom, Date)           \
    X("DateTo", DateTo, Date)               \
    X("DiscPercent", DiscPercent, Single)   \
    X("Nominal", Nominal, Currency)         \
    X("Keterangan", Keterangan, Text)       \
    X("PromoType", PromoType, Text)         \
    X("SundayPrc", SundayPrc, Single)       \
    X("MondayPrc", MondayPrc, Single)       \
    X("TuesdayPrc", TuesdayPrc, Single)     \
    X("WednesdayPrc", WednesdayPrc, Single) \
    X("ThursdayPrc", ThursdayPrc, Single)   \
    X("FridayPrc", FridayPrc, Single)       \
    X("SaturdayPrc", SaturdayPrc, Single)   \
    X("Active", Active, Boolean)

class InventoryPromotionList;
class TOL_API InventoryPromotion : public TableRecord {
    TOL_RECORD(InventoryPromotion, INVENTORYPROMOTION_COLUMNS)
};
TOL_LIST(InventoryPromotion, INVENTORYPROMOTION_COLUMNS)

}  // namespace tol
