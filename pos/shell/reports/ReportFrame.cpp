/*
 * Provides the steps the reports share: document set-up, page start, fonts, cell texts, messages
 * and the wait cursor. StartPage builds on SetUpDocument and Bold, and leaves the new page in
 * bold.
 */
#include "pos/shell/reports/ReportFrame.h"

#include <QApplication>
#include <exception>

#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/reports/ReportNumbers.h"
#include "pos/shell/startup/modError.h"

namespace rpt {

void SetUpDocument(ui::PrintPreview& preview, bool setFont) {
    ui::PreviewPrinter& printer = preview.Printer();
    printer.setUnits(5);
    printer.setPageWidth(8.5f);
    printer.setPageHeight(11.0f);
    if (setFont) printer.Font(kFontName, kFontSize, false, 0, 0, 0, 0, 0);
}

void StartPage(ui::PrintPreview& preview) {
    SetUpDocument(preview, false);
    preview.Printer().NewPage();
    Bold(preview, true);
}

void Bold(ui::PrintPreview& preview, bool bold) {
    // Sets the font of the current page only, so a new page needs its own call.
    preview.Printer().CurrentPage().Font(kFontName, kFontSize, bold, 0, 0, 0, 0, 0);
}

std::string AmountCell(double amount) { return ">" + WholeAmount(amount); }
std::string AmountCell(rt::Currency amount) { return ">" + WholeAmount(amount); }

std::string HeadDate(const rt::DateTime& d) { return rt::Format(rt::Variant(d), "dd-mmm-yy hh:nn"); }

void NoDataFound() { win::MsgBox("NO DATA FOUND !", win::vbExclamation); }

void ReportError(const std::string& routine) {
    try {
        // Rethrows the exception being handled so that its type picks the handler; with none
        // active, the program would terminate.
        throw;
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, routine, "TOLVANE");
    } catch (const std::exception& e) {
        modError::LogError(rt::errInvalidProcCall, e.what(), routine, "TOLVANE");
    } catch (...) {
        modError::LogError(rt::errInvalidProcCall, "Unknown error", routine, "TOLVANE");
    }
}

HourGlass::HourGlass() {
    // Without a QApplication there is no cursor to set.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        set_ = true;
    }
}

HourGlass::~HourGlass() {
    // Overrides stack in Qt, so only an object that pushed one may pop it.
    if (set_) QApplication::restoreOverrideCursor();
}

}  // namespace rpt
