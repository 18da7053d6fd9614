#pragma once
// The preview window of a finished report: one page at a time, paged with
// the buttons or PgUp/PgDn/Home/End, zoomed from the list or with +/-,
// printed on a system printer or saved as a PDF file. Only the page shown is
// painted, so a report of thousands of pages opens at once. A document laid
// out on demand shows its first page as soon as that is ready; the rest is
// laid out in slices between the window's events (or at once when the reader
// goes to the last page, prints or saves), and the page count shows when the
// last page is known.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <memory>

#include "platform/ui/PreviewDocument.h"

namespace ui {

class PreviewWindow : public QDialog {
public:
    explicit PreviewWindow(std::shared_ptr<const PreviewDocument> doc, QWidget* parent = nullptr);

    size_t CurrentPage() const { return page_; }  // from 0
    const PreviewDocument& Document() const { return *doc_; }
    void GoToPage(size_t index);  // lays out up to it first; nothing past the last page
    void GoToLastPage();          // lays out the rest first
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);  // 1.0 is the page at its printed size on a 96 dpi screen
    // Saves as PDF to path; an empty path asks for one. False when not written.
    bool SavePdf(const QString& path = QString());
    void PrintDocument();  // asks for the printer and prints every page

    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdClose = nullptr;
    QComboBox* cboZoom = nullptr;
    QLabel* lblPage = nullptr;
    QLabel* picPage = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refresh();
    void UpdatePaging();  // the page label and the buttons
    void LayOutSlice();   // a little more of the document, between events

    QTimer layout_;
    std::shared_ptr<const PreviewDocument> doc_;
    QScrollArea* scroll_ = nullptr;
    size_t page_ = 0;
    double zoom_ = 1.0;
};

}  // namespace ui
