/*
 * Sends lines to the text printer with a PDF file as its output and checks what it records and
 * reports. Font settings apply to the lines printed after them, and EndDoc finishes the document
 * while its lines stay readable until the next PrintLine.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/ui/SystemTextPrinter.h"
#include "tests/support/TempDir.h"

using ui::SystemTextPrinter;

TEST(SystemTextPrinter, PrintsLinesInTheChosenFontAndEndsTheDocument) {
    testsupport::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("slip.pdf"));
    SystemTextPrinter printer;
    printer.SetOutputFile(pdf);
    printer.SetFontName("Courier New");
    printer.SetFontSize(20);
    printer.SetBold(true);
    printer.PrintLine("TOKO SEJAHTERA");
    printer.SetFontSize(10);
    printer.SetBold(false);
    printer.PrintLine("Order#: B0001");
    ASSERT_TRUE(printer.EndDoc()) << printer.LastError().toStdString();
    EXPECT_GT(QFile(pdf).size(), 0);

    ASSERT_EQ(printer.Lines().size(), 2u);
    // Each line keeps the font in force when it was printed: the first is still 20 and bold
    // although both settings changed before the second.
    EXPECT_EQ(printer.Lines()[0].text, "TOKO SEJAHTERA");
    EXPECT_EQ(printer.Lines()[0].fontSize, 20);
    EXPECT_TRUE(printer.Lines()[0].bold);
    EXPECT_FALSE(printer.Lines()[1].bold);

    printer.PrintLine("next document");  // starts afresh
    EXPECT_EQ(printer.Lines().size(), 1u);
    EXPECT_TRUE(printer.EndDoc());
}

TEST(SystemTextPrinter, LongDocumentsGoOnNewPages) {
    testsupport::TempDir dir;
    SystemTextPrinter printer;
    printer.SetOutputFile(QString::fromStdString(dir.file("long.pdf")));
    // Enough lines to overflow the first page, so the last one must carry a page number above 1.
    for (int i = 0; i < 200; ++i) printer.PrintLine(QString("line %1").arg(i));
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.Lines().front().page, 1);
    EXPECT_GT(printer.Lines().back().page, 1);
}

TEST(SystemTextPrinter, AnUnknownPrinterLeavesTheCurrentOneAndAnUnusableOneIsReported) {
    SystemTextPrinter printer;
    printer.SetOutputFile("/nonexistent-folder/x.pdf");
    EXPECT_FALSE(printer.SelectPrinter("No Such Printer Partial cut"));
    EXPECT_EQ(printer.PrinterName(), "/nonexistent-folder/x.pdf");
    printer.PrintLine("lost");
    // The folder does not exist, so the file cannot be made; EndDoc is where the caller learns of
    // it.
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_FALSE(printer.LastError().isEmpty());
    EXPECT_TRUE(printer.EndDoc());  // nothing pending any more
}
