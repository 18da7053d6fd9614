/*
 * Stores a report's pages and pulls further ones from an optional source when a reader asks for
 * them. Texts refer to fonts by index into one table that only grows, so an index once given stays
 * valid. PageCount, Page and LayOutTo run the source through LayOutMore until enough is ready;
 * clearing the source marks the document complete.
 */
#include "platform/ui/PreviewDocument.h"

#include <utility>

#include "platform/runtime/Error.h"

namespace ui {

void PreviewPage::Font(const std::string& name, float size, bool bold, int, int, int, int, int) {
    font_ = doc_->FontIndex({name, size, bold});
}

void PreviewPage::TextBox(std::string text, float left, float top, float width, float height, uint32_t colour, bool,
                          TextAlign align, int) {
    texts_.emplace_back(std::move(text), left, top, width, height, colour, font_, align);
}

const PageFont& PreviewPage::FontOf(const PageText& t) const { return doc_->Fonts().at(t.font); }
const PageFont& PreviewPage::CurrentFont() const { return doc_->Fonts().at(font_); }

PreviewDocument::PreviewDocument() { fonts_.push_back({"Courier New", 8.5f, false}); }

PreviewPage& PreviewDocument::AddPage(float width, float height, uint16_t font) {
    const size_t expected = pages_.empty() ? 0 : pages_.back().Texts().size();
    pages_.emplace_back(this, width, height, font, expected);
    return pages_.back();
}

size_t PreviewDocument::PageCount() const {
    while (LayOutMore()) {
    }
    return pages_.size();
}

const PreviewPage& PreviewDocument::Page(size_t index) const {
    LayOutTo(index);
    return pages_.at(index);
}

// While a source remains, the last page may still receive texts: with 3 pages begun 2 are ready,
// and all 3 once the source ends.
size_t PreviewDocument::PagesReady() const { return Complete() || pages_.empty() ? pages_.size() : pages_.size() - 1; }

bool PreviewDocument::LayOutTo(size_t index) const {
    while (PagesReady() <= index && LayOutMore()) {
    }
    return index < PagesReady();
}

bool PreviewDocument::LayOutMore() const {
    if (!source_) return false;
    // The source is let go once it ends: with it go the report's statement
    // and whatever it held for the layout.
    if (!source_()) source_ = nullptr;
    return !Complete();
}

uint16_t PreviewDocument::FontIndex(const PageFont& font) {
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font) return static_cast<uint16_t>(i);
    // Indexes are 16 bits wide; without this limit the cast below would wrap round to an earlier
    // font.
    if (fonts_.size() >= 0xFFFF) rt::Raise(rt::errOverflow);
    fonts_.push_back(font);
    return static_cast<uint16_t>(fonts_.size() - 1);
}

}  // namespace ui
