/*
 * Gives rows-and-fields access through fixed public calls that pass their arguments unchanged to
 * protected virtual hooks, whose results they return. A list class changes behaviour by overriding
 * the hooks, while callers keep using the short public names. No state is held here and no index
 * is checked, so range rules belong to the overriding class.
 */
#pragma once
// Row-and-column access on a list of entity objects. Every list class
// implements it through TableRecordList; an object of this class itself does
// nothing and gives the empty value of each result type.
#include <string>

#include "platform/Export.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace tol {

class TOL_API ZEZIVDataSource : public rt::Object {
public:
    // Clients that bind by class or interface identifier depend on these exact strings, so a
    // changed value breaks them.
    static constexpr const char* CLSID = "{76203875-AB35-4E0D-AF81-F8479C0F0B3A}";
    static constexpr const char* IID = "{BA6313CB-D4FD-4C4A-87E8-9457041365DF}";

    std::string TypeName() const override { return "ZEZIVDataSource"; }

    // The field number comes before the record number, here and in GetData; both are int32_t, so
    // swapped arguments still compile.
    void SetData(int32_t Field, int32_t Record, const rt::Variant& newData) {
        ZEZIVDataSource_SetData(Field, Record, newData);
    }
    std::string GetFieldName(int32_t Field) const { return ZEZIVDataSource_GetFieldName(Field); }
    int32_t GetRecordCount() const { return ZEZIVDataSource_GetRecordCount(); }
    rt::Variant GetData(int32_t Field, int32_t Record) const { return ZEZIVDataSource_GetData(Field, Record); }
    int32_t GetFieldCount() const { return ZEZIVDataSource_GetFieldCount(); }
    void Delete(int32_t Record) { ZEZIVDataSource_Delete(Record); }
    bool Save() { return ZEZIVDataSource_Save(); }
    bool IsDeleted(int32_t Record) const { return ZEZIVDataSource_IsDeleted(Record); }

protected:
    // The long prefix keeps these hooks apart from same-named members of a class that implements
    // several interfaces. With both default counts at 0, a loop bounded by them runs no step.
    virtual void ZEZIVDataSource_SetData(int32_t, int32_t, const rt::Variant&) {}
    virtual std::string ZEZIVDataSource_GetFieldName(int32_t) const { return ""; }
    virtual int32_t ZEZIVDataSource_GetRecordCount() const { return 0; }
    virtual rt::Variant ZEZIVDataSource_GetData(int32_t, int32_t) const { return rt::Variant(); }
    virtual int32_t ZEZIVDataSource_GetFieldCount() const { return 0; }
    virtual void ZEZIVDataSource_Delete(int32_t) {}
    virtual bool ZEZIVDataSource_Save() { return false; }
    virtual bool ZEZIVDataSource_IsDeleted(int32_t) const { return false; }
};

}  // namespace tol
