/*
 * A field keeps just a plain pointer to its recordset and a column index and asks the recordset on
 * each call, so it must not outlive it.
 */
#include "platform/ado/Field.h"

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/JetTypes.h"
#include "platform/ado/RecordsetImpl.h"

namespace ado {

std::string Field::Name() const { return rs_->d->cols().columns[static_cast<size_t>(index_)].name; }

rt::Variant Field::Value() const {
    return rs_->d->guarded([&] { return rs_->d->value(index_); });
}

void Field::setValue(const rt::Variant& v) {
    rs_->d->guarded([&] { rs_->d->setValue(index_, v); });
}

DataTypeEnum Field::Type() const { return rs_->d->type(index_); }

long Field::DefinedSize() const {
    const ColumnInfo& c = rs_->d->cols().columns[static_cast<size_t>(index_)];
    // An untyped column falls back on its type's size, 255 for adVarWChar.
    return c.typed ? c.definedSize : JetDefinedSize(Type());
}

long Field::ActualSize() const {
    return rs_->d->guarded([&] { return rs_->d->actualSize(index_); });
}

}  // namespace ado
