#pragma once
// The class registry: program identifier ("TOL_BASE.Inventory") and class id
// -> factory. The library registers its classes at load time
// (TOL_REGISTER_CLASS below); callers create them by name, as CreateObject does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"

namespace com {

using Factory = std::function<rt::ObjectPtr()>;

struct ClassInfo {
    std::string progId;     // "TOL_BASE.Inventory"
    std::string clsid;      // "{...}"
    bool creatable = true;  // list classes other than InvoiceLineitemsList are not
    Factory factory;
};

// Registers a class; a later registration of the same program identifier
// replaces the earlier one.
void RegisterClass(ClassInfo info);
// Creates an object by program identifier or class id (letter case ignored);
// raises rt::Error 429 "ActiveX component can't create object" when unknown
// or not creatable.
rt::ObjectPtr CreateObject(const std::string& progIdOrClsid);
const ClassInfo* FindClass(const std::string& progIdOrClsid);
// Every registered class, ordered by program identifier.
std::vector<ClassInfo> RegisteredClasses();

// Registers a class when the object file that holds it is loaded.
struct Registrar {
    Registrar(const char* progId, const char* clsid, bool creatable, Factory factory);
};

}  // namespace com

#define TOL_REGISTRAR_CAT2(a, b) a##b
#define TOL_REGISTRAR_CAT(a, b) TOL_REGISTRAR_CAT2(a, b)

// In the class's .cpp file, at namespace scope:
//   TOL_REGISTER_CLASS(Inventory, "TOL_BASE.Inventory", "{...}", true);
// The class needs a public default constructor; TOL_REGISTER_FACTORY takes
// any expression that gives an rt::ObjectPtr instead.
#define TOL_REGISTER_FACTORY(progId, clsid, creatable, ...)                             \
    static const ::com::Registrar TOL_REGISTRAR_CAT(tol_class_registrar_, __COUNTER__)( \
        progId, clsid, creatable, []() -> ::rt::ObjectPtr { return __VA_ARGS__; })
#define TOL_REGISTER_CLASS(ClassName, progId, clsid, creatable) \
    TOL_REGISTER_FACTORY(progId, clsid, creatable, std::make_shared<ClassName>())
