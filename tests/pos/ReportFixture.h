#pragma once
// A database with the bills, lines, payments and cash-float entries of a
// small day of sales whose report figures are worked out by hand, the
// preview recorder in place of the preview window, and readers of the page
// model.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/framework/SqlQuote.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exact.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/till/bill/LinePricing.h"
#include "tests/pos/DatabaseFixture.h"

class ReportFixture : public DatabaseFixture {
protected:
    ReportFixture() : preview_(ui::PreviewRecorder::Make()) {}

    static std::string Q(const std::string& s) { return tol::SqlQuote(s); }
    static std::string D(int y, int m, int d, int h = 0, int n = 0) {
        return "#" + rt::DateTime::fromParts(y, m, d, h, n, 0).toIso() + "#";
    }
    static std::string Num(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        return buf;
    }

    // terms and salesman: "NULL" stands for a NULL column. The bill's
    // discount amount follows its rate as its lines come (Line), as the till
    // charges it; tax and service charge are stored as given.
    void Bill(const std::string& number, bool paid, const std::string& terms, const std::string& salesman,
              double discount = 0, double tax = 0, double tax2 = 0, double taxRate = 0, double serviceRate = 0) {
        Exec(
            "INSERT INTO Invoice ([Invoice Number],[Invoice Date],[Paid],[Payment Terms],[Salesman],[Discount],"
            "[Disc_Amount_1],[Tax],[Tax 2],[Sales Tax Percent],[Sales Tax Percent 2]) VALUES (" +
            Q(number) + "," + D(2026, 12, 1, 9) + "," + (paid ? "True" : "False") + "," +
            (terms == "NULL" ? "NULL" : Q(terms)) + "," + (salesman == "NULL" ? "NULL" : Q(salesman)) + "," +
            Num(discount) + ",0," + Num(tax) + "," + Num(tax2) + "," + Num(taxRate) + "," + Num(serviceRate) + ")");
        charged_[number] = {rt::ExactOf(rt::Variant(discount)), rt::Currency()};
    }
    // A line as the till stores it: its discount and amount worked out by
    // the till's own rule, its bill's discount amount with it.
    void Line(const std::string& number, const std::string& item, const std::string& description, double qty,
              double price, double discount = 0) {
        const rt::Exact q = rt::ExactOf(rt::Variant(qty));
        const rt::Exact rate = rt::ExactOf(rt::Variant(discount));
        const till::LineAmount a = till::CalcLine(q, rt::Currency::fromDouble(price), rate, "");
        Exec(
            "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],[Description],[Quantity],[Price],"
            "[Discount],[Discount Amount],[Amount]) VALUES (" +
            Q(number) + "," + Q(item) + "," + Q(description) + "," + Num(qty) + "," + Num(price) + "," + Num(discount) +
            "," + Num(a.discount.toDouble()) + "," + Num(a.amount.toDouble()) + ")");
        auto bill = charged_.find(number);
        if (bill == charged_.end()) return;
        bill->second.subTotal += a.amount;
        const rt::Currency billDiscount = till::CalcTotals(bill->second.subTotal, bill->second.rate, {}, {}).discount;
        Exec("UPDATE Invoice SET [Disc_Amount_1]=" + Num(billDiscount.toDouble()) +
             " WHERE [Invoice Number]=" + Q(number));
    }
    // card: "NULL" for none.
    void Pay(const std::string& number, const std::string& date, const std::string& how, const std::string& card,
             double amount) {
        Exec(
            "INSERT INTO Payments ([Invoice Number],[Date Paid],[How Paid],[credit_card_type],[Amount Paid]) "
            "VALUES (" +
            Q(number) + "," + date + "," + Q(how) + "," + (card == "NULL" ? "NULL" : Q(card)) + "," + Num(amount) +
            ")");
    }
    void Item(const std::string& item, const std::string& description, const std::string& category) {
        Exec("INSERT INTO Inventory ([Item Number],[Description],[Category]) VALUES (" + Q(item) + "," +
             Q(description) + "," + Q(category) + ")");
    }

