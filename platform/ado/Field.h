#pragma once
#include <string>

#include "platform/ado/Enums.h"
#include "platform/runtime/Variant.h"

namespace ado {

class Recordset;

// One column of the current row. Value() gives the column's value with the
// Variant subtype that its declared Jet type implies (LONG -> Long,
// CURRENCY -> Currency rounded to 4 places, SINGLE -> Single, YESNO ->
// Boolean, DATETIME -> Date, TEXT/MEMO -> String); Null stays Null.
class Field {
public:
    std::string Name() const;
    rt::Variant Value() const;
    void setValue(const rt::Variant& v);  // only on an updatable recordset
    DataTypeEnum Type() const;
    long DefinedSize() const;
    long ActualSize() const;
    Field(Recordset* rs, int index) : rs_(rs), index_(index) {}

private:
    Recordset* rs_;
    int index_;
};

}  // namespace ado
