#pragma once
// What a new database on PostgreSQL is given before its tables: the citext
// extension, the catalog of the columns' Jet types, the saved-query table and
// the Jet functions the statements call.
namespace ado {

// The catalog tables, made in the database's schema.
extern const char* const kPgCatalogSql;
// The functions, made once in a database (schemas of one database share them).
extern const char* const kPgFunctionsSql;
// The exact money functions (money_scale, money_round, money_add,
// money_price, money_list_price: see SqliteFunctions.h), made in a database that does not have
// them all yet.
extern const char* const kPgMoneyFunctionsSql;
// An SQL condition: the database has every one of them.
extern const char* const kPgMoneyFunctionsMade;

// The trigger function that makes a counter column's numbering follow the
// numbers given to rows, made in a database that does not have it yet.
extern const char* const kPgCounterFunctionSql;
// An SQL condition: the database has it.
extern const char* const kPgCounterFunctionMade;
// An SQL condition over the schema's catalog: every counter column of its
// tables has its trigger (a database made before them has none).
extern const char* const kPgCountersFollow;
// Gives the counter columns that lack it their trigger, moves each one's
// numbering past the largest number its rows hold, and makes it hold each
// number once where no number is stored twice yet; run after
// kPgCounterFunctionSql, in its transaction.
extern const char* const kPgCountersUpgradeSql;

}  // namespace ado
