/*
 * Keeps the one clipboard port of the program, an in-memory text store until another is installed.
 * Installing and fetching the port share one state and its lock, while the in-memory port guards
 * its text with a lock of its own.
 */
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

struct ClipboardPortState {
    std::mutex mutex;
    std::shared_ptr<ClipboardPort> port = std::make_shared<MemoryClipboard>();
};
ClipboardPortState& ClipboardState() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static ClipboardPortState s;
    return s;
}

}  // namespace

std::shared_ptr<ClipboardPort> SetClipboardPort(std::shared_ptr<ClipboardPort> port) {
    if (!port) port = std::make_shared<MemoryClipboard>();
    std::lock_guard lock(ClipboardState().mutex);
    // After the swap the parameter holds the previous port, which is handed back.
    std::swap(ClipboardState().port, port);
    return port;
}

ClipboardPort& Clipboard() {
    std::lock_guard lock(ClipboardState().mutex);
    return *ClipboardState().port;
}

}  // namespace win
