/*
 * Holds entity objects in one collection and serves them both to code, by position or key, and to
 * the ZEZIVDataSource calls, by 1-based field and record number. Objects come in ready made, built
 * from a row of values, or by writing one record past the end. Edits and delete marks stay on the
 * members until ZEZIVDataSource_Save walks the list and has each write itself. Removing a member
 * moves the later ones down, so a position holds only until the next removal.
 */
#include "core/framework/TableRecordList.h"

#include "core/framework/TableRecord.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Log.h"

namespace tol {

namespace {
bool IsNumber(const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Integer:
    case rt::VarType::Long:
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency: return true;
    default: return false;
    }
}
}  // namespace

// A string is taken as a key even when it holds digits: "2" looks for the key "2", the number 2
// for the second member. Types outside IsNumber, such as Null, give no object.
std::shared_ptr<TableRecord> TableRecordListBase::ItemAt(const rt::Variant& vntIndexKey) const {
    try {
        if (vntIndexKey.isString()) return mcolItems.Item(vntIndexKey.asString());
        if (IsNumber(vntIndexKey)) return mcolItems.Item(static_cast<long>(rt::CLng(vntIndexKey)));
    } catch (const std::exception&) {
        // Item gives Nothing for a position or key that is not there.
    }
    return nullptr;
}

// Unlike ItemAt, whatever is not a string goes through CLng, and errors reach the caller.
void TableRecordListBase::Remove(const rt::Variant& vntIndexKey) {
    if (vntIndexKey.isString())
        mcolItems.Remove(vntIndexKey.asString());
    else
        mcolItems.Remove(static_cast<long>(rt::CLng(vntIndexKey)));
}

// LoadListBase builds its keys in this same form, a key of 7 giving ":7"; change both together or
// lookups by KeyOf miss loaded members.
std::string TableRecordListBase::KeyOf(const TableRecord& obj) { return ":" + obj.KeyText(); }

bool TableRecordListBase::AddExistingRecord(const std::shared_ptr<TableRecord>& obj, const std::string& sKey) {
    try {
        mcolItems.Add(obj, sKey);
    } catch (const std::exception&) {
        return false;
    }
    // Raised outside the try: an exception from a handler goes to the caller, with the object
    // already in the list.
    RaiseOnRecordInsert(obj);
    return true;
}

std::shared_ptr<TableRecord> TableRecordListBase::AddRecord(const std::vector<rt::Variant>& values,
                                                            const std::string& sKey) {
    std::shared_ptr<TableRecord> obj = def_.create();
    // Values pair with columns by index, so a colNoAdd column still uses up its place in values.
    // Surplus values are dropped, and columns without one keep what create() gave them.
    for (size_t i = 0; i < values.size() && i < def_.columns.size(); ++i)
        if (!def_.columns[i].has(colNoAdd)) obj->Let(static_cast<int>(i), values[i]);
    mcolItems.Add(obj, sKey);  // a key already present fails to the caller
    RaiseOnRecordInsert(obj);
    return obj;
}

std::vector<std::shared_ptr<TableRecord>> TableRecordListBase::Members() const {
    std::vector<std::shared_ptr<TableRecord>> all;
    for (const auto& o : mcolItems) all.push_back(o);
    return all;
}

// ---- ZEZIVDataSource ------------------------------------------------------------

int32_t TableRecordListBase::ZEZIVDataSource_GetFieldCount() const {
    return static_cast<int32_t>(def_.listFieldNames.size());
}

std::string TableRecordListBase::ZEZIVDataSource_GetFieldName(int32_t Field) const {
    if (Field < 1 || Field > ZEZIVDataSource_GetFieldCount()) return "";
    return def_.listFieldNames[static_cast<size_t>(Field - 1)];
}

rt::Variant TableRecordListBase::ZEZIVDataSource_GetData(int32_t Field, int32_t Record) const {
    if (Record < 1 || Record > Count()) return rt::Variant::Null();
    return mcolItems.Item(static_cast<long>(Record))->ZEZIVDataSourceSingle::GetData(Field);
}

void TableRecordListBase::ZEZIVDataSource_SetData(int32_t Field, int32_t Record, const rt::Variant& newData) {
    if (Record >= 1 && Record <= Count()) {
        // With 3 members, record 3 is edited here, record 4 appends, and record 5 is ignored.
        mcolItems.Item(static_cast<long>(Record))->SetData(Field, newData);
    } else if (Record == Count() + 1) {
        // A new member, appended without a key and without OnRecordInsert.
        std::shared_ptr<TableRecord> obj = def_.create();
        obj->SetData(Field, newData);
        mcolItems.Add(obj);
    }
}

void TableRecordListBase::ZEZIVDataSource_Delete(int32_t Record) {
    if (Record >= 1 && Record <= Count()) mcolItems.Item(static_cast<long>(Record))->Delete();
}

bool TableRecordListBase::ZEZIVDataSource_IsDeleted(int32_t Record) const {
    if (Record < 1 || Record > Count()) return false;
    return mcolItems.Item(static_cast<long>(Record))->IsDeleted();
}

bool TableRecordListBase::ZEZIVDataSource_Save() {
    long position = 1;
    // Count is read again on each pass because removals shrink the list; position stays put after
    // one, since the next member has moved into it. Save(true) gives each member its own
    // transaction, so a failure at the third leaves the first two stored.
    while (position <= mcolItems.Count()) {
        const std::shared_ptr<TableRecord>& obj = mcolItems.Item(position);
        if (obj->IsNew() && obj->IsDeleted()) {
            mcolItems.Remove(position);  // never stored: nothing to delete
            continue;
        }
        if (!obj->Save(true)) return false;
        ++position;
    }
    return true;
}

}  // namespace tol
