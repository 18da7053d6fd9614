/*
 * Collects a report's drawing in a document and hands it to the installed preview port, or to a
 * modal window when none is installed.
 */
#include "platform/ui/PrintPreview.h"

#include "platform/runtime/Error.h"
#include "platform/ui/PreviewWindow.h"

namespace ui {

void PreviewPrinter::Font(const std::string& name, float size, bool bold, int, int, int, int, int) {
    // Takes effect with the next NewPage; the current page keeps its own font.
    font_ = doc_->FontIndex({name, size, bold});
}

void PreviewPrinter::NewPage() { current_ = &doc_->AddPage(width_, height_, font_); }

PreviewPage& PreviewPrinter::CurrentPage() {
    if (!current_) rt::Raise(91, "Object variable or With block variable not set");
    return *current_;
}

PrintPreview::PrintPreview() { StartDoc(); }

void PrintPreview::StartDoc() {
    doc_ = std::make_shared<PreviewDocument>();
    // The printer holds a plain pointer to the document, so the two are replaced together.
    printer_ = std::make_unique<PreviewPrinter>(doc_.get());
}

void PrintPreview::Show() { CurrentPreviewPort().Show(doc_); }

void PrintPreview::ShowOnDemand(PreviewDocument::PageSource source) {
    // Leaves doc_ null, so StartDoc must run before anything is shown again. A source that keeps
    // this object alive thus forms no ownership cycle with the document.
    std::shared_ptr<PreviewDocument> doc = std::move(doc_);
    doc->LayOutOnDemand(std::move(source));
    CurrentPreviewPort().Show(std::move(doc));
}

namespace {

class WindowPort : public PreviewPort {
public:
    void Show(std::shared_ptr<const PreviewDocument> doc) override {
        PreviewWindow w(std::move(doc));
        w.exec();
    }
};

std::shared_ptr<PreviewPort>& InstalledPort() {
    static std::shared_ptr<PreviewPort> port;
    return port;
}

}  // namespace

PreviewPort& CurrentPreviewPort() {
    static WindowPort window;
    auto& p = InstalledPort();
    return p ? *p : static_cast<PreviewPort&>(window);
}

std::shared_ptr<PreviewPort> SetPreviewPort(std::shared_ptr<PreviewPort> port) {
    // The caller gets the old port to put back later; null brings back the window.
    auto previous = std::move(InstalledPort());
    InstalledPort() = std::move(port);
    return previous;
}

}  // namespace ui
