// The bill printout and the receipt's payment part, read back as the bytes
// the receipt printer gets.
#include "platform/ui/SystemTextPrinter.h"
#include "pos/till/print/NotaPrint.h"
#include "pos/till/print/WinPrinter.h"
#include "tests/pos/TillFixture.h"

namespace {

std::string B(size_t n) { return std::string(n, ' '); }
std::string D(size_t n) { return std::string(n, '-'); }
std::string Ln(const std::string& s) { return s + "\r\n"; }

rt::Exact PrintExact(const char* text) {
    rt::Exact e;
    rt::Exact::parse(text, e);
    return e;
}

// A stored line of the bill: line number, code, description, quantity, price, rate, amount, descriptor.
till::BillLine PrintLine(int32_t number, const char* code, const char* description, const char* qty, const char* price,
                         const char* rate, const char* amount, const char* promo = "") {
    till::BillLine l;
    l.lineNumber = number;
    l.item = code;
    l.description = description;
    l.qty = PrintExact(qty);
    l.unit = "PCS";
    l.price = PrintExact(price).toCurrency();
    l.rate = PrintExact(rate);
    l.amount = PrintExact(amount).toCurrency();
    l.promo = promo;
    return l;
}

class PrintTest : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        gMarginKiri = 2;
        gHeader1 = "TOKO MAJU";
        gHeader2 = "Jl. Merdeka 1";
        gW_KodeBrg = 6;
        gW_NamaBrg = 16;
        gW_Qty = 4;
        gW_Harga = 10;
        gW_Disc = 6;
        gW_Total = 11;
        gFooter1 = "Terima kasih";
        gFooter2 = "X";  // one character: not printed
        gMarginBawah = 1;
        nota.number = "A-001";
        nota.date = rt::DateTime::fromParts(2026, 12, 14);
        nota.lines = {
            PrintLine(1, "K01", "Kopi Susu", "2", "15000", "0", "30000"),
            PrintLine(2, "T01", "Teh\x07", "7", "5000", "0.1", "31500", "     Category=2;Qty=3;Nilai=1;Disc=0;PROMO1")};
        nota.discPrc = PrintExact("0.1");
        nota.discAmount = rt::Currency::fromInt(6150);
        nota.srvPrc = rt::Exact::fromSingle(0.05f);
        nota.srvAmount = rt::Currency::fromInt(2768);
        nota.ppnAmount = rt::Currency::fromInt(6088);
        nota.total = rt::Currency::fromInt(64206);
    }

    // The bill's header, lines and totals as the printer gets them.
    std::string Header() const {
        const std::string M = "  ";
        return Ln(M + " ") + Ln(M + " ") +
               Ln("\x1b@\x1bP\x0f\x1b"
                  "E" +
                  M + B(16) + "TOKO MAJU") +
               Ln(M + B(14) + "Jl. Merdeka 1") + Ln(M + B(20)) +
               Ln("\x1bP\x0f\x1b"
                  "E" +
                  M + "Order#: A-001") +
               Ln(M + "14-Dec-26 14:30:05") +
               Ln("\x1b"
                  "F\x1bP\x0f" +
                  M + D(33));
    }
    std::string Lines() const {
        return Ln("  Kopi Susu" + B(7) + " " + " 15,000.00" + "  30,000.00") +
               Ln("  Teh" + B(13) + " " + "  5,000.00" + "  31,500.00");
    }
    std::string Totals() const {
        const std::string M = "  ", S = B(8);
        return Ln(M + D(38)) + Ln(M + S + "Jumlah :  " + B(11) + "61,500.00") +
               Ln(M + S + "Disc   :  " + "   10" + "%" + B(6) + "6,150.00") +
               Ln(M + S + "ServChg:  " + "    5" + "%" + B(6) + "2,768.00") +
               Ln(M + S + "PPN    :  " + B(12) + "6,088.00") + Ln(M + D(38)) +
               Ln(M + S + "TOTAL  :  " + B(11) + "64,206.00");
    }

    NotaOnScreen nota;
    NotaPrint printer;
};