    // The day of sales: 1 Dec 2026 (see the report tests for the figures).
    void MakeDay() {
        Bill("N001", true, "NULL", "ani", 0.1, 9000, 4950, 0.1, 0.05);
        Line("N001", "A01", "Kopi", 2, 25000);
        Line("N001", "B01", "Teh", 5, 10000);
        Pay("N001", D(2026, 12, 1, 10), "CASH", "NULL", 103950);

        Bill("N002", true, "cash", "BUDI");
        Line("N002", "A01", "Kopi", 3, 1005, 0.1);
        Pay("N002", D(2026, 12, 1, 11), "CREDITCARD", "0 - VISA", 2000);
        Pay("N002", D(2026, 12, 1, 11), "CASH", "NULL", 713);

        Bill("N003", true, "Canceled", "ani");
        Line("N003", "B01", "Teh", 1, 10000);
        Line("N003", "D01", "Susu", 1, 8000);
        Pay("N003", D(2026, 12, 1, 12), "CASH", "NULL", 10000);

        Bill("N004", false, "NULL", "ani");
        Line("N004", "A01", "Kopi", 1, 25000);
        Pay("N004", D(2026, 12, 1, 13), "VOUCHER", "NULL", 5000);

        Bill("N005", true, "NULL", "ani");
        Line("N005", "A01", "Kopi", 1, 25000);
        Pay("N005", D(2026, 11, 30, 20), "CASH", "NULL", 25000);

        Bill("N006", true, "NULL", "Ani", 0, 3000, 0, 0.1, 0);
        Line("N006", "C01", "Roti", 4, 7500);
        Pay("N006", D(2026, 12, 1, 23, 59), "CASH", "NULL", 20000);
        Pay("N006", D(2026, 12, 2, 8), "GIRO", "NULL", 13000);

        Item("A01", "Kopi", "MNM");
        Item("B01", "Teh", "MNM");
        Item("C01", "Roti", "MKN");
        Exec("INSERT INTO [Inventory Categories] (Kode, Category) VALUES ('MNM', 'Minuman')");
        Exec("INSERT INTO [Inventory Categories] (Kode, Category) VALUES ('MKN', 'Makanan')");

        Exec("INSERT INTO [Kas Kasir] (ComNo, Tanggal, Jumlah) VALUES ('1', " + D(2026, 12, 1) + ", 500000)");
        Exec("INSERT INTO [Kas Kasir] (ComNo, Tanggal, Jumlah) VALUES ('2', " + D(2026, 12, 1) + ", -100000)");
        Exec("INSERT INTO [Kas Kasir] (ComNo, Tanggal, Jumlah) VALUES ('1', " + D(2026, 11, 30) + ", 1)");
    }

    static rt::DateTime From() { return rt::DateTime::fromParts(2026, 12, 1, 0, 0, 0); }
    static rt::DateTime To() { return rt::DateTime::fromParts(2026, 12, 1, 23, 59, 0); }

    const ui::PreviewDocument& Shown() const { return preview_->Last(); }
    size_t ShownCount() const { return preview_->Count(); }

    // The texts of a page whose top is y (within a hundredth of an inch), left to right.
    static std::vector<std::string> TextsAt(const ui::PreviewPage& page, float y) {
        std::vector<const ui::PageText*> found;
        for (const auto& t : page.Texts())
            if (std::fabs(t.top - y) < 0.01f) found.push_back(&t);
        std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->left < b->left; });
        std::vector<std::string> out;
        for (auto* t : found) out.push_back(t->text);
        return out;
    }
    // The first text of the page equal to text; null when none.
    static const ui::PageText* Find(const ui::PreviewPage& page, const std::string& text) {
        for (const auto& t : page.Texts())
            if (t.text == text) return &t;
        return nullptr;
    }
    // Every line of the page as its texts, top to bottom.
    static std::vector<std::vector<std::string>> Rows(const ui::PreviewPage& page) {
        std::vector<float> tops;
        for (const auto& t : page.Texts()) {
            bool seen = false;
            for (float y : tops) seen = seen || std::fabs(y - t.top) < 0.01f;
            if (!seen) tops.push_back(t.top);
        }
        std::sort(tops.begin(), tops.end());
        std::vector<std::vector<std::string>> rows;
        for (float y : tops) rows.push_back(TextsAt(page, y));
        return rows;
    }
    // The row whose first text is first; empty when none.
    static std::vector<std::string> RowStarting(const ui::PreviewPage& page, const std::string& first) {
        for (auto& r : Rows(page))
            if (!r.empty() && r[0] == first) return r;
        return {};
    }

    ui::PreviewRecorder::Guard preview_;

private:
    struct Charged {
        rt::Exact rate;
        rt::Currency subTotal;
    };
    std::map<std::string, Charged> charged_;  // the bills of Bill, by number
};
