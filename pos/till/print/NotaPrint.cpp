#include "pos/till/print/NotaPrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/Characters.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/WinPrinter.h"
#include "pos/till/print/modLPT.h"

namespace {

using modString::PadCenter;
using modString::PadLeft;
using modString::PadNumber;
using modString::PadRight;
// Every text the printout takes from the bill, the payment or the settings
// passes this before it is laid out: no control character of the data
// reaches the printer as a command (an ESC, GS V the paper cut), and the
// columns count what is printed. The printout's own codes are added around.
using modString::StripControlChars;

// The mode and widths of the printout under way, read from the settings as
// each part of it starts.
struct NotaLayout {
    bool text = true;
    int lineLength = 50;
    int margin = 0;
};
NotaLayout layout;
void ReadLayout() {
    layout.text = modSetting::GetDraft();
    layout.lineLength = modLPT::LineLength();
    layout.margin = std::max<int>(gMarginKiri, 0);
}

bool TextMode() { return layout.text; }
int Margin() { return layout.margin; }
std::string M() { return std::string(static_cast<size_t>(Margin()), ' '); }
int L() { return layout.lineLength; }
std::string Rule(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), '-'); }

// A line in either mode: in text mode with the left margin in front, in
// Windows-printer mode as it is.
void Emit(const std::string& content) {
    if (TextMode())
        modLPT::PrintLine(M() + content);
    else
        WinPrinter::PrintLine(content);
}

// A number read from a box of the sale screen.
rt::Variant NumberOf(const std::string& text) { return rt::Variant(rt::CDbl(rt::Variant(text))); }

// A line's rate (a fraction) as printed: by the numeric picture, or with
// every place it has where the picture would show another rate (0.015 is no
// "0.02"); stars where that does not fit the column.
std::string PadRate(rt::Exact rate, long width) {
    const std::string shown = PadNumber(rt::Variant(rate.toCurrency()), width);
    rt::Exact back;
    if (rt::Exact::parse(rt::Trim(shown), back) && back == rate) return shown;
    return PadLeft(rt::Variant(rate.text()), width);
}

// A rate (a fraction) as the per-cent figure printed.
rt::Variant Percent(rt::Exact rate) { return rt::Variant((rate * rt::Exact::fromInt(100)).text()); }

void ReportFault(const std::exception& e, const char* label) {
    const auto* err = dynamic_cast<const rt::Error*>(&e);
    modError::LogError(err ? err->Number : 0, err ? err->Description : e.what(), label, "TOLVANE");
}

// A label-and-amount block of the totals. In text mode it is right-aligned to
// the line length less the left margin, so that margin and block together fit
// the line and the channel's cut takes no digit; a block wider than that
// loses the front of its label, never its amount.
void EmitTotal(const std::string& block) {
    if (!TextMode()) {
        WinPrinter::PrintLine(block);
        return;
    }
    const size_t width = static_cast<size_t>(std::max(L() - Margin(), 0));
    std::string content =
        block.size() >= width ? block.substr(block.size() - width) : std::string(width - block.size(), ' ') + block;
    modLPT::PrintLine(M() + content);
}

// A line of columns that holds amounts: an item line, a payment's amount.
// Each column is padded to its width, a number right-aligned in it. In text
// mode margin and columns may come to more than the line length (widths set
// wider than the line), and the channel would cut the end of the line, the
// last digits of its amount with it. So the blanks in front of the numbers
// give way first, from the last column back, each number keeping one blank
// before it; the line then looks as it would with narrower columns, its
// amount still at the line's end. A line that is still too long breaks
// before the column that does not fit, and the columns on the next lines
// stand right-aligned to the line's end, as the totals do. A name or code
// wider than the whole line is cut, as a column cuts it.
void EmitColumns(const std::vector<std::string>& columns) {
    std::string whole;
    for (const std::string& c : columns) whole += c;
    const long width = std::max(L() - Margin(), 0);
    long excess = rt::CharacterCount(whole) - width;
    if (!TextMode() || excess <= 0) {
        Emit(whole);
        return;
    }
    const auto blanksInFront = [](const std::string& c) {
        const size_t first = c.find_first_not_of(' ');
        return first == std::string::npos || first == 0 ? 0L : static_cast<long>(first);
    };
    std::vector<std::string> squeezed = columns;
    for (size_t i = squeezed.size(); i-- > 1 && excess > 0;) {
        const long take = std::min(excess, blanksInFront(squeezed[i]) - 1);
        if (take <= 0) continue;
        squeezed[i].erase(0, static_cast<size_t>(take));
        excess -= take;
    }
    if (excess <= 0) {
        whole.clear();
        for (const std::string& c : squeezed) whole += c;
        Emit(whole);
        return;
    }
    std::string line;
    bool first = true;
    const auto flush = [&] {
        if (first) {
            Emit(line);
        } else {
            long over = rt::CharacterCount(line) - width;
            const long blanks = static_cast<long>(std::min(line.find_first_not_of(' '), line.size()));
            if (over > 0) line.erase(0, static_cast<size_t>(std::min(over, blanks)));
            Emit(rt::Space(std::max(width - rt::CharacterCount(line), 0L)) + line);
        }
        first = false;
    };
    for (const std::string& c : columns) {
        if (!line.empty() && rt::CharacterCount(line) + rt::CharacterCount(c) > width) {
            flush();
            line.clear();
        }
        line += c;
    }
    flush();
}

}  // namespace

