#include "pos/till/screen/TillBrowse.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/framework/SqlQuote.h"
#include "platform/ui/FlexGrid.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/common/modTDBrowse.h"

namespace TillBrowse {

Spec SpecOf(List list) {
    switch (list) {
        case List::Items:
            return {"Daftar Barang",
                    "select [description] as [Nama],[item number] as [kode],Category,"
                    "[unit of measure] as [Satuan],"
                    "[Retail] as [Harga Jual],[Cost] as [Harga Beli],"
                    "[Discount Percent],taxable from [inventory] order by description ",
                    "kode", true,
                    "kode|1000|1|0||"
                    "nama|3500|1|0||"
                    "satuan|500|1|0||"
                    "harga jual|1500|1|0|price|"
                    "harga beli|1500|1|0|price|"
                    "category|1000|1|1|select kode from [inventory categories]|"
                    "taxable|600|1|1|select varValue from sysYesNo|"};
        case List::Categories:
            return {"Daftar Kategori Barang", "SELECT kode,category FROM [Inventory Categories] ", "kode", false,
                    "kode|1000|1|0||category|3500|1|0||"};
        case List::Tables:
            return {"Daftar Nomor Meja",
                    "select [room code] as Kode,[Room Name] as [Keterangan],Status,Nota,Dept,RType from [fb room]",
                    "kode", false,
                    "kode|1000|1|0||"
                    "Keterangan|3500|1|0||"
                    "status|500|1|0||"};
        case List::Waiters:
            return {"Daftar Waiter", "select * FROM [FB WAITER]", "Waiter Code", false, ""};
        case List::Customers:
            return {"Daftar Pelanggan",
                    "select [Customer Number] as Kode,[Company] as [Nama],[Credit Limit] as CrLimit,"
                    "[Credit Balance] as CrSaldo  from [Customers]",
                    "kode", false, ""};
        default:
            return {"Daftar User Akses",
                    "select u.[User ID],[Username],[group id] as JobLevel"
                    " from [user] u left join [user job] j "
                    " on u.[user id]=j.[user id] order by u.[user id]",
                    "user id", false, ""};
    }
}

void Show(List list, QWidget* editForm) {
    const Spec spec = SpecOf(list);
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
    number = win::InputBox(receipt ? "Masukan nomor penerimaan barang" : "Masukan nomor pengeluaran barang");
    if (number.empty()) return false;
    int32_t count = 0;
    modSQL::SQLINTO("select count(1) from [inventory products]  where [shipment id]=" + tol::SqlQuote(number),
                    {{0, count}});
    if (count != 0) return true;
    win::MsgBox(receipt ? "Tidak ada nomor bukti penerimaan tersebut " : "Tidak ada nomor bukti pengeluaran tersebut ",
                win::vbExclamation);
    return false;
}

}  // namespace TillBrowse
