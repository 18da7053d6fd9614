#include "pos/shell/stock/LabelRun.h"

#include "core/items/Inventory.h"
#include "platform/runtime/Format.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/stock/DoSPrinter.h"

namespace LabelRun {
namespace {

std::string Price(const tol::Inventory& item) { return rt::Format(rt::Variant(item.Retail()), "#,###"); }
// The item's texts as the label prints them: without a control character,
// which the printer would take as a command; the label's own codes stay.
std::string Name(const tol::Inventory& item) { return modString::StripControlChars(item.Description()); }
std::string Code(const tol::Inventory& item) { return modString::StripControlChars(item.ItemNumber()); }

// Each line is built just before it is printed: a FontReset inside a line
// queues its extra reset ahead of that very line.
void PriceLabel(DoSPrinter& prn, const tol::Inventory& item) {
    prn.PrintLN(" ");
    prn.PrintLN(prn.FontReset() + DoSPrinter::FontCondens() + Name(item));
    prn.PrintLN(DoSPrinter::FontDouble() + DoSPrinter::Bold() + Code(item));
    prn.PrintLN(DoSPrinter::FontSize10() + "Rp. " + Price(item));
    prn.PrintLN(".");
    prn.PrintLN(" ");
}

void BarcodeLabel(DoSPrinter& prn, const tol::Inventory& item) {
    prn.PrintLN(prn.FontReset() + DoSPrinter::FontBarcode() + Code(item));
    for (int i = 0; i < 4; ++i) prn.PrintLN(" ");
    prn.PrintLN(prn.FontReset() + DoSPrinter::FontCondens() + Name(item));
    prn.PrintLN(DoSPrinter::FontDouble() + DoSPrinter::Bold() + Code(item) + "  Rp. " + Price(item));
    prn.PrintLN(".");
}

}  // namespace

void Print(const std::vector<Row>& rows, bool barcode) {
    DoSPrinter prn;
    prn.setDestination(2);
    prn.setFilename("C:\\OUTPUT.TXT");
    if (prn.OpenPort()) {
        prn.setPageWidth(40);
        for (const Row& row : rows) {
            if (!row.print) continue;
            tol::Inventory item;
            if (!item.Load(rt::Variant(row.code))) continue;
            barcode ? BarcodeLabel(prn, item) : PriceLabel(prn, item);
        }
    }
    prn.ClosePort();
}

}  // namespace LabelRun
