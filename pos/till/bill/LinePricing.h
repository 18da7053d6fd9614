#pragma once
// The arithmetic of a bill line and of the bill's totals, apart from the
// screen: the price, rate and promotion descriptor an item gets when its code
// is entered, the line's discount and amount from the row's texts, and the
// discount, service charge, tax and total of a subtotal.
//
// A promotion descriptor is the text stored with the line, fields separated
// by ";":  "Category=1;Tipe=1;Nilai=1000", "Category=1;Tipe=2;Nilai=0.1",
// "Category=2;Qty=3;Nilai=1;Disc=0.1;PROMO1", "Category=3;Tipe=1;Qty=5;Nilai=2000",
// "Category=3;Tipe=2;Qty=5;Nilai=0.1", "Category=4;Nilai=7500"; empty for none.
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Variant.h"

namespace till {

// A rate as the till computes with it: a value above 1 is a percent.
double RateFraction(double value);

// The active promotion of an item: one [Promosi_Disc] row.
struct Promotion {
    rt::Variant category;
    rt::Variant tipe;
    rt::Variant nilai;
    rt::Variant qty;
    std::string code;
};

// What an item's row gets when its code is entered.
struct ItemPrice {
    float rate = 0;     // line discount rate
    float price = 0;    // unit price
    std::string promo;  // promotion descriptor
};

// The price, rate and descriptor of an item with its retail price, its own
// discount rate (already a fraction) and its active promotion, if any.
// Raises when a Regular Nominal promotion meets a retail price of 0, or a
// Regular or Set One Price promotion has no value.
ItemPrice PriceItem(double retail, double itemRate, const std::optional<Promotion>& promotion);

// A line worked out from the texts of its quantity, price, rate and
// promotion descriptor cells.
struct LineAmount {
    double discount = 0;  // the line's discount amount
    float rate = 0;       // the rate that stands in the row afterwards
    double amount = 0;    // quantity x price - discount (an empty quantity counts 1)
    bool promotion = false;  // the row carries a promotion (its code shows red)
};
LineAmount CalcLine(const std::string& qtyText, const std::string& priceText, const std::string& rateText,
                    const std::string& promoText);

// The bill's totals: discount on the subtotal, service charge on the
// discounted subtotal, tax on that plus the service charge; each amount
// rounded to whole Rupiah, an exact half to the even neighbour.
struct NotaTotals {
    rt::Currency discount;
    rt::Currency service;
    rt::Currency tax;
    rt::Currency total;
};
NotaTotals CalcTotals(rt::Currency subTotal, rt::Currency discountRate, double serviceRate, double taxRate);

}  // namespace till
