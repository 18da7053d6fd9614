#pragma once
// The page model of the print preview: a document of pages measured in
// inches, each page a list of texts drawn in boxes (position, size, font,
// alignment, colour). Reports draw on it through PrintPreview; the preview
// window, the printer and the PDF writer paint it; tests read it.
//
// A report of a hundred thousand rows holds close to a million texts, so a
// text keeps its font as a number into the document's font table.
//
// Such a report need not be laid out whole before its first page shows: it
// can hand the document a page source that lays out the rest as pages are
// asked for. Whoever reads the count or a page gets them as they will be
// when the document is complete; the preview window reads what is ready and
// lays out the rest in slices while the reader looks at the first page.
#include <cstdint>
#include <deque>
#include <functional>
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
    // Lays out more of the document: at least up to the start of another
    // page, or to its end. False once the document is complete (nothing is
    // asked of the source after that). A source reports its own errors and
    // ends the document: it does not throw.
    using PageSource = std::function<bool()>;

    PreviewDocument();
    PreviewDocument(const PreviewDocument&) = delete;
    PreviewDocument& operator=(const PreviewDocument&) = delete;

    // Pages are never moved once begun (a deque), so a page reference stays
    // good. A new page has room for as many texts as the page before it held
    // (the pages of a report are alike), so it fills without regrowing.
    PreviewPage& AddPage(float width, float height, uint16_t font);
    // Every page of the complete document: the rest is laid out first.
    size_t PageCount() const;
    // A page from 0, laid out up to it first when it is not ready.
    const PreviewPage& Page(size_t index) const;

    // The rest of the document is laid out by source, as it is asked for.
    void LayOutOnDemand(PageSource source) { source_ = std::move(source); }
    bool Complete() const { return !source_; }
    // The pages laid out whole so far (the page being laid out is not one).
    size_t PagesReady() const;
    // Lays out until page index is ready or the document is complete; true when the page is there.
    bool LayOutTo(size_t index) const;
    // Lays out one more step; false once the document is complete.
    bool LayOutMore() const;

    uint16_t FontIndex(const PageFont& font);  // adds the font when new
    const std::vector<PageFont>& Fonts() const { return fonts_; }

private:
    std::deque<PreviewPage> pages_;
    std::vector<PageFont> fonts_;
    // Laying out on demand changes what is ready, never what the document
    // holds once complete: a reader of a const document may ask for it.
    mutable PageSource source_;
};

}  // namespace ui
