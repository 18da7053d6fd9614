#pragma once
// The class registry: program identifier ("TOL_BASE.Inventory") and class id
// -> factory. The library registers its classes at load time
// (REGISTER_CLASS); callers create them by name, as CreateObject does.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"

namespace com {

using Factory = std::function<rt::ObjectPtr()>;

struct ClassInfo {
    std::string progId;    // "TOL_BASE.Inventory"
    std::string clsid;     // "{...}"
    bool creatable = true; // list classes other than InvoiceLineitemsList are not
    Factory factory;
};

void RegisterClass(ClassInfo info);
// Creates an object by program identifier or class id (letter case ignored);
// raises rt::Error 429 "ActiveX component can't create object" when unknown
// or not creatable.
rt::ObjectPtr CreateObject(const std::string& progIdOrClsid);
const ClassInfo* FindClass(const std::string& progIdOrClsid);
std::vector<ClassInfo> RegisteredClasses();

}  // namespace com
