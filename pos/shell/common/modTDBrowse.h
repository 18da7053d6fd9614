#pragma once
// The one way into the browse window: runs the statement in the shared
// browse window, sets its key, caption, width, edit form, grid permissions
// and columns, and shows it.
#include <string>

#include "platform/runtime/Variant.h"

class QObject;
class QWidget;

namespace modTDBrowse {

// sql: the statement (empty: nothing happens). keyField: the key column of
// the rows, needed by the edit form's actions; keyValue: the value a row
// started in the grid's new-row line gets in that column ("" for none).
// caption: the window's title (empty: the statement). width: in twips, used
// when greater than 0. editForm: the form that adds, edits and deletes rows
// (see frmTDBrowseChild.h); null keeps the current one.
// columnSpec: five fields per column, each ended by "|": the column's name,
// its width in twips, 1/0 shown, 1/0 a pick button in its cells, the pick
// list's statement ("kode|1000|1|0||category|1000|1|1|select kode from
// [inventory categories]|"), or without a pick button "price" or "rate" for
// a column that holds a price or a rate; empty keeps the grid's own columns.
// An error (a statement that cannot run, a column the grid lacks, a pick
// flag that is not 1/0/True/False) is logged and the window not shown.
void QueryBrowseEdit(const rt::Variant& sql, const std::string& keyField, const std::string& keyValue,
                     const std::string& caption, bool modal, long width, QWidget* editForm, bool allowDelete,
                     bool allowAddNew, bool allowUpdate, QObject* reserved, const std::string& columnSpec);

}  // namespace modTDBrowse
