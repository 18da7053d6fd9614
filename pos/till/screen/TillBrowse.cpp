/*
 * Turns a choice from the settings menu into a browse window, and checks a typed document number
 * against the database. SpecOf holds the fixed facts of a list as data, and Show passes them to
 * the shared browse window, so a new list needs an enum value and a case in SpecOf, not another
 * window. AskDocument stands apart from the lists and keeps no state.
 */
#include "pos/till/screen/TillBrowse.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/FlexGrid.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modTDBrowse.h"
#include "pos/till/store/TillQueries.h"

namespace TillBrowse {

Spec SpecOf(List list) {
    namespace L = TillQueries::Lists;
    switch (list) {
    case List::Items:
        // A column is five fields, each ended by a bar, so an empty field still needs its bar:
        // "kode|1000|1|0||" has an empty fifth one. Here the fifth holds a format word such as
        // price, or the text of kCategoryCodes or kYesNo where the fourth is 1. A bar too few
        // would shift the columns after it.
        return {"Daftar Barang", L::kItems, "kode", true,
                std::string("kode|1000|1|0||"
                            "nama|3500|1|0||"
                            "satuan|500|1|0||"
                            "harga jual|1500|1|0|price|"
                            "harga beli|1500|1|0|price|"
                            "Discount Percent|1000|1|0|rate|"
                            "category|1000|1|1|") +
                    L::kCategoryCodes + "|taxable|600|1|1|" + L::kYesNo + "|"};
    case List::Categories:
        return {"Daftar Kategori Barang", L::kCategories, "kode", false, "kode|1000|1|0||category|3500|1|0||"};
    case List::Tables:
        return {"Daftar Nomor Meja", L::kTableList, "kode", false,
                "kode|1000|1|0||"
                "Keterangan|3500|1|0||"
                "status|500|1|0||"};
    case List::Waiters: return {"Daftar Waiter", L::kWaiters, "Waiter Code", false, ""};
    case List::Customers: return {"Daftar Pelanggan", L::kCustomers, "kode", false, ""};
    default: return {"Daftar User Akses", L::kUsers, "user id", false, ""};
    }
}

void Show(List list, QWidget* editForm) {
    const Spec spec = SpecOf(list);
    // Stays 0 when the list does not ask for the screen's width, or when Qt reports no primary
    // screen.
    long width = 0;
    if (spec.screenWidth) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            width = long(screen->geometry().width()) * ui::FlexGrid::TwipsPerPixel;
    }
    modTDBrowse::QueryBrowseEdit(rt::Variant(spec.sql), spec.keyField, "", spec.caption, true, width, editForm, true,
                                 true, true, nullptr, spec.columns);
}

bool AskDocument(Document kind, std::string& number) {
    const bool receipt = kind == Document::Receipt;
    // The answer lands in number before it is looked up, so after a false return number may hold
    // text that matched no document; use it only on true.
    number = win::InputBox(receipt ? "Masukan nomor penerimaan barang" : "Masukan nomor pengeluaran barang");
    if (number.empty()) return false;
    if (TillQueries::DocumentRows(number) != 0) return true;
    win::MsgBox(receipt ? "Tidak ada nomor bukti penerimaan tersebut " : "Tidak ada nomor bukti pengeluaran tersebut ",
                win::vbExclamation);
    return false;
}

}  // namespace TillBrowse
