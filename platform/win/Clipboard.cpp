#include "platform/win/Clipboard.h"

#include <mutex>

namespace win {
namespace {

class MemoryClipboard : public ClipboardPort {
public:
    std::string GetText() override {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void SetText(const std::string& text) override {
        std::lock_guard lock(mutex_);
        text_ = text;
    }
    void Clear() override {
        std::lock_guard lock(mutex_);
        text_.clear();
    }

private:
    std::mutex mutex_;
    std::string text_;
};

struct PortState {
    std::mutex mutex;
    std::shared_ptr<ClipboardPort> port = std::make_shared<MemoryClipboard>();
};
PortState& State() {
    static PortState s;
    return s;
}

}  // namespace

std::shared_ptr<ClipboardPort> SetClipboardPort(std::shared_ptr<ClipboardPort> port) {
    if (!port) port = std::make_shared<MemoryClipboard>();
    std::lock_guard lock(State().mutex);
    std::swap(State().port, port);
    return port;
}

ClipboardPort& Clipboard() {
    std::lock_guard lock(State().mutex);
    return *State().port;
}

}  // namespace win
