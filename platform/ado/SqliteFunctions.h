#pragma once
// The Jet functions that statements call (IIf, Nz, Format, Val, Left, Year,
// CLng, Round...), registered on an SQLite connection as jet_<name>; the
// translator renames the calls. Now(), Date() and Time() read the program's
// clock (rt::Now), so tests that fix the clock fix them too.
// Beside them, the exact money functions that a statement computes amounts
// with (on PostgreSQL the same names over NUMERIC, PostgresFunctions.cpp),
// over the amounts' ten-thousandths as rt::Currency does, never a double:
//   money_scale(a, n, d)     a x n / d, rounded once, half to even at 4 places
//   money_round(a, unit, h)  a as a whole number of units, h: 0 halves to even,
//                            1 halves away from zero, 2 up, 3 down (rt::Rounding)
//   money_add(a, b)          a + b
//   money_price(a, n, d, b, unit, h)
//                            a price worked out in one call: a (Null as 0)
//                            scaled as money_scale(a, n, d), plus b, then as
//                            money_round(p, unit, h); up (2) and down (3) go
//                            from p first rounded half to even to a whole number
//   money_list_price(a, n, d, b, unit, h)
//                            the same price rounded once: a x n / d + b worked
//                            out whole and taken to the unit (rt::ScaleToUnit),
//                            up and down from its whole number half to even
#include <sqlite3.h>

namespace ado {

void RegisterJetFunctions(sqlite3* db);

}  // namespace ado
