// The sale screen's popup menus: each entry with its caption, whether it
// first asks the administrator password, and the command it runs.
#include <QAction>

#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"

namespace {

// Each popup menu is a constant table of rows, which BuildMenus has BuildMenu turn into a QMenu
// belonging to the form. A row becomes a separator, an entry that does nothing, or an entry wired
// to a frmPos method. The admin flag goes into the wiring, so the password is asked at each click,
// before the method runs, and not when the menu is built. A row's place in its table is its place
// in the menu.
struct MenuEntry {
    const char* name;  // empty: a separator
    const char* caption;
    // False means only that the menu asks nothing: the command may still ask by itself, as the
    // stock-movement lists of kLaporan do.
    bool admin;
    void (frmPos::*command)();  // null: an entry without an action
    // Last and with a default, so a row gives it only to hide its entry; a hidden entry is still
    // built, named and connected.
    bool visible = true;
};

const MenuEntry kTransaksi[] = {
    {"mnPrnLabel", "Print Label Barang", false, &frmPos::mnPrnLabel_Click},
    {"mnItemInAdd", "Proses Barang Masuk", true, &frmPos::mnItemInAdd_Click},
    {"mnItemInLihat", "Lihat Barang Masuk", true, &frmPos::mnItemInLihat_Click, false},
    {"mnItemOutAdd", "Proses Barang Keluar", true, &frmPos::mnItemOutAdd_Click},
    {"mnItemOutLihat", "Lihat Barang Keluar", true, &frmPos::mnItemOutLihat_Click, false},
    {"mnMoveRoom", "&Perpindahan Meja", false, &frmPos::mnMoveRoom_Click},
    {"mnSplitBill", "Split Bill / Memecah Nomor Bill", false, &frmPos::mnSplitBill_Click},
    {"mnGabungBill", "Join Bill / Menggabungkan Nomor Bill", false, &frmPos::mnGabungBill_Click},
    {"mnChangeBillNo", "Ganti Nomor Bill", true, &frmPos::mnChangeBillNo_Click},
    // The return note's only visible way in besides Shift+F4.
    {"mnNotaRetur", "Nota Retur", false, &frmPos::mnNotaRetur_Click},
};

const MenuEntry kSetting[] = {
    {"mnSetNota", "Setting &Nota", true, &frmPos::mnSetNota_Click},
    {"mnSetPass", "Setting &System", true, &frmPos::mnSetPass_Click},
    {"mnDafKodBar", "Daftar Kode &Barang", true, &frmPos::mnDafKodBar_Click},
    {"mnDafKatBar", "Daftar Kategory &Barang", true, &frmPos::mnDafKatBar_Click},
    {"mnPriceMan", "Price Manager", true, &frmPos::mnPriceMan_Click},
    {"mnPromo", "Barang Promosi", true, &frmPos::mnPromo_Click},
    {"mnDafMeja", "Daftar Nomor Meja", true, &frmPos::mnDafMeja_Click},
    {"mnDafWaiter", "Daftar Waiter", true, &frmPos::mnDafWaiter_Click},
    {"mnDafLgn", "Daftar Pelanggan", true, &frmPos::mnDafLgn_Click},
    {"mnDafUsrLev", "Daftar Pemakai / User Level", true, &frmPos::mnDafUsrLev_Click},
    {"mnBakDb", "Backup Database", false, &frmPos::mnBakDb_Click},
    {"mnDelTrans", "Hapus semua transaksi penjualan", true, &frmPos::mnDelTrans_Click},
    {"mnDelStock", "Hapus semua data master stock", true, &frmPos::mnDelStock_Click},
    {"mnExpExcel", "Export data master stock ke EXCEL", false, &frmPos::mnExpExcel_Click},
    {"mnImpExcel", "Import data master stock dari EXCEL", false, &frmPos::mnImpExcel_Click},
    {"mnResetNota", "Reset nomor nota jadi 0", true, &frmPos::mnResetNota_Click},
};

// The reports: the stock-movement lists ask the password inside their own routine.
const MenuEntry kLaporan[] = {
    {"mnRanJual", "&Rangkuman Penjualan Harian", false, &frmPos::mnRanJual_Click},
    {"", "", false, nullptr},
    {"mnDafIn", "Daftar Barang Masuk/Keluar - Urut Tanggal", false, &frmPos::mnDafIn_Click},
    {"mnDafInItem", "Daftar Barang Masuk/Keluar - Urut Item", false, &frmPos::mnDafInItem_Click},
    {"mnDafInNo", "Daftar Barang Masuk/Keluar - Urut No Bukti", false, &frmPos::mnDafInNo_Click},
    {"mnDafOut", "Daftar Barang Keluar", false, &frmPos::mnDafOut_Click},
    {"", "", false, nullptr},
    {"mnJualNota", "Penjualan per &Nota ", true, &frmPos::mnJualNota_Click},
    {"mnJualKasir", "Penjualan per &Kasir", true, &frmPos::mnJualKasir_Click},
    {"mnDafBayar", "Daftar Pembayaran", true, &frmPos::mnDafBayar_Click},
    {"mnItemDetail", "Penjualan per &Item", true, &frmPos::mnItemDetail_Click},
    {"mnJualItemCat", "Penjualan per Item &Category", true, &frmPos::mnJualItemCat_Click},
    {"mnDafInOut", "Daftar Keluar Masuk Barang", true, &frmPos::mnDafInOut_Click},
    {"", "", false, nullptr},
    {"mnLaku", "Analisa 10 Item Paling Laku", true, &frmPos::mnLaku_Click},
    {"mnTakLaku", "10 Item Paling &Tidak Laku", true, &frmPos::mnTakLaku_Click},
    {"mnRugiLaba", "Analisa &Laba/Rugi Penjualan", true, &frmPos::mnRugiLaba_Click},
    {"", "", false, nullptr},
    {"mnLapByKode", "Daftar Stock By K&ode", true, &frmPos::mnLapByKode_Click},
    {"mnLapStock", "Daftar &Stock By Description", true, &frmPos::mnLapStock_Click},
};

// These four commands all lead to TakePayment and differ only in the payment kind they pass.
// TakePayment itself turns away a screen without a bill.
const MenuEntry kBayar[] = {
    {"mnCash", "Pembayaran dengan Tunai / cash", false, &frmPos::mnCash_Click},
    {"mnBayarKartuKredit", "Pembayaran dengan Kartu Kredit", false, &frmPos::mnBayarKartuKredit_Click},
    {"mnBayarOnAccount", "Pembayaran dengan On Account / kredit", false, &frmPos::mnBayarOnAccount_Click},
    {"mnBayarCara", "Pembayaran dengan Banyak Cara", false, &frmPos::mnBayarCara_Click},
};

// The Online Help row has a null command: it is listed like the others, but choosing it does
// nothing.
const MenuEntry kHelp[] = {
    {"mnOnHelp", "Online Help", false, nullptr},
    {"mnDnUpdate", "&Download Update", false, &frmPos::mnDnUpdate_Click},
    {"mnOpenWeb", "Open PemvatoSoftware &Website", false, &frmPos::mnOpenWeb_Click},
    {"mnAbout", "&About", false, &frmPos::mnAbout_Click},
};

// Taking the array by reference lets N follow from the table, so a table can grow without a count
// or an end row to keep in step; a plain pointer would not compile.
template <size_t N>
QMenu* BuildMenu(frmPos* form, const char* name, const char* title, const MenuEntry (&entries)[N]) {
    // The form as parent deletes the menu with itself. fromLatin1 reads one character per byte, so
    // a caption letter saved as two UTF-8 bytes would show as two characters.
    auto* menu = new QMenu(QString::fromLatin1(title), form);
    menu->setObjectName(name);
    for (const MenuEntry& e : entries) {
        // The test reads the first character of name, so a separator needs an empty string there;
        // a null pointer would be dereferenced.
        if (!*e.name) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(e.name);
        a->setVisible(e.visible);
        // Leaves before the connect, since the lambda would otherwise call through a null member
        // pointer.
        if (!e.command) continue;
        const auto command = e.command;
        const bool admin = e.admin;
        // With form as the context object, Qt drops the connection when the form goes, so no click
        // reaches a destroyed form.
        QObject::connect(a, &QAction::triggered, form, [form, command, admin] {
            if (admin && !modPOS::CheckAdminPassword()) return;
            (form->*command)();
        });
    }
    return menu;
}

}  // namespace

// Each call builds new menus and overwrites the pointers, while earlier menus would live on as
// children of the form: one call per form is enough.
void frmPos::BuildMenus() {
    mnTr = BuildMenu(this, "mnTr", "Transaksi", kTransaksi);
    mnSet2 = BuildMenu(this, "mnSet2", "Setting", kSetting);
    mnLp = BuildMenu(this, "mnLp", "&Laporan", kLaporan);
    mnBayar = BuildMenu(this, "mnBayar", "Pembayaran", kBayar);
    mnHelp = BuildMenu(this, "mnHelp", "&Help", kHelp);
}
