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

}  // namespace ado
