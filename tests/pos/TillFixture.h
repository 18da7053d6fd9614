/*
 * Lets a test drive the till's code against rows it has put in itself and read the outcome three
 * ways: from the tables, from the print file, and from the files handed to the viewer. SetUp
 * builds on DatabaseFixture, then redirects process-wide state (clock, ini settings, shared
 * connection, login globals, viewer) to this test. TearDown releases the document, viewer, clock
 * and connection before the base fixture goes down. The row helpers write straight to the tables,
 * past the till's own saving code.
 */
#pragma once
// A till with its database, its receipt channel writing to a print file in
// text mode, a fixed clock, and helpers that put items, packages, customers,
// tables and saved bills into the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/print/modLPT.h"
#include "tests/pos/DatabaseFixture.h"

class TillFixture : public DatabaseFixture {
protected:
    // The base runs first because gAdoConnection, lent to the library below, and the test's folder
    // belong to it. The user, computer number and print flag are plain globals that TearDown
    // leaves set, so each test gets them afresh here.
    void SetUp() override {
        DatabaseFixture::SetUp();
        rt::SetClock(rt::DateTime::fromParts(2026, 12, 14, 14, 30, 5));
        Ini("POS", "Draft", "1");
        Ini("POS", "PrintDestination", "1");
        Ini("Main", "PrintFile", PrintFile());
        Ini("POS", "LenChar", "40");
        tol::gobjConnection.replace(gAdoConnection);  // the library works on the till's connection
        gCetakNota = true;
        gUserID = "KASIR1";
        gComputerNo = 3;
        modLPT::SetViewer([this](const std::string& file) { viewed.push_back(file); });
    }
    void TearDown() override {
        modLPT::EndPrint();  // no document stays open into the next test
        // The viewer's lambda holds this fixture's pointer, so it must be gone before the fixture
        // is destroyed.
        modLPT::SetViewer(nullptr);
        rt::SetClock(std::nullopt);
        tol::gobjConnection.reset();
        DatabaseFixture::TearDown();
    }

    void Ini(const std::string& section, const std::string& key, const std::string& value) {
        modSetting::WriteIni(section, key, rt::Variant(value));
    }
    std::string PrintFile() const { return dir_.file("nota.txt"); }
    std::string Printed() const { return ReadFile(PrintFile()); }

    // ---- database rows ----
    void AddItem(const std::string& code, double stock, bool assembly = false) {
        // Assembly is written as -1, the way Jet stores True.
        Exec("INSERT INTO Inventory ([Item Number],Description,[Quantity in Stock],Assembly) VALUES (" +
             tol::SqlQuote(code) + ",'Barang " + code + "'," + std::to_string(stock) + "," + (assembly ? "-1" : "0") +
             ")");
    }
    void AddComponent(const std::string& package, const std::string& component, double quantity) {
        Exec("INSERT INTO [Inventory Assembly] ([Item Number],[Assembly Item Number],Quantity) VALUES (" +
             tol::SqlQuote(package) + "," + tol::SqlQuote(component) + "," + std::to_string(quantity) + ")");
    }
    void AddCustomer(const std::string& code, double credit, double owed) {
        Exec(
            "INSERT INTO Customers ([Customer Number],Company,[Credit Limit],[Credit Balance],[Current Balance]) "
            "VALUES (" +
            tol::SqlQuote(code) + ",'PT " + code + "',1000000," + std::to_string(credit) + "," + std::to_string(owed) +
            ")");
    }
    void AddTable(const std::string& room, const std::string& bill) {
        // Status 1 goes with a bill's number; TillBillFixture's tables without a bill have 0.
        Exec("INSERT INTO [FB Room] ([Room Code],Status,Nota) VALUES (" + tol::SqlQuote(room) + ",1," +
             tol::SqlQuote(bill) + ")");
    }
    struct Line {
        std::string item;
        double quantity;
    };
    // An empty list of lines stores a header alone.
    void AddBill(const std::string& no, const std::vector<Line>& lines, const std::string& customer = "TUNAI") {
        Exec("INSERT INTO Invoice ([Invoice Number],[Sold to Customer],[Payment Terms],Paid) VALUES (" +
             tol::SqlQuote(no) + "," + tol::SqlQuote(customer) + ",'CASH',0)");
        for (const Line& l : lines)
            Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number],[Line Number],[Item Number],Quantity) VALUES (" +
                 tol::SqlQuote(no) + "," + std::to_string(++lineNumber_) + "," + tol::SqlQuote(l.item) + "," +
                 std::to_string(l.quantity) + ")");
    }

    // With no row the result is a default Variant, not the Null that TillBillFixture's helper
    // gives.
    rt::Variant Value(const std::string& sql) {
        auto rs = gAdoConnection->Execute(sql);
        return rs->EOF_() ? rt::Variant() : rs->Fields(0).Value();
    }
    double Stock(const std::string& item) {
        return rt::CDbl(Value("select [Quantity in Stock] from Inventory where [Item Number]=" + tol::SqlQuote(item)));
    }
    // Converts the first field of the first row, so the query itself must do the counting.
    long Count(const std::string& sql) { return rt::CLng(Value(sql)); }

    std::vector<std::string> viewed;

private:
    // Raised before use and not reset by AddBill: a first bill of two lines takes 1 and 2, the
    // next starts at 3.
    int lineNumber_ = 0;  // line numbers are unique across bills
};
