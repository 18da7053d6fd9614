#pragma once
// The frame every report follows on the print preview: the document's set-up,
// the start of each page, bold switching, the amount cells, the hourglass,
// "NO DATA FOUND !" and the error report of a report that fails.
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/PrintPreview.h"

namespace rpt {

inline constexpr const char* kFontName = "Courier New";
inline constexpr float kFontSize = 8.5f;
inline constexpr float kLeft = 0.5f;  // left margin, inches

// Units 5 (inches) and a letter page on the printer object; with setFont the
// printer's font too ("Courier New" 8.5, every flag off).
void SetUpDocument(ui::PrintPreview& preview, bool setFont);
// Page size again and a new page; the page's font "Courier New" 8.5 bold.
void StartPage(ui::PrintPreview& preview);
// The current page's font "Courier New" 8.5, bold or not.
void Bold(ui::PrintPreview& preview, bool bold);

// ">" and the amount in whole units with thousands separators: a cell the
// writer right-aligns.
std::string AmountCell(double amount);
std::string AmountCell(rt::Currency amount);
// A date as the report heads show it ("dd-mmm-yy hh:nn").
std::string HeadDate(const rt::DateTime& d);

// "NO DATA FOUND !" in a warning box.
void NoDataFound();
// The error report (modError.LogError) of the error being handled, with the
// routine's label and the module "TOLVANE". Call it inside a catch block.
void ReportError(const std::string& routine);

// The hourglass for the life of the object.
class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    bool set_ = false;
};

}  // namespace rpt
