#pragma once
// TableRecordList: the one engine behind every list class, a keyed collection
// of one entity class's objects (positions from 1 in the order of adding,
// optional text keys compared without regard to case). The list holds the
// objects themselves, never copies. It answers ZEZIVDataSource.
// A list class is declared with TOL_LIST next to its entity (TableRecord.h).
#include <memory>
#include <string>
#include <vector>

#include "core/framework/TableDef.h"
#include "core/framework/ZEZIVDataSource.h"
#include "platform/Export.h"
#include "platform/runtime/Collection.h"
#include "platform/runtime/Event.h"

namespace tol {

class TableRecord;

class TOL_API TableRecordListBase : public ZEZIVDataSource {
public:
    explicit TableRecordListBase(const TableDef& def) : def_(def) {}
    std::string TypeName() const override { return def_.className + "List"; }
    const TableDef& Table() const { return def_; }

    int32_t Count() const { return static_cast<int32_t>(mcolItems.Count()); }
    void Clear() { mcolItems.Clear(); }
    // Raise the collection's error when the position or key is not there.
    void Remove(int position) { mcolItems.Remove(position); }
    void Remove(const std::string& key) { mcolItems.Remove(key); }
    void Remove(const char* key) { Remove(std::string(key)); }
    void Remove(const rt::Variant& vntIndexKey);

    // The member at a position or under a key; no object when there is none.
    std::shared_ptr<TableRecord> ItemAt(const rt::Variant& vntIndexKey) const;
    // ":" and the object's key property in its ordinary text form.
    static std::string KeyOf(const TableRecord& obj);
    // Appends (under sKey unless empty); False, and no event, when sKey is taken.
    bool AddExistingRecord(const std::shared_ptr<TableRecord>& obj, const std::string& sKey);
    // The list's Add: a new object, each column written from its value in
    // column order (columns the class's Add ignores skipped), appended under
    // sKey. A key already present raises the collection's error.
    std::shared_ptr<TableRecord> AddRecord(const std::vector<rt::Variant>& values, const std::string& sKey);

    std::vector<std::shared_ptr<TableRecord>> Members() const;

protected:
    virtual void RaiseOnRecordInsert(const std::shared_ptr<TableRecord>& obj) = 0;

    // ZEZIVDataSource
    void ZEZIVDataSource_SetData(int32_t Field, int32_t Record, const rt::Variant& newData) override;
    std::string ZEZIVDataSource_GetFieldName(int32_t Field) const override;
    int32_t ZEZIVDataSource_GetRecordCount() const override { return Count(); }
    rt::Variant ZEZIVDataSource_GetData(int32_t Field, int32_t Record) const override;
    int32_t ZEZIVDataSource_GetFieldCount() const override;
    void ZEZIVDataSource_Delete(int32_t Record) override;
    bool ZEZIVDataSource_Save() override;
    bool ZEZIVDataSource_IsDeleted(int32_t Record) const override;

    const TableDef& def_;
    rt::Collection<std::shared_ptr<TableRecord>> mcolItems;
};

// The typed face of a list over entity class T.
template <class T>
class TableRecordList : public TableRecordListBase {
public:
    TableRecordList() : TableRecordListBase(T::Def()) {}

    std::shared_ptr<T> Item(int position) const { return cast(ItemAt(rt::Variant(static_cast<int32_t>(position)))); }
    std::shared_ptr<T> Item(const std::string& key) const { return cast(ItemAt(rt::Variant(key))); }
    std::shared_ptr<T> Item(const char* key) const { return Item(std::string(key)); }
    std::shared_ptr<T> Item(const rt::Variant& vntIndexKey) const { return cast(ItemAt(vntIndexKey)); }
    std::string Key(const T& obj) const { return KeyOf(obj); }
    bool AddExisting(const std::shared_ptr<T>& obj, const std::string& sKey = "") {
        return AddExistingRecord(obj, sKey);
    }

    // for-each over the members in position order (the list's NewEnum).
    struct iterator {
        typename rt::Collection<std::shared_ptr<TableRecord>>::iterator it;
        std::shared_ptr<T> operator*() const { return std::static_pointer_cast<T>(*it); }
        iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const iterator& o) const { return it != o.it; }
    };
    iterator begin() const { return {mcolItems.begin()}; }
    iterator end() const { return {mcolItems.end()}; }
    std::vector<std::shared_ptr<T>> NewEnum() const {
        std::vector<std::shared_ptr<T>> all;
        for (auto o : *this) all.push_back(o);
        return all;
    }

    rt::Event<const std::shared_ptr<T>&> OnRecordInsert;

protected:
    std::shared_ptr<T> AddValues(const std::vector<rt::Variant>& values, const std::string& sKey) {
        return cast(AddRecord(values, sKey));
    }
    void RaiseOnRecordInsert(const std::shared_ptr<TableRecord>& obj) override { OnRecordInsert.raise(cast(obj)); }

private:
    static std::shared_ptr<T> cast(const std::shared_ptr<TableRecord>& p) { return std::static_pointer_cast<T>(p); }
};

}  // namespace tol
