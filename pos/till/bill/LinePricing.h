#pragma once
// The arithmetic of a bill line and of the bill's totals, apart from the
// screen: the price, rate and promotion descriptor an item gets when its code
// is entered, the line's discount and amount, and the discount, service
// charge, tax and total of a subtotal. Amounts are rt::Currency, quantities
// and rates rt::Exact: every figure is worked out on decimals, never on
// binary fractions.
//
// A promotion descriptor is the text stored with the line, fields separated
// by ";":  "Category=1;Tipe=1;Nilai=1000", "Category=1;Tipe=2;Nilai=0.1",
// "Category=2;Qty=3;Nilai=1;Disc=0.1;PROMO1", "Category=3;Tipe=1;Qty=5;Nilai=2000",
// "Category=3;Tipe=2;Qty=5;Nilai=0.1", "Category=4;Nilai=7500"; empty for none.
// A line holds it right-aligned in a field of 50 characters (LineDescriptor).
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Variant.h"

namespace till {

// A rate as the till computes with it: a value above 1 is a percent.
rt::Exact RateFraction(rt::Exact value);
// A discount rate as the till computes with it: a value above 1 is a
// percent, and no discount takes more than the whole line (150 % is 100 %).
rt::Exact DiscountFraction(rt::Exact value);

// The active promotion of an item: one [Promosi_Disc] row.
struct Promotion {
    rt::Variant category;
    rt::Variant tipe;
    rt::Variant nilai;
    rt::Variant qty;
    std::string code;
};

// What an item's line gets when its code is entered.
struct ItemPrice {
    rt::Exact rate;       // line discount rate, kept exactly
    rt::Currency price;   // unit price
    std::string promo;    // promotion descriptor
    std::string refusal;  // a stored rate not charged, told to the cashier (Indonesian); empty when none
};

// The price, rate and descriptor of an item with its retail price, its own
// discount rate (already a fraction) and its active promotion, if any.
// Raises when a Regular Nominal promotion meets a retail price of 0, or a
// Regular or Set One Price promotion has no value.
ItemPrice PriceItem(rt::Currency retail, rt::Exact itemRate, const std::optional<Promotion>& promotion);

// The same of an item with its rates as stored: its own [Discount Percent]
// and its promotion's discount rate (Regular or Range Qty) are read as every
// stored rate is (StoredPercent: 1 or less a fraction, above 1 a percent).
// One below 0, past 100 % or of more than four places of a percent counts
// 0, and `refusal` names the item and the rate. So does a promotion's amount
// below 0 (a Regular or Range Qty Nominal's, never charged as a surcharge);
// a Set One Price below 0 is no price: the item is sold as without it.
ItemPrice PriceStoredItem(const std::string& item, rt::Currency retail, const rt::Variant& itemRate,
                          std::optional<Promotion> promotion);

// A promotion descriptor as a line holds and stores it: right-aligned in a
// field of 50 characters, as stored lines keep it; a longer one (an Extra
// Qty promotion whose code fills most of its 50-character column) whole,
// never cut or lost.
std::string LineDescriptor(const std::string& promo);

// A stored line's rate and promotion descriptor as a reopened bill charges
// them. The line's rate (its item's, a Regular promotion's or one typed) and
// the rate its descriptor holds (an Extra Qty's Disc, the item's own rate at
// the entry; a Range Qty Discount's Nilai) are read as every stored rate is
// (StoredPercent): one below 0, past 100 % or of more than four places of a
// percent counts 0 (the descriptor's is written 0), and `refusal` names the
// item and the rate, as at the item's entry. So does the amount a Regular or
// Range Qty Nominal descriptor holds below 0; a Regular Nominal line's own
// rate only shows its amount and is not read. Anything else is kept as stored.
struct ChargedLine {
    rt::Exact rate;
    std::string promo;
    std::string refusal;  // told to the cashier (Indonesian); empty when none
};
ChargedLine ChargedStoredLine(const std::string& item, const rt::Variant& rate, const std::string& promo);

// The amount a Regular Nominal promotion descriptor takes off each unit;
// none for any other descriptor. Such a line's discount is the amount, not
// its rate.
std::optional<rt::Exact> NominalOffEachUnit(const std::string& promo);

// A line worked out from its quantity, price, rate and promotion descriptor.
struct LineAmount {
    rt::Currency discount;   // the line's discount amount
    rt::Exact rate;          // the line's rate afterwards (a fraction)
    rt::Currency amount;     // quantity x price - discount (a quantity of 0 counts 1)
    bool promotion = false;  // the line carries a promotion (its code shows red)
};
LineAmount CalcLine(rt::Exact qty, rt::Currency price, rt::Exact rate, const std::string& promo);

// The bill's totals: discount on the subtotal, service charge on the
// discounted subtotal, tax on that plus the service charge; each amount
// rounded to whole Rupiah, an exact half to the even neighbour.
struct NotaTotals {
    rt::Currency discount;
    rt::Currency service;
    rt::Currency tax;
    rt::Currency total;
};
NotaTotals CalcTotals(rt::Currency subTotal, rt::Exact discountRate, rt::Exact serviceRate, rt::Exact taxRate);

}  // namespace till
