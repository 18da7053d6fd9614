/*
 * Keeps one table of classes, found by program identifier or class id without regard to case.
 * Registrar objects fill it through RegisterClass; CreateObject looks a class up and runs its
 * factory. One mutex guards both maps.
 */
#include "platform/com/Registry.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace com {
namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, ClassInfo> byProgId;   // lower-case program identifier
    std::map<std::string, std::string> byClsid;  // lower-case class id -> lower-case program identifier
};
Table& Classes() {
    static Table t;  // built on first use, so registrars of any object file may run first
    return t;
}

// The caller holds t.mutex. A program identifier wins over an equal class id.
const ClassInfo* FindLocked(Table& t, const std::string& name) {
    const std::string key = rt::LCase(name);
    auto it = t.byProgId.find(key);
    if (it != t.byProgId.end()) return &it->second;
    auto c = t.byClsid.find(key);
    if (c == t.byClsid.end()) return nullptr;
    it = t.byProgId.find(c->second);
    return it == t.byProgId.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterClass(ClassInfo info) {
    Table& t = Classes();
    std::lock_guard lock(t.mutex);
    const std::string key = rt::LCase(info.progId);
    auto old = t.byProgId.find(key);
    // Without this, a class registered again under a new class id would still answer to its old
    // one.
    if (old != t.byProgId.end()) t.byClsid.erase(rt::LCase(old->second.clsid));
    if (!info.clsid.empty()) t.byClsid[rt::LCase(info.clsid)] = key;
    t.byProgId[key] = std::move(info);
}

// Adding other classes leaves the pointer valid, as map nodes do not move; registering the same
// identifier again overwrites what it points to.
const ClassInfo* FindClass(const std::string& progIdOrClsid) {
    Table& t = Classes();
    std::lock_guard lock(t.mutex);
    return FindLocked(t, progIdOrClsid);
}

rt::ObjectPtr CreateObject(const std::string& progIdOrClsid) {
    // Copied out under the lock and run after it, so a factory may itself call the registry
    // without deadlocking.
    Factory factory;
    {
        Table& t = Classes();
        std::lock_guard lock(t.mutex);
        const ClassInfo* info = FindLocked(t, progIdOrClsid);
        if (info && info->creatable) factory = info->factory;
    }
    // An unknown class, one not creatable and a factory returning null all end in error 429.
    rt::ObjectPtr obj = factory ? factory() : nullptr;
    if (!obj) throw rt::Error(429, "ActiveX component can't create object", progIdOrClsid);
    return obj;
}

std::vector<ClassInfo> RegisteredClasses() {
    Table& t = Classes();
    std::lock_guard lock(t.mutex);
    std::vector<ClassInfo> all;
    all.reserve(t.byProgId.size());
    for (const auto& [key, info] : t.byProgId) all.push_back(info);
    return all;
}

Registrar::Registrar(const char* progId, const char* clsid, bool creatable, Factory factory) {
    RegisterClass({progId ? progId : "", clsid ? clsid : "", creatable, std::move(factory)});
}

}  // namespace com