TEST_F(PrintTest, BillPrintoutBytes) {
    printer.PrintBill(nota);
    EXPECT_EQ(Printed(), Header() + Lines() + Totals());
    EXPECT_EQ(printer.mSubTotal, rt::Currency::fromInt(61500));
    EXPECT_EQ(printer.mExtraQty, 2);
}

TEST_F(PrintTest, ReturnNoteAndTwoLineItems) {
    nota.retur = true;
    nota.returNo = "A-000";
    Ini("POS", "PrintMultiLine", "2");
    nota.lines.resize(1);
    printer.PrintHeader(nota);
    printer.PrintDetail(nota);
    modLPT::EndPrint();
    const std::string text = Printed();
    EXPECT_NE(text.find(Ln("  Nota RETUR: A-000") + Ln("\x1bP\x0f\x1b"
                                                       "E  Order#: A-001")),
              std::string::npos);
    EXPECT_NE(text.find(Ln("  K01   Kopi Susu" + B(7)) + Ln("  2   x  15,000.00   0.00  30,000.00")),
              std::string::npos);
}

TEST_F(PrintTest, BlankFirstHeaderPrintsNoHeaderLines) {
    gHeader1 = "  ";
    printer.PrintHeader(nota);
    modLPT::EndPrint();
    EXPECT_EQ(Printed(), Ln("   ") + Ln("   ") +
                             Ln("\x1bP\x0f\x1b"
                                "E  Order#: A-001") +
                             Ln("  14-Dec-26 14:30:05") +
                             Ln("\x1b"
                                "F\x1bP\x0f  " +
                                D(33)));
}

// With a left margin the totals still show every digit of their amounts, also
// on a line shorter than the 30-character block.
TEST_F(PrintTest, TotalsKeepEveryDigitWithAMargin) {
    struct Case {
        int margin;
        const char* lenChar;
    } cases[] = {{4, "40"}, {6, "30"}, {2, "24"}, {0, "-3"}};
    for (const Case& c : cases) {
        gMarginKiri = static_cast<int16_t>(c.margin);
        Ini("POS", "LenChar", c.lenChar);
        nota.total = PrintExact("1234567.5").toCurrency();
        printer.PrintFooter(nota);
        modLPT::EndPrint();
        const std::string text = Printed();
        const std::string last = text.substr(text.rfind("\r\n", text.size() - 3) + 2);
        EXPECT_EQ(last.substr(last.size() - 14), "1,234,567.50\r\n") << c.margin << "/" << c.lenChar;
        EXPECT_LE(last.size(), static_cast<size_t>(modLPT::LineLength() + 2));
        EXPECT_EQ(last.substr(0, static_cast<size_t>(c.margin)), B(static_cast<size_t>(c.margin)));
    }
}

// Column widths that come to more than the line: no amount loses a digit to
// the line's end. The blanks in front of the numbers give way first, so that
// the line looks as with narrower columns (the starter's widths with
// W_Total=15 print as with its 13); a line that still does not fit breaks
// before the column that does not fit, the rest right-aligned to the line's
// end.
TEST_F(PrintTest, ItemLinesWiderThanTheLineKeepEveryDigit) {
    const till::BillLine kopi = PrintLine(1, "K01", "Kopi Susu", "2", "15000", "0", "30000");
    const till::BillLine nasi = PrintLine(2, "N01", "Nasi Kotak", "20", "22350", "0", "447000");
    const till::BillLine sofa = PrintLine(3, "S01", "Sofa", "10", "1250000", "0", "12500000");
    struct Layout {
        int margin, lenChar, multiLine;
    };
    struct Widths {  // W_KodeBrg, W_NamaBrg, W_Qty, W_Harga, W_Disc, W_Total
        int16_t kode, nama, qty, harga, disc, total;
    };
    struct Case {
        const char* name;
        Layout layout;
        Widths w;
        std::vector<till::BillLine> lines;
        std::string expected;
    } cases[] = {
        {"one line, the starter's widths with W_Total=15",
         {0, 40, 1},
         {0, 14, 0, 12, 0, 15},
         {kopi, nasi},
         Ln("Kopi Susu" + B(5) + B(4) + "15,000.00" + B(4) + "30,000.00") +
             Ln("Nasi Kotak" + B(4) + B(4) + "22,350.00" + B(3) + "447,000.00")},
        {"two lines, with a margin",
         {2, 40, 2},
         {6, 16, 4, 12, 6, 15},
         {nasi},
         Ln("  N01   Nasi Kotak" + B(6)) + Ln("  20  x " + B(3) + "22,350.00" + B(3) + "0.00" + B(3) + "447,000.00")},
        {"no blank left to give: the amounts go to the next line",
         {2, 30, 1},
         {0, 16, 0, 12, 0, 14},
         {sofa},
         Ln("  Sofa" + B(12)) + Ln("  " + B(2) + "1,250,000.00" + B(1) + "12,500,000.00")},
    };
    for (const Case& c : cases) {
        gMarginKiri = static_cast<int16_t>(c.layout.margin);
        Ini("POS", "LenChar", std::to_string(c.layout.lenChar));
        Ini("POS", "PrintMultiLine", std::to_string(c.layout.multiLine));
        gW_KodeBrg = c.w.kode;
        gW_NamaBrg = c.w.nama;
        gW_Qty = c.w.qty;
        gW_Harga = c.w.harga;
        gW_Disc = c.w.disc;
        gW_Total = c.w.total;
        nota.lines = c.lines;
        printer.PrintDetail(nota);
        modLPT::EndPrint();
        EXPECT_EQ(Printed(), c.expected) << c.name;
    }
}

