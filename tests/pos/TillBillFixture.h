#pragma once
// A till database with a few items, tables and a warehouse, lent to the
// library as the program lends it, and helpers that build a bill's values
// and read back what a save stored.
#include <array>
#include <string>
#include <vector>

#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/till/store/modNota.h"
#include "tests/pos/DatabaseFixture.h"

// A numbering over [system variabel] for the tests of the save's database
// side: "POS-" and a five-digit counter, the next number no bill holds.
inline modNota::Numbering TestNumbering(const ado::ConnectionPtr& conn) {
    auto counter = [conn] {
        auto rs = conn->Execute("SELECT VarValue FROM [system variabel] WHERE VarName='TEST Numbering'");
        return rs->EOF_() ? 1 : static_cast<int>(rt::Val(rt::CStr(rs->Fields(0L).Value())));
    };
    auto format = [](int n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "POS-%05d", n);
        return std::string(buf);
    };
    auto store = [conn](int n) {
        long touched = 0;
        conn->Execute(
            "UPDATE [system variabel] SET VarValue='" + std::to_string(n) + "' WHERE VarName='TEST Numbering'",
            &touched);
        if (touched == 0)
            conn->Execute(
                "INSERT INTO [system variabel] (VarName, VarLen, VarValue, Keterangan) VALUES "
                "('TEST Numbering', 1, '" +
                std::to_string(n) + "', 'nil')");
    };
    modNota::Numbering n;
    n.NextNumber = [=] {
        // The counter's row locked first, as the till's own numbering does:
        // tills saving at once on a server draw one after the other.
        conn->Execute("UPDATE [system variabel] SET VarValue=VarValue WHERE VarName='TEST Numbering'");
        int c = counter();
        for (;;) {
            auto rs = conn->Execute("select count(1) from Invoice where [Invoice Number]=" + tol::SqlQuote(format(c)));
            if (rt::CLng(rs->Fields(0L).Value()) == 0) return format(c);
            store(++c);
        }
    };
    n.Advance = [=] { store(counter() + 1); };
    return n;
}

class TillBillFixture : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        tol::gobjConnection.replace(gAdoConnection);
        Exec(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('KOPI', 'Kopi tubruk', 10000, "
            "True)");
        Exec(
            "INSERT INTO Inventory ([Item Number], Description, Retail, Taxable) VALUES ('TEH', 'Teh manis', 5000, "
            "False)");
        for (const char* t : {"M1", "M2", "M3"})
            Exec(std::string("INSERT INTO [FB Room] ([Room Code], [Room Name], Status, Nota) VALUES ('") + t +
                 "', 'Meja " + t + "', 0, '')");
        Exec("INSERT INTO [Shipping Locations] ([Location Number]) VALUES ('GD-UTAMA')");
        Exec("UPDATE Preferences SET [Inventory Sales]=4100");
    }
    void TearDown() override {
        tol::gobjConnection.reset();
        DatabaseFixture::TearDown();
    }

public:
    // A bill line from the texts of a grid row: line number, code,
    // description, quantity, unit, price, discount amount, discount rate,
    // amount, descriptor (a blank number is 0).
    using Cells = std::array<std::string, 10>;
    static till::BillLine LineOf(const Cells& c) {
        auto number = [](const std::string& text) {
            rt::Exact e;
            rt::Exact::parse(text, e);
            return e;
        };
        till::BillLine l;
        l.lineNumber = static_cast<int32_t>(rt::Val(c[0]));
        l.item = c[1];
        l.description = c[2];
        l.qty = number(c[3]);
        l.unit = c[4];
        l.price = number(c[5]).toCurrency();
        l.discount = number(c[6]).toCurrency();
        l.rate = number(c[7]);
        l.amount = number(c[8]).toCurrency();
        l.promo = c[9];
        return l;
    }
    static till::BillLine Row(const std::string& code, const std::string& qty, const std::string& price,
                              const std::string& amount, const std::string& rate = "0",
                              const std::string& discAmount = "0", const std::string& descriptor = "",
                              const std::string& unit = "PCS") {
        return LineOf({"", code, "Barang " + code, qty, unit, price, discAmount, rate, amount, descriptor});
    }

protected:
    // A new bill for table M1 with the given rows.
    modNota::SaveArgs NewBill(std::vector<till::BillLine> lines) {
        modNota::SaveArgs a;
        a.header.state = 1;
        a.header.number = "POS-00001";
        a.header.date = rt::DateTime::fromParts(2026, 3, 14, 12, 30, 0);
        a.header.customer = "TUNAI";
        a.header.salesman = "ANI";
        a.header.comments = "POS-1-ani";
        a.header.total = rt::Currency::fromInt(15000);
        a.header.ppnPrc = rt::Exact::fromRaw(100000);  // 0.1
        a.header.ppnAmount = rt::Currency::fromInt(1500);
        a.booking.roomCode = "M1";
        a.booking.totalPerson = "2";
        a.booking.waiter = "Budi";
        a.booking.firstSave = true;
        a.lines = std::move(lines);
        a.taxSetting = rt::Exact::fromRaw(100000);  // 0.1
        a.warehouse = "GD1";
        a.numbering = TestNumbering(gAdoConnection);
        return a;
    }

    // The first field of the first row of a query (Null when none).
    rt::Variant Value(const std::string& sql) {
        auto rs = gAdoConnection->Execute(sql);
        return rs->EOF_() ? rt::Variant::Null() : rs->Fields(0L).Value();
    }
    long Count(const std::string& sql) { return rt::CLng(Value(sql)); }

    // The save of a is refused in the step named and leaves the database as
    // it found it.
    void ExpectSaveUndone(const modNota::SaveArgs& a, const std::string& procedure) {
        const std::string before = Dump();
        try {
            modNota::SaveNota(gAdoConnection, a);
            ADD_FAILURE() << "the save went through";
        } catch (const modNota::SaveFailed& e) {
            EXPECT_EQ(e.Procedure, procedure) << e.Description;
        }
        EXPECT_EQ(Dump(), before);
    }

    // Every row of the tables a save writes, as text: two equal dumps mean
    // the save left the database as it found it.
    std::string Dump() {
        std::string out;
        for (const char* t : {"Invoice", "Invoice Lineitems", "FB Room Reservation", "FB Room", "system variabel"}) {
            auto rs = gAdoConnection->Execute(std::string("SELECT * FROM [") + t + "]");
            out += std::string("== ") + t + "\n";
            for (; !rs->EOF_(); rs->MoveNext()) {
                for (long i = 0; i < rs->FieldCount(); ++i) {
                    const rt::Variant v = rs->Fields(i).Value();
                    out += (v.isNull() ? std::string("<null>") : rt::CStr(v)) + "|";
                }
                out += "\n";
            }
        }
        return out;
    }
};
