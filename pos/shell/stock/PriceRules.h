#pragma once
// The price manager's arithmetic and its write: the new sales price of an item
// by one of the four methods, the rounding to a unit, and the writing of a
// run's prices in one transaction.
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

// The new price from the method's value s (a fraction for the percent
// methods, an amount for the nominal one), the purchase price b and the
// sales price j, worked out exactly and rounded half to even at the fourth
// place. The margin method refuses a rate of 1 (100 %) or more
// (rt::Error 5, "Margin harus kurang dari 100% !"): the price would be a
// division by zero or negative.
rt::Currency NewPrice(Method method, Base base, rt::Exact s, rt::Currency b, rt::Currency j);

// The unit of a rounding level (list index 0..5): 0 none, then 1, 10, 100,
// 1000, 10000.
int Unit(int tingkat);
// Rounds p to the unit of level `tingkat` in direction `bulat` (0 nearest,
// halves to even; 1 up; 2 down, both from p rounded to a whole number).
// Level 0 leaves p as it is.
double RoundPrice(double p, int tingkat, int bulat);

struct NewRetail {
    std::string itemNumber;
    double price = 0;
};
// Writes every price of a run in one transaction on conn: all of them or,
// on an error, none (the error is passed on after the rollback).
void WritePrices(ado::Connection& conn, const std::vector<NewRetail>& prices);

}  // namespace PriceRules
