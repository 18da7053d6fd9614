/*
 * Creates and fills LovItem before each test, with rows picked for the awkward cases of filtering:
 * a quote, a literal asterisk, a zero stock and a Null description.
 */
#pragma once
// A small item table for the pick-list tests.
#include "tests/pos/DatabaseFixture.h"

class LovFixture : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Exec("CREATE TABLE [LovItem] ([Kode] TEXT(10), [Description] TEXT(50), [Harga] CURRENCY, [Stok] LONG)");
        // The doubled quote is SQL escaping: B02 is stored as Ab's burger.
        const char* rows[] = {
            "'A01', 'Abon sapi', 12500, 12",    "'A02', 'Air mineral', 3000, 40", "'B01', 'Bakso urat', 15000, 5",
            "'B02', 'Ab''s burger', 20000, 11", "'C01', 'Cokelat 50*', 8000, 0",  "'C02', Null, 9000, 100",
        };
        for (const char* r : rows) Exec(std::string("INSERT INTO [LovItem] VALUES (") + r + ")");
    }
};
