#pragma once
// The sales of a period summed per item (c_rpt_JualItem) or per item within
// item category (c_rpt_JualItemCat): for every item the gross amount, the
// item discounts and the net amount of the lines of paid, not voided bills
// with a payment in the period, sub-totals per category in the second, and a
// grand total.
#include <memory>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/PrintPreview.h"
#include "pos/shell/reports/c_Rpt.h"

namespace rpt {

// Sums that start empty: an empty sum prints as an empty cell and adds as 0.
struct ItemTotals {
    bool set = false;
    rt::Currency gross, discount, net;
    void Add(const ItemTotals& o) {
        set = true;
        gross += o.gross;
        discount += o.discount;
        net += o.net;
    }
};

class ItemSalesReport {
public:
    explicit ItemSalesReport(bool perCategory);
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);

    // A page is full when an item row brings the line count above this.
    static constexpr long kLastLine = 50;

private:
    void PageHead();
    void PrintItem(long row, const std::string& item, const std::string& description, const ItemTotals& t);
    void PrintTotals(const std::string& label, const ItemTotals& t, bool closingRuler);

    bool perCategory_;
    std::string title_;
    ui::PrintPreview preview_;
    c_Rpt rpt_;
    long page_ = 0;
    long lines_ = kLastLine;
    rt::DateTime from_, to_;
};

}  // namespace rpt

class c_rpt_JualItem {
public:
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) { report_.Preview(dateFrom, dateTo); }

private:
    rpt::ItemSalesReport report_{false};
};

class c_rpt_JualItemCat {
public:
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) { report_.Preview(dateFrom, dateTo); }

private:
    rpt::ItemSalesReport report_{true};
};
