#pragma once
// The text clipboard port. The default keeps the text in memory inside this
// program; the program may install a port on the system clipboard.
//   win::Clipboard().SetText(s);  win::Clipboard().GetText();  win::Clipboard().Clear();
#include <memory>
#include <string>

namespace win {

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// Installs a port; nullptr puts the in-memory port back (empty). Returns the previous one.
std::shared_ptr<ClipboardPort> SetClipboardPort(std::shared_ptr<ClipboardPort> port);
ClipboardPort& Clipboard();

}  // namespace win
