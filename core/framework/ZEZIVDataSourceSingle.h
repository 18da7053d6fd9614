#pragma once
// Field access by number or by name on one entity object. Every entity class
// implements it through TableRecord; an object of this class itself does
// nothing and gives the empty value of each result type.
//
// As a class that implements several interfaces with members of one name,
// the public members call the protected ZEZIVDataSourceSingle_* ones, which
// an implementing class overrides; its own Save, Delete, CopyMe and IsDeleted
// then stand beside them.
#include <memory>
#include <string>

#include "platform/Export.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace tol {

class ZEZIVDataSourceSingle;
using ZEZIVDataSourceSinglePtr = std::shared_ptr<ZEZIVDataSourceSingle>;

class TOL_API ZEZIVDataSourceSingle : public rt::Object {
public:
    static constexpr const char* CLSID = "{4F70AAD2-236D-46CE-8DA6-76514988DF5C}";
    static constexpr const char* IID = "{A023ECCC-ADAE-4C95-B43A-BF9D96D388D3}";

    std::string TypeName() const override { return "ZEZIVDataSourceSingle"; }

    void SetData(int32_t Field, const rt::Variant& newData) { ZEZIVDataSourceSingle_SetData(Field, newData); }
    void SetDataByName(const std::string& FieldName, const rt::Variant& newData) {
        ZEZIVDataSourceSingle_SetDataByName(FieldName, newData);
    }
    std::string GetFieldName(int32_t Field) const { return ZEZIVDataSourceSingle_GetFieldName(Field); }
    rt::Variant GetData(int32_t Field) const { return ZEZIVDataSourceSingle_GetData(Field); }
    rt::Variant GetDataByName(const std::string& FieldName) const {
        return ZEZIVDataSourceSingle_GetDataByName(FieldName);
    }
    int32_t GetFieldCount() const { return ZEZIVDataSourceSingle_GetFieldCount(); }
    bool Save() { return ZEZIVDataSourceSingle_Save(); }
    void Delete() { ZEZIVDataSourceSingle_Delete(); }
    ZEZIVDataSourceSinglePtr CopyMe() const { return ZEZIVDataSourceSingle_CopyMe(); }
    bool IsDeleted() const { return ZEZIVDataSourceSingle_IsDeleted(); }

protected:
    virtual void ZEZIVDataSourceSingle_SetData(int32_t, const rt::Variant&) {}
    virtual void ZEZIVDataSourceSingle_SetDataByName(const std::string&, const rt::Variant&) {}
    virtual std::string ZEZIVDataSourceSingle_GetFieldName(int32_t) const { return ""; }
    virtual rt::Variant ZEZIVDataSourceSingle_GetData(int32_t) const { return rt::Variant(); }
    virtual rt::Variant ZEZIVDataSourceSingle_GetDataByName(const std::string&) const { return rt::Variant(); }
    virtual int32_t ZEZIVDataSourceSingle_GetFieldCount() const { return 0; }
    virtual bool ZEZIVDataSourceSingle_Save() { return false; }
    virtual void ZEZIVDataSourceSingle_Delete() {}
    virtual ZEZIVDataSourceSinglePtr ZEZIVDataSourceSingle_CopyMe() const { return nullptr; }
    virtual bool ZEZIVDataSourceSingle_IsDeleted() const { return false; }
};

}  // namespace tol
