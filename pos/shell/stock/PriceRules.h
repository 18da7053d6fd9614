#pragma once
// The price manager's arithmetic and its write: the new sales price of an item
// by one of the four methods, the rounding to a unit, and the writing of a
// run's prices by one UPDATE that works each price out in the database with
// the same exact arithmetic.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Exact.h"

namespace PriceRules {

// The methods in the order of their options on the form.
enum Method { Persen = 0, Nominal = 1, Markup = 2, Margin = 3 };
// The base price of the percent and nominal methods.
enum Base { HargaBeli = 0, HargaJual = 1 };

// The new price from the method's value (a percent for the percent methods,
// 10 for 10 %; an amount for the nominal one), the purchase price b and the
// sales price j, worked out exactly from the percent as typed (the price
// times the percent over 100, never a rounded rate) and rounded once, half to
// even at the fourth place. The margin method refuses a percent of 100 or more
// (rt::Error 5, "Margin harus kurang dari 100% !"): the price would be a
// division by zero or negative.
rt::Currency NewPrice(Method method, Base base, rt::Exact value, rt::Currency b, rt::Currency j);

// The unit of a rounding level (list index 0..5): 0 none, then 1, 10, 100,
// 1000, 10000.
int Unit(int tingkat);
// Rounds p to the unit of level `tingkat` in direction `bulat` (0 nearest,
// halves to even; 1 up, 2 down, both from p rounded half to even to a whole
// number, up away from zero and down toward it). Level 0 keeps the two places
// the list shows, halves away from zero.
rt::Currency RoundPrice(rt::Currency p, int tingkat, int bulat);

// One run's rule, as the form's boxes give it.
struct Rule {
    Method method = Persen;
    Base base = HargaBeli;
    rt::Exact value;  // as NewPrice takes it: a percent, or an amount for Nominal
    int tingkat = 0;
    int bulat = 0;
};
// The price the run lists and writes for an item: the exact price of NewPrice
// rounded once as RoundPrice rounds (never first at the fourth place: -3.590656 %
// of 54.9376 is 52.96497996..., 52.96 to the cent).
rt::Currency ListPrice(const Rule& rule, rt::Currency b, rt::Currency j);
// The same price as a Jet SQL expression over the item's [Cost] and [Retail]
// (the database's exact money functions, a Null price counting as 0).
std::string ListPriceSql(const Rule& rule);

// Writes the rule's new price to every item of the category (CategoryItems,
// every item for an empty code) but the skipped codes, in one transaction
// (one UPDATE when no code is skipped). `listed` is the number of items the run showed to be written:
// when the category holds another number by now, nothing is written and the
// run is refused (rt::Error, "Data barang sudah berubah, hitung ulang harga
// !"). On any error nothing is written and the error is passed on.
void WriteNewPrices(ado::Connection& conn, const Rule& rule, const std::string& category,
                    const std::vector<std::string>& skipped, long listed);

}  // namespace PriceRules
