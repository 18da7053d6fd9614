#pragma once
// A label run on the dot-matrix printer: six lines of a price label or eight
// of a barcode label for each ticked row whose code names an item.
#include <string>
#include <vector>

namespace LabelRun {

struct Row {
    bool print = false;
    std::string code;
};

// Prints the ticked rows on "LPT1" (40 characters a line); rows whose code
// names no item are skipped. Nothing is printed when the port cannot open.
void Print(const std::vector<Row>& rows, bool barcode);

}  // namespace LabelRun