long NotaPrint::ExtraQty(const std::string& quantity, const std::string& descriptor) {
    const std::vector<std::string> piece = rt::Split(descriptor, ";");
    if (piece.empty() || piece[0].empty() || piece[0].back() != '2' || piece.size() < 3) return 0;
    const long q = rt::CLng(rt::Variant(quantity));
    const long buy = rt::CLng(rt::Variant(piece[1].size() > 4 ? piece[1].substr(4) : std::string()));
    const long free = rt::CLng(rt::Variant(piece[2].size() > 6 ? piece[2].substr(6) : std::string()));
    if (buy == 0) rt::Raise(11, "Division by zero");
    return (q / buy) * free;
}

void NotaPrint::PrintBill(const NotaOnScreen& nota) {
    for (int copy = 0; copy < (gIsDoubleStruk ? 2 : 1); ++copy) {
        try {
            PrintHeader(nota);
        } catch (const std::exception& e) {
            // the header's own failure is passed over and logged; the lines still print
            modError::LogError(0, e.what(), "PrintHeader", "TOLVANE");
        }
        PrintDetail(nota);
        PrintFooter(nota);
        modLPT::EndPrint();
    }
}

void NotaPrint::PrintHeader(const NotaOnScreen& nota) {
    if (!gCetakNota) return;
    ReadLayout();
    const int width = L();
    if (TextMode()) {
        for (int i = 0; i < modSetting::GetMarginAtas(); ++i) modLPT::PrintLine(M() + " ");
        if (!rt::Trim(gHeader1).empty()) {
            modLPT::PrintLine(modLPT::Reset + modLPT::PicaCondensed + modLPT::BoldOn + M() +
                              PadCenter(StripControlChars(gHeader1), width));
            modLPT::PrintLine(M() + PadCenter(StripControlChars(gHeader2), width));
            modLPT::PrintLine(M() + PadCenter(StripControlChars(gHeader3), width));
        }
        if (nota.retur) modLPT::PrintLine(M() + "Nota RETUR: " + StripControlChars(nota.returNo));
        modLPT::PrintLine(modLPT::PicaCondensed + modLPT::BoldOn + M() + "Order#: " + StripControlChars(nota.number));
        const rt::DateTime stamp(std::floor(nota.date.serial) + rt::Time().serial);
        modLPT::PrintLine(M() + rt::Format(rt::Variant(stamp), "dd-mmm-yy hh:nn:ss"));
        modLPT::PrintLine(modLPT::BoldOff + modLPT::PicaCondensed + M() + Rule(width));
        return;
    }
    const bool slip = !gPrinterName.empty();
    if (slip) {
        WinPrinter::SetPrinter(modSetting::GetPrinterName());
        WinPrinter::SetFont(modSetting::GetPrinterFontName(), 2 * gFontSize);
    } else {
        WinPrinter::SetFont("Courier New", gFontSize);
    }
    if (nota.retur) WinPrinter::PrintLine("Nota RETUR: " + StripControlChars(nota.returNo));
    WinPrinter::PrintLine(PadCenter(StripControlChars(gHeader1), width));
    if (slip) WinPrinter::SetFontSize(gFontSize);
    WinPrinter::PrintLine(PadCenter(StripControlChars(gHeader2), width));
    WinPrinter::PrintLine(PadCenter(StripControlChars(gHeader3), width));
    WinPrinter::PrintLine(Rule(width));
}

void NotaPrint::PrintDetail(const NotaOnScreen& nota) {
    if (!gCetakNota) return;
    ReadLayout();
    mSubTotal = rt::Currency();
    mExtraQty = 0;
    try {
        const int perPage = modSetting::GetLinesPerPage();
        const int multiLine = modSetting::GetPrintMultiLine();
        int j = 0;
        for (size_t i = 0;; ++i) {
            if (++j == perPage) {
                modLPT::EndPage();
                win::MsgBox("Tolong ganti kertas. !", win::vbOKOnly);
                for (int k = 0; k < modSetting::GetMarginAtas(); ++k) Emit(" ");
                j = 0;
            }
            if (i >= nota.lines.size() || nota.lines[i].lineNumber == 0 || nota.lines[i].item.empty()) break;
            const till::BillLine& line = nota.lines[i];
            const std::string name = StripControlChars(rt::Trim(line.description));
            const rt::Variant price(line.price);
            const rt::Variant amount(line.amount);
            mSubTotal += line.amount;
            const std::string qty = line.qty.text();
            mExtraQty += static_cast<int>(ExtraQty(qty, line.promo));
            if (multiLine == 1) {
                EmitColumns(
                    {PadRight(name, gW_NamaBrg), " " + PadNumber(price, gW_Harga), PadNumber(amount, gW_Total)});
            } else {
                Emit(PadRight(StripControlChars(line.item), gW_KodeBrg) + PadRight(name, gW_NamaBrg));
                EmitColumns({PadRight(qty, gW_Qty) + "x ", PadNumber(price, gW_Harga),
                             " " + PadRate(line.rate, gW_Disc), PadNumber(amount, gW_Total)});
            }
        }
    } catch (const std::exception& e) {
        ReportFault(e, "PrintDetail@frmPOS");
    }
}

