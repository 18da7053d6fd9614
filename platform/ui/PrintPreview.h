#pragma once
// The print-preview component on which the reports draw: a preview object
// (start a document, its printer object, show it), a printer object (units,
// page size, font, new page, current page) and the pages of the page model
// (PreviewDocument.h). Show hands the finished document to the preview port:
// the preview window in the program, a recorder in tests.
#include <memory>
#include <string>

#include "platform/ui/PreviewDocument.h"

namespace ui {

class PreviewPrinter {
public:
    // The document belongs to the preview that made this printer.
    explicit PreviewPrinter(PreviewDocument* doc) : doc_(doc) {}

    // 5 is inches, the only measure the reports use; every position is read as inches.
    void setUnits(int units) { units_ = units; }
    int Units() const { return units_; }
    void setPageWidth(float inches) { width_ = inches; }
    void setPageHeight(float inches) { height_ = inches; }
    float PageWidth() const { return width_; }
    float PageHeight() const { return height_; }
    // The document's font: the font of every page begun from now on.
    void Font(const std::string& name, float size, bool bold = false, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0,
              int v5 = 0);
    // Begins a new page of the current size, which becomes the current page.
    void NewPage();
    // The page being drawn; error 91 before the first NewPage.
    PreviewPage& CurrentPage();

private:
    PreviewDocument* doc_;
    int units_ = 5;
    float width_ = 8.5f, height_ = 11.0f;
    uint16_t font_ = 0;
    PreviewPage* current_ = nullptr;
};

class PrintPreview {
public:
    PrintPreview();
    // Begins a new, empty document (no page yet).
    void StartDoc();
    PreviewPrinter& Printer() { return *printer_; }
    // Shows the document in the preview window (through the port).
    void Show();
    // Shows the document with what is drawn so far, source laying out the
    // rest as it is asked for (PreviewDocument::LayOutOnDemand). The document
    // then owns the source, and the source may own this preview: the preview
    // lets go of the document, which lives as long as its reader keeps it.
    void ShowOnDemand(PreviewDocument::PageSource source);
    // The document being drawn; null once shown on demand.
    const std::shared_ptr<PreviewDocument>& Document() const { return doc_; }

private:
    std::shared_ptr<PreviewDocument> doc_;
    std::unique_ptr<PreviewPrinter> printer_;
};

// Where Show sends a finished document.
class PreviewPort {
public:
    virtual ~PreviewPort() = default;
    virtual void Show(std::shared_ptr<const PreviewDocument> doc) = 0;
};

// The port in use: the preview window unless another one was installed.
PreviewPort& CurrentPreviewPort();
// Installs a port; null puts the preview window back. Returns the previous one.
std::shared_ptr<PreviewPort> SetPreviewPort(std::shared_ptr<PreviewPort> port);

}  // namespace ui