// A payment's amounts with a margin that leaves less than their 30
// characters: the blanks in front of the amount give way, never its digits.
TEST_F(PrintTest, PaymentAmountsKeepEveryDigitWithAMargin) {
    gMarginKiri = 12;
    PaymentOnReceipt cash{0, "1234567.5", "1170361.5", "64206", {}, {}, "", true};
    printer.PrintPayment(cash);
    modLPT::EndPrint();
    const std::string M = B(12);
    const std::string amounts = Ln(M + "Bayar  :  " + B(6) + "1,234,567.50") + Ln(M + "PaidBy :  CASH") +
                                Ln(M + "Kembali:  " + B(6) + "1,170,361.50");
    EXPECT_EQ(Printed().substr(0, amounts.size()), amounts);
}

TEST_F(PrintTest, PaperChangeEveryLinesPerPage) {
    Ini("POS", "LinesPerPage", "2");
    printer.PrintBill(nota);
    // One prompt, before item row 2 (the end of the items falls on row 3: none there).
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Tolong ganti kertas. !");
    // The print file keeps both pages, the second opening with the top
    // margin, and the bill is shown once, whole.
    const size_t firstRow = Lines().find("\r\n") + 2;
    EXPECT_EQ(Printed(),
              Header() + Lines().substr(0, firstRow) + Ln("   ") + Ln("   ") + Lines().substr(firstRow) + Totals());
    EXPECT_EQ(viewed.size(), 1u);
    // The next bill printed replaces it.
    Ini("POS", "LinesPerPage", "50");
    printer.PrintBill(nota);
    EXPECT_EQ(Printed(), Header() + Lines() + Totals());
}

TEST_F(PrintTest, BadLineIsReportedAndTheRestGoesOn) {
    Ini("Main", "DisplayError", "1");
    nota.lines[1].promo = "Category=2;Qty=0;Nilai=1;";  // buy zero: no free quantity can be counted
    printer.PrintBill(nota);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("PrintDetail@frmPOS"), std::string::npos);
    EXPECT_NE(Printed().find("TOTAL"), std::string::npos);  // the totals still print
}

TEST_F(PrintTest, ExtraQuantityOfAPromotion) {
    struct Case {
        const char* qty;
        const char* descriptor;
        long extra;
    } cases[] = {{"7", "Category=2;Qty=3;Nilai=1;Disc=0;P", 2},
                 {"6", "   Category=2;Qty=3;Nilai=2;Disc=0;P", 4},
                 {"2.5", "Category=2;Qty=2;Nilai=1;Disc=0;P", 1},  // 2.5 rounds to 2
                 {"7", "Category=1;Tipe=1;Qty=3;Nilai=1", 0},
                 {"7", "", 0}};
    for (const Case& c : cases) EXPECT_EQ(NotaPrint::ExtraQty(c.qty, c.descriptor), c.extra) << c.descriptor;
}

