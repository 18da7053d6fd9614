#pragma once
// Base of every object that can sit in a Variant or a Collection (the
// original's COM objects). Objects are shared: a list holds the same object
// that its caller holds, never a copy.
#include <memory>
#include <string>

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    // The class name as the original knows it ("Inventory", "Connect").
    virtual std::string TypeName() const { return "Object"; }
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace rt
