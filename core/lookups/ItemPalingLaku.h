#pragma once
// ItemPalingLaku: one item of the best-seller summary, a row of
// [ItemPalingLaku], with the quantity sold and the amount it brought in.
#include "core/framework/TableRecord.h"

namespace tol {

#define ITEMPALINGLAKU_COLUMNS(X)       \
    X("Item Number", ItemNumber, Text)  \
    X("Description", Description, Text) \
    X("TotalQty", TotalQty, Double)     \
    X("TotalAmount", TotalAmount, Double)

class ItemPalingLakuList;
class TOL_API ItemPalingLaku : public TableRecord {
    TOL_RECORD(ItemPalingLaku, ITEMPALINGLAKU_COLUMNS)
};
TOL_LIST(ItemPalingLaku, ITEMPALINGLAKU_COLUMNS)

}  // namespace tol