TEST_F(PrintTest, PrintingOffPrintsNothing) {
    gCetakNota = false;
    printer.PrintBill(nota);
    printer.PrintPayment(PaymentOnReceipt{});
    modLPT::EndPrint();
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

TEST_F(PrintTest, DoubleReceiptPrintsTwoDocuments) {
    gIsDoubleStruk = true;
    printer.PrintBill(nota);
    EXPECT_EQ(viewed.size(), 2u);
    EXPECT_EQ(Printed(), Header() + Lines() + Totals());
}

// The payment part of each kind of payment.
TEST_F(PrintTest, PaymentPartBytes) {
    const std::string M = "  ";
    const std::string tail = Ln(M + D(38)) + Ln(M + B(14) + "Terima kasih") + Ln(M + B(11) + "ID Kasir: 3-KASIR1") +
                             Ln(M + " ") + Ln(M + B(12) + "Cust     : C001");
    PaymentOnReceipt cash{0, "100000", "35794", "64206", {}, {}, "C001", true};
    PaymentOnReceipt card{1,  "64206", "0", "64206", {"A - DEBIT CARD", "BUDI", "4111 1111 1111 1234", "12/31/2028"},
                          {}, "C001",  true};
    PaymentOnReceipt account{2, "0", "0", "64206", {}, {}, "C001", true};
    PaymentOnReceipt split{
        9,
        "64206",
        "0",
        "64206",
        {},
        {{"CASH", rt::Currency::fromInt(50000), {}},
         {"voucher", rt::Currency::fromInt(4206), {"V-9"}},
         {"CREDITCARD", rt::Currency::fromInt(10000), {"0 - VISA", "BUDI", "************1234", "12/31/2028"}},
         {"GIRO", rt::Currency(), {"G-1", "BCA", "1/15/2027"}}},
        "C001",
        true};
    struct Case {
        const char* name;
        const PaymentOnReceipt& pay;
        int extraQty;
        std::string expected;
    } cases[] = {
        {"cash", cash, 0,
         Ln(M + "Bayar  :  " + B(10) + "100,000.00") + Ln(M + "PaidBy :  CASH") +
             Ln(M + "Kembali:  " + B(11) + "35,794.00") + tail},
        {"cash with free items", cash, 2,
         Ln(M + "Bayar  :  " + B(10) + "100,000.00") + Ln(M + "PaidBy :  CASH") +
             Ln(M + "Kembali:  " + B(11) + "35,794.00") + Ln(M) + Ln(M + "Extra Qty=2") + tail},
        {"card", card, 0,
         Ln(M + "Bayar  :  " + B(11) + "64,206.00") + Ln(M + "PaidBy :  DEBIT CARD") +
             Ln(M + "CCNumbr:  ************1234") + tail},
        {"on account", account, 0,
         Ln(M + "Bayar  :  " + B(16) + "0.00") + Ln(M + "PaidBy :  G.LEDGER") +
             Ln(M + "Kredit :  " + B(11) + "64,206.00") + tail},
        {"several ways", split, 0,
         Ln(M + "Bayar  :  " + B(11) + "64,206.00") + Ln(M + ">>> PAID BY SPLIT <<<" + B(9)) + Ln(M + D(28)) +
             Ln(M + "PaidBy  : CASH") + Ln(M + "Amount  : " + B(11) + "50,000.00") + Ln(M + D(28)) +
             Ln(M + "PaidBy  : voucher") + Ln(M + "Amount  : " + B(12) + "4,206.00") + Ln(M + "Voucher : V-9") +
             Ln(M + D(28)) + Ln(M + "PaidBy  : CREDITCARD") + Ln(M + "Amount  : " + B(11) + "10,000.00") +
             Ln(M + "Type    : 0 - VISA") + Ln(M + "Name    : BUDI") + Ln(M + "Number  : ************1234") +
             Ln(M + "Expire  : 12/31/2028") + Ln(M + D(28)) + Ln(M + "PaidBy  : GIRO") +
             Ln(M + "Amount  : " + B(16) + "0.00") + Ln(M + "Number  : G-1") + Ln(M + "Bank    : BCA") +
             Ln(M + "J Tempo : 1/15/2027") + tail},
    };
    for (const Case& c : cases) {
        printer.mExtraQty = c.extraQty;
        printer.PrintPayment(c.pay);
        modLPT::EndPrint();
        EXPECT_EQ(Printed(), c.expected) << c.name;
    }
}

// Every text the printout takes from the bill, the payment or the settings
// prints as it would without its control characters (C0, DEL, C1: an ESC
// that starts a command, GS V the paper cut, SOH, a CSI), in both layouts of
// the lines and for a card and a payment in several ways: not one reaches
// the printer, the printout's own codes stay, and the columns stay as they
// were.
TEST_F(PrintTest, NoControlCharacterOfTheDataReachesThePrinter) {
    const std::string dirt = "\x1b\x1d\x01\x1c\x1f\x7f\xC2\x80\xC2\x9b\xC2\x9f";
    PaymentOnReceipt card{1,  "64206", "0", "64206", {"A - DEBIT CARD", "BUDI", "4111 1111 1111 1234", "12/31/2028"},
                          {}, "C001",  true};
    PaymentOnReceipt split{9,
                           "64206",
                           "0",
                           "64206",
                           {},
                           {{"voucher", rt::Currency::fromInt(4206), {"V-9"}},
                            {"CREDITCARD", rt::Currency::fromInt(50000), {"0 - VISA", "BUDI", "***1234", "12/31/2028"}},
                            {"GIRO", rt::Currency::fromInt(10000), {"G-1", "BCA", "1/15/2027"}}},
                           "C001",
                           true};
    gHeader3 = "Telp. 123";
    gFooter3 = "Sampai jumpa";
    nota.retur = true;
    nota.returNo = "A-000";
    // The bill in both layouts, then the two payments: the bytes the printer got.
    const auto printAll = [&] {
        std::string bytes;
        for (const char* layout : {"1", "2"}) {
            Ini("POS", "PrintMultiLine", layout);
            printer.PrintBill(nota);
            bytes += Printed();
        }
        for (const PaymentOnReceipt* pay : {&card, &split}) {
            printer.PrintPayment(*pay);
            modLPT::EndPrint();
            bytes += Printed();
        }
        return bytes;
    };
    const std::string clean = printAll();
    ASSERT_NE(clean.find(Ln("\x1b@\x1bP\x0f\x1b"
                            "E  " +
                            B(16) + "TOKO MAJU")),
              std::string::npos);
    const auto soil = [&dirt](std::string& text) { text.insert(text.size() / 2, dirt); };
    for (std::string* text : {&gHeader1, &gHeader2, &gHeader3, &gFooter1, &gFooter2, &gFooter3, &gUserID, &nota.number,
                              &nota.returNo, &card.card.type, &card.customer, &split.customer})
        soil(*text);
    for (till::BillLine& line : nota.lines) {
        soil(line.item);
        soil(line.description);
    }
    for (PayWay& way : split.ways)
        for (std::string& detail : way.details) soil(detail);
    EXPECT_EQ(printAll(), clean);
}

TEST_F(PrintTest, WindowsPrinterModeDrawsTheTextsWithoutMarginOrCodes) {
    Ini("POS", "Draft", "0");
    gFontSize = 9;
    ui::SystemTextPrinter& system = WinPrinter::Printer();
    system.SetOutputFile(QString::fromStdString(dir_.file("nota.pdf")));
    printer.PrintBill(nota);
    EXPECT_TRUE(std::filesystem::exists(dir_.file("nota.pdf")));
    const auto& lines = system.Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].text.toStdString(), B(16) + "TOKO MAJU");
    EXPECT_EQ(lines[0].fontName.toStdString(), "Courier New");
    EXPECT_EQ(lines[0].fontSize, 9);
    EXPECT_EQ(lines[3].text.toStdString(), D(40));
    EXPECT_EQ(lines[4].text.toStdString(), "Kopi Susu" + B(7) + " " + " 15,000.00" + "  30,000.00");
    EXPECT_EQ(lines.back().text.toStdString(), "TOTAL  :  " + B(11) + "64,206.00");
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

}  // namespace
