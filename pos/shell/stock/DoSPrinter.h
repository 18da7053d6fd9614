#pragma once
// The dot-matrix printer driver: writes lines of text with ESC/P control
// codes to the printer port "LPT1" or to a file. It knows no page layout:
// the caller builds each line from the code strings of the font members and
// hands it to PrintLN. Every run begins with a printer reset (ESC @), which
// waits in the pending prefix and goes out ahead of the first line.
#include <string>

#include "platform/printing/PrinterPort.h"

class DoSPrinter {
public:
    DoSPrinter();
    DoSPrinter(const DoSPrinter&) = delete;
    DoSPrinter& operator=(const DoSPrinter&) = delete;

    // Closes the output; with Destination 1 opens the viewer on c:\output.txt.
    void ClosePort();
    // Opens "LPT1" (Destination 2) or Filename for output, replacing an
    // existing file. False on any error (the open flag stays as it was).
    bool OpenPort();
    // Writes the pending prefix and the first PageWidth characters of the
    // line (whole characters, codes counted), then CR LF; nothing when the
    // port is not open.
    void PrintLN(const std::string& text);

    int Destination() const { return destination_; }
    void setDestination(int v) { destination_ = v; }
    const std::string& PrinterType() const { return printerType_; }
    void setPrinterType(const std::string& v) { printerType_ = v; }
    const std::string& Filename() const { return filename_; }
    void setFilename(const std::string& v) { filename_ = v; }
    const std::string& FontName() const { return fontName_; }
    void setFontName(const std::string& v) { fontName_ = v; }
    float FontSize() const { return fontSize_; }
    void setFontSize(float v) { fontSize_ = v; }
    float PageWidth() const { return pageWidth_; }
    void setPageWidth(float v) { pageWidth_ = v; }
    float PageHeight() const { return pageHeight_; }
    void setPageHeight(float v) { pageHeight_ = v; }
    float LeftMargin() const { return leftMargin_; }
    void setLeftMargin(float v) { leftMargin_ = v; }
    float TopMargin() const { return topMargin_; }
    void setTopMargin(float v) { topMargin_ = v; }
    float RightMargin() const { return rightMargin_; }
    void setRightMargin(float v) { rightMargin_ = v; }
    float BottomMargin() const { return bottomMargin_; }
    void setBottomMargin(float v) { bottomMargin_ = v; }

    // The ESC/P code strings. FontReset also queues one more reset ahead of
    // the next line.
    std::string FontReset();
    static std::string FontCondens();
    static std::string FontNoCondens();
    static std::string FontDouble();
    static std::string FontNoDouble();
    static std::string FontDraft();
    static std::string FontRoman();
    static std::string FontSSerif();
    static std::string FontSize1();
    static std::string FontSize2();
    static std::string FontSize3();
    static std::string FontSize4();
    static std::string FontSize5();
    static std::string FontNormal();
    static std::string FontSize6();
    static std::string FontSize7();
    static std::string FontSize8();
    static std::string FontSize9();
    static std::string FontSize10();
    static std::string FontBarcode();
    static std::string Bold();
    static std::string NoBold();
    static std::string Italic();
    static std::string NoItalic();
    static std::string Underline();
    static std::string NoUnderline();

    // Where "LPT1" writes (the device or print file the settings name).
    static std::string PortPath();

private:
    printing::PrinterPort port_;
    bool open_ = false;
    int destination_ = 1;
    std::string pending_;
    std::string printerType_, filename_, fontName_;
    float fontSize_ = 0, pageWidth_ = 0, pageHeight_ = 0;
    float leftMargin_ = 0, topMargin_ = 0, rightMargin_ = 0, bottomMargin_ = 0;
};
