#pragma once
// The page model of the print preview: a document of pages measured in
// inches, each page a list of texts drawn in boxes (position, size, font,
// alignment, colour). Reports draw on it through PrintPreview; the preview
// window, the printer and the PDF writer paint it; tests read it.
//
// A report of a hundred thousand rows holds close to a million texts, so a
// text keeps its font as a number into the document's font table.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ui {

enum class TextAlign : uint8_t { Left = 0, Centre = 1, Right = 2 };

struct PageFont {
    std::string name;
    float size = 0;
    bool bold = false;
    bool operator==(const PageFont&) const = default;
};

struct PageText {
    std::string text;
    float left = 0, top = 0, width = 0, height = 0;  // inches from the page's top-left corner
    uint32_t colour = 0;                             // 0xBBGGRR, as the system writes colours
    uint16_t font = 0;                               // into PreviewDocument::Fonts()
    TextAlign align = TextAlign::Left;
};

class PreviewDocument;

class PreviewPage {
public:
    // expectedTexts: room made for that many texts at once.
    PreviewPage(PreviewDocument* doc, float width, float height, uint16_t font, size_t expectedTexts = 0)
        : doc_(doc), width_(width), height_(height), font_(font) {
        texts_.reserve(expectedTexts);
    }

    // The font of the texts drawn on this page from now on. The five further
    // values of the component's call (italic, underline, ...) are not kept.
    void Font(const std::string& name, float size, bool bold = false, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0,
              int v5 = 0);
    // Draws text in the box (left, top, width, height). The flag and the last
    // value of the component's call change nothing here.
    void TextBox(std::string text, float left, float top, float width, float height, uint32_t colour = 0,
                 bool flag = true, TextAlign align = TextAlign::Left, int last = 0);

    float Width() const { return width_; }
    float Height() const { return height_; }
    const std::vector<PageText>& Texts() const { return texts_; }
    const PageFont& FontOf(const PageText& t) const;
    const PageFont& CurrentFont() const;

private:
    PreviewDocument* doc_;
    float width_, height_;
    uint16_t font_;
    std::vector<PageText> texts_;
};

class PreviewDocument {
public:
    PreviewDocument();
    PreviewDocument(const PreviewDocument&) = delete;
    PreviewDocument& operator=(const PreviewDocument&) = delete;

    // Pages are never moved once begun (a deque), so a page reference stays
    // good. A new page has room for as many texts as the page before it held
    // (the pages of a report are alike), so it fills without regrowing.
    PreviewPage& AddPage(float width, float height, uint16_t font);
    size_t PageCount() const { return pages_.size(); }
    const PreviewPage& Page(size_t index) const { return pages_.at(index); }  // from 0
    PreviewPage& Page(size_t index) { return pages_.at(index); }

    uint16_t FontIndex(const PageFont& font);  // adds the font when new
    const std::vector<PageFont>& Fonts() const { return fonts_; }

private:
    std::deque<PreviewPage> pages_;
    std::vector<PageFont> fonts_;
};

}  // namespace ui
