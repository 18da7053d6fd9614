#pragma once
// FBRoomType: one room type, a row of [FB Room Type] (code and description).
#include "core/framework/TableRecord.h"

namespace tol {

#define FBROOMTYPE_COLUMNS(X)      \
    X("Room Type", RoomType, Text) \
    X("Description", Description, Text)

class FBRoomTypeList;
class TOL_API FBRoomType : public TableRecord {
    TOL_RECORD(FBRoomType, FBROOMTYPE_COLUMNS)
};
TOL_LIST(FBRoomType, FBROOMTYPE_COLUMNS)

}  // namespace tol
