#pragma once
// sys_objects: one stored property value of a form's control for one user, a
// row of [sys_objects]. A new row takes the ID the caller set; with ID 0 the
// database numbers [id], so every stored value has a number of its own; Save
// reads it back.
#include "core/framework/TableRecord.h"

namespace tol {

#define SYS_OBJECTS_COLUMNS(X)        \
    X("id", ID, Long)                 \
    X("obj_form", obj_form, Text)     \
    X("user_id", user_id, Text)       \
    X("obj_name", obj_name, Text)     \
    X("obj_index", obj_index, Long)   \
    X("prop_name", prop_name, Text)   \
    X("prop_value", prop_value, Text) \
    X("obj_child", obj_child, Text)

class sys_objectsList;
class TOL_API sys_objects : public TableRecord {
    TOL_RECORD(sys_objects, SYS_OBJECTS_COLUMNS)
};
TOL_LIST(sys_objects, SYS_OBJECTS_COLUMNS)

}  // namespace tol