void NotaPrint::PrintFooter(const NotaOnScreen& nota) {
    if (!gCetakNota || !nota.printFooter) return;
    ReadLayout();
    try {
        const bool text = TextMode();
        const int width = text ? L() - Margin() : L();
        const std::string S = text ? std::string(static_cast<size_t>(std::max(width - 30, 0)), ' ') : "";
        const bool slip = !gPrinterName.empty();
        Emit(Rule(width));
        EmitTotal(S + PadRight("Jumlah : ", 10) + PadNumber(rt::Variant(mSubTotal), 20));
        EmitTotal(S + PadRight("Disc   : ", 10) + PadLeft(Percent(nota.discPrc), 5) + "%" +
                  PadNumber(rt::Variant(nota.discAmount), 14));
        if (modSetting::GetCetakServiceCharge())
            EmitTotal(S + PadRight("ServChg: ", 10) + PadLeft(Percent(nota.srvPrc), 5) + "%" +
                      PadNumber(rt::Variant(nota.srvAmount), 14));
        if (modSetting::GetCetakCreditCard())
            EmitTotal(S + PadRight("PPN    : ", 10) + PadNumber(rt::Variant(nota.ppnAmount), 20));
        Emit(Rule(width));
        if (!text && slip) WinPrinter::SetFontSize(2 * gFontSize);
        EmitTotal(S + PadRight("TOTAL  : ", 10) + PadNumber(rt::Variant(nota.total), 20));
        if (!text && slip) WinPrinter::SetFontSize(gFontSize);
    } catch (const std::exception& e) {
        ReportFault(e, "PrintFooter2");
    }
}

void NotaPrint::PrintPayment(const PaymentOnReceipt& pay) {
    if (!gCetakNota || !pay.printFooter) return;
    ReadLayout();
    const bool text = TextMode();
    const int width = L();
    if (!text && !gPrinterName.empty()) WinPrinter::SetFontSize(gFontSize);
    EmitColumns({PadRight("Bayar  : ", 10), PadNumber(NumberOf(pay.tendered), 20)});
    switch (pay.payType) {
    case 2:
        Emit(PadRight("PaidBy : ", 10) + "G.LEDGER");
        EmitColumns({PadRight("Kredit : ", 10), PadNumber(NumberOf(pay.total), 20)});
        break;
    case 0:
        Emit(PadRight("PaidBy : ", 10) + "CASH");
        EmitColumns({PadRight("Kembali: ", 10), PadNumber(NumberOf(pay.change), 20)});
        break;
    case 1:
        Emit(PadRight("PaidBy : ", 10) + StripControlChars(rt::Mid(pay.card.type, 5)));
        Emit(PadRight("CCNumbr: ", 10) + StripControlChars(MaskCardNumber(pay.card.number)));
        break;
    default: break;
    }
    if (mExtraQty > 0) {
        Emit("");
        Emit("Extra Qty=" + std::to_string(mExtraQty));
    }
    if (pay.payType == 9) {
        Emit(PadRight(">>> PAID BY SPLIT <<<", 30));
        for (const PayWay& w : pay.ways) {
            Emit(std::string(28, '-'));
            const auto detail = [&w](size_t i) { return StripControlChars(w.details[i]); };
            Emit("PaidBy  : " + StripControlChars(w.way));
            EmitColumns({"Amount  : ", PadNumber(rt::Variant(w.amount), 20)});
            if (rt::UCase(w.way) == "VOUCHER") {
                Emit("Voucher : " + detail(0));
            } else if (w.way == "CREDITCARD") {
                Emit("Type    : " + detail(0));
                Emit("Name    : " + detail(1));
                Emit("Number  : " + detail(2));
                Emit("Expire  : " + detail(3));
            } else if (w.way == "GIRO") {
                Emit("Number  : " + detail(0));
                Emit("Bank    : " + detail(1));
                Emit("J Tempo : " + detail(2));
            }
        }
    }
    Emit(Rule(width));
    for (const std::string* footer : {&gFooter1, &gFooter2, &gFooter3}) {
        const std::string text = StripControlChars(*footer);
        if (rt::CharacterCount(text) > 1) Emit(PadCenter(text, width));
    }
    Emit(PadCenter("ID Kasir: " + std::to_string(gComputerNo) + "-" + StripControlChars(gUserID), width));
    for (int i = 0; i < gMarginBawah; ++i) {
        if (text)
            modLPT::PrintLine(M() + " ");
        else
            WinPrinter::PrintLine(M() + " ");
    }
    if (!pay.customer.empty()) Emit(PadCenter("Cust     : " + StripControlChars(pay.customer), width));
    if (!text) WinPrinter::EndDoc();
}
