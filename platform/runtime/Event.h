#pragma once
// Events of the original's classes: a list of callbacks on the object,
// raised in the order they were connected.
#include <functional>
#include <vector>

namespace rt {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    void connect(Handler h) { handlers_.push_back(std::move(h)); }
    void disconnectAll() { handlers_.clear(); }
    void raise(Args... args) const {
        // Copy first: a handler may connect another one while this raise runs.
        auto hs = handlers_;
        for (auto& h : hs) h(args...);
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace rt
