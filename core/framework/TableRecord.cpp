// The entity engine's state: columns, flags, events, Clear, CopyMe and the
// data-source interface. Its database side is in TableRecordDb.cpp.
#include "core/framework/TableRecord.h"

#include <cassert>

#include "core/framework/Globals.h"
#include "core/framework/SqlQuote.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"

namespace tol {

// Keeps one row's values as Variants in the order of the class's column list, so a column's index
// in def_.columns is also its index in values_. Property setters, Let and the data-source setters
// all end in LetTyped, which stores the value and marks the object dirty. Clear makes the object
// stand for no row, while Remember and CopyRecord carry the remembered key by which a stored row
// is found again. The data-source methods translate 1-based field numbers and names into column
// indexes.
TableRecord::TableRecord(const TableDef& def) : def_(def), values_(def.columns.size()) { TableRecord::Clear(); }

TableRecord::~TableRecord() = default;

// Replaces the whole rule set, so a reference obtained earlier from Validation() dangles
// afterwards. The new set is wired to Valid again, and listeners of Valid itself stay connected.
void TableRecord::NewValidation() {
    mobjValid = std::make_unique<BrokenRules>();
    mobjValid->BrokenRule.connect([this] { Valid.raise(false); });
    mobjValid->NoBrokenRules.connect([this] { Valid.raise(true); });
}

void TableRecord::Clear() {
    // The flags are set directly, not through their setters, so clearing raises neither OnDirty
    // nor OnRecordMarkForDelete.
    isNew_ = true;
    isDirty_ = false;
    isDeleted_ = false;
    rt::DateTime today = rt::Date();
    assert(values_.size() == def_.columns.size());
    for (size_t i = 0; i < values_.size(); ++i) {
        ColType t = def_.columns[i].type;
        values_[i] = FactsOf(t).onClear == ColTypeFacts::Fill::Today ? rt::Variant(today) : EmptyValueOf(t);
    }
    // A cleared object stands for no stored row: its next Save adds one. Its
    // remembered key is the empty value of the key's type (the zero date for a date key).
    originalKey_ = EmptyValueOf(def_.keyColumn().type);
    originalAlso_ =
        def_.saveAlsoBy < 0 ? rt::Variant() : EmptyValueOf(def_.columns[static_cast<size_t>(def_.saveAlsoBy)].type);
    stored_ = false;
    rowId_.reset();
    NewValidation();
    // Must follow NewValidation, so that an override works on the fresh rule set.
    ReSetBrokenRule(true);
}

void TableRecord::ReSetBrokenRule(bool) {}

void TableRecord::Let(int column, const rt::Variant& value) {
    LetTyped(column, CoerceTo(value, def_.columns[static_cast<size_t>(column)].type));
}

// The value must already have the column's type, since nothing converts it here. It is stored
// before OnDirty is raised, so a handler reads the new value.
void TableRecord::LetTyped(int column, rt::Variant value) {
    assert(column >= 0 && static_cast<size_t>(column) < values_.size());
    values_[static_cast<size_t>(column)] = std::move(value);
    SetIsDirty(true);
}

// Raises OnDirty on every call, also with false or an unchanged state.
void TableRecord::SetIsDirty(bool v) {
    isDirty_ = v;
    OnDirty.raise(v);
}

void TableRecord::SetIsDeleted(bool v) {
    isDeleted_ = v;
    OnRecordMarkForDelete.raise(*this);
}

void TableRecord::SetOriginalKey(const rt::Variant& key) { originalKey_ = CoerceTo(key, def_.keyColumn().type); }

// Until this runs, an edited key leaves the remembered one alone: load "A", set the key to "B",
// and originalKey_ is still "A".
void TableRecord::Remember() {
    originalKey_ = values_[static_cast<size_t>(def_.key)];
    if (def_.saveAlsoBy >= 0) originalAlso_ = values_[static_cast<size_t>(def_.saveAlsoBy)];
}

// Only marks the object; no statement reaches the database here.
void TableRecord::Delete() {
    SetIsDirty(true);
    SetIsDeleted(true);
}

std::string TableRecord::KeyText() const { return KeyTextOf(Value(def_.key)); }

std::shared_ptr<TableRecord> TableRecord::CopyRecord() const {
    std::shared_ptr<TableRecord> copy = def_.create();
    for (size_t i = 0; i < values_.size(); ++i)
        if (!def_.columns[i].has(colNoCopy)) copy->LetTyped(static_cast<int>(i), values_[i]);
    // The flags come after the loop because each LetTyped marks the copy dirty.
    copy->SetIsDirty(isDirty_);
    copy->SetIsNew(isNew_);
    copy->SetIsDeleted(isDeleted_);
    copy->SetOriginalKey(originalKey_);
    copy->originalAlso_ = originalAlso_;
    copy->stored_ = stored_;
    copy->rowId_ = rowId_;
    return copy;
}

// A Null becomes the type's fill value, which may differ between Load and LoadList.
rt::Variant TableRecord::ReadColumn(const rt::Variant& stored, int column, bool forList) const {
    ColType t = def_.columns[static_cast<size_t>(column)].type;
    if (stored.isNull()) {
        const ColTypeFacts& facts = FactsOf(t);
        return FillValue(t, forList ? facts.onListNull : facts.onLoadNull);
    }
    return CoerceTo(stored, t);
}

// ---- ZEZIVDataSourceSingle -----------------------------------------------------

int32_t TableRecord::ZEZIVDataSourceSingle_GetFieldCount() const {
    return static_cast<int32_t>(def_.fieldNames.size());
}

std::string TableRecord::ZEZIVDataSourceSingle_GetFieldName(int32_t Field) const {
    // With three fields, 1 to 3 are valid; 0 and 4 give an empty string.
    if (Field < 1 || Field > GetFieldCount()) return "";
    return def_.fieldNames[static_cast<size_t>(Field - 1)];
}

rt::Variant TableRecord::ZEZIVDataSourceSingle_GetData(int32_t Field) const {
    if (Field < 1 || Field > GetFieldCount()) return rt::Variant(std::string());
    return GetDataByName(def_.fieldNames[static_cast<size_t>(Field - 1)]);
}

rt::Variant TableRecord::ZEZIVDataSourceSingle_GetDataByName(const std::string& FieldName) const {
    // A read of the property named by the cleaned name, letter case ignored.
    std::string p = Globals::CleanFieldName(rt::Variant(FieldName));
    // Columns are tried first, so a property called IsNew would hide the state flag of that name.
    int i = def_.indexOfProperty(p, true);
    if (i >= 0) return values_[static_cast<size_t>(i)];
    if (rt::EqualsNoCase(p, "IsNew")) return rt::Variant(IsNew());
    if (rt::EqualsNoCase(p, "IsDirty")) return rt::Variant(IsDirty());
    if (rt::EqualsNoCase(p, "IsDeleted")) return rt::Variant(IsDeleted());
    if (rt::EqualsNoCase(p, "IsValid")) return rt::Variant(IsValid());
    return rt::Variant();
}

void TableRecord::ZEZIVDataSourceSingle_SetData(int32_t Field, const rt::Variant& newData) {
    if (Field < 1 || Field > GetFieldCount()) return;
    const std::string& name = def_.fieldNames[static_cast<size_t>(Field - 1)];
    // Field numbers count in fieldNames, so the column is looked up by name instead of using Field
    // - 1 as its index.
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        const ColumnDef& c = def_.columns[i];
        if (c.name != name) continue;
        if (!c.has(colNoSetData)) Let(static_cast<int>(i), newData);
        return;
    }
}

void TableRecord::ZEZIVDataSourceSingle_SetDataByName(const std::string& FieldName, const rt::Variant& newData) {
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        const ColumnDef& c = def_.columns[i];
        // Matches setName exactly, letter case included, unlike the read by name; an unknown name
        // changes nothing.
        if (c.setName != FieldName) continue;
        if (!c.has(colNoSetData)) Let(static_cast<int>(i), newData);
        return;
    }
}

}  // namespace tol
