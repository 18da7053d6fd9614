#pragma once
// The sales report per payment method: every payment dated within the
// period, grouped by the way it was paid (cash, each card type, voucher...),
// one row per payment with its bill's gross, discounts, tax and net amount
// and the amount paid, a subtotal per method and a grand total.
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/runtime/DateTime.h"
#include "pos/shell/reports/BillListLayout.h"

class c_rpt_JualJenisBayar {
public:
    c_rpt_JualJenisBayar();
    void Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo);

    // The method a payment is grouped by: [how paid], or for "CREDITCARD" the
    // card type's name ("0 - VISA" gives VISA).
    static std::string payment_method(const rt::Variant& howPaid, const rt::Variant& cardType);

private:
    bool load_payment(ado::RecordsetPtr& rs, const rt::DateTime& dateFrom, const rt::DateTime& dateTo);
    void print_method_head(const std::string& method);
    void print_sub_total(const rpt::BillListLayout::Amounts& sums);
    void print_grand_total(const rpt::BillListLayout::Amounts& sums);

    std::unique_ptr<rpt::BillListLayout> page_;
};
