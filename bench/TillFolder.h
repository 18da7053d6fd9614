#pragma once
// A till's program folder for the benchmarks of the sale screen: the skin
// pictures, the starter settings file and a database made as a new till
// makes it, with 100,000 items when asked; the start-up up to the login on
// it; and the sale screen with a bill open, driven by its keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <filesystem>
#include <string>

#include "bench/InventoryDatabase.h"
#include "bench/ScratchDatabase.h"
#include "db/schema/Schema.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"

namespace benchtill {

inline const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();

struct ProgramFolder : benchfile::ScratchDatabase {
    explicit ProgramFolder(bool withItems) : ScratchDatabase("nuvero-tillscreen") {
        namespace fs = std::filesystem;
        for (const char* f : {"back.gif", "back2.gif", "back3.gif", "back4.gif", "logo.bmp"})
            fs::copy_file(kSource / "resources/skin" / f, fs::path(folder) / f);
        fs::copy_file(kSource / "resources/tolvane.ini", fs::path(folder) / "tolvane.ini");
        db::CreateDatabase(path);
        if (withItems) AddItems();
    }

private:
    void AddItems() const {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Inventory (\"Item Number\", Description, Retail, \"Discount Percent\", "
                           "\"Quantity in Stock\", \"Unit of Measure\", Class) VALUES (?,?,?,?,?,'PCS','')",
                           -1, &st, nullptr);
        for (int i = 0; i < benchdb::kRows; ++i) {
            const std::string no = benchdb::itemNumber(i), desc = "Item number " + std::to_string(i);
            sqlite3_bind_text(st, 1, no.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, desc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 3, 1000.0 + (i % 400) * 250);
            sqlite3_bind_double(st, 4, i % 10 == 0 ? 5 : 0);
            sqlite3_bind_double(st, 5, i % 500);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// The folder with 100,000 items, and a new till's, each made once for the run.
inline ProgramFolder& Items() {
    static ProgramFolder f(true);
    return f;
}
inline ProgramFolder& NewTill() {
    static ProgramFolder f(false);
    return f;
}

// The start-up up to the login, on the folder: the settings, the skins and
// the database as the program opens them; then the login's globals.
inline void StartTill(ProgramFolder& f) {
    static const ProgramFolder* current = nullptr;
    if (current == &f) return;
    gCoreConnect.reset();
    gConnect.reset();
    gAdoConnection.reset();
    ::setenv("NUVERO_HOME", f.folder.c_str(), 1);
    modPOS::LoadSettings();
    auto load = [&f](const char* name, QImage& into) { into.load(QString::fromStdString(f.folder + "/" + name)); };
    load("back.gif", gSkinBack);
    load("back2.gif", gSkinBack2);
    load("back4.gif", gSkinBack4);
    load("back3.gif", gSkinBack3);
    modPOS::OpenDatabase();
    gUserID = "ADMIN";
    gWorkDate = rt::Now();
    current = &f;
}

inline void Key(QWidget* to, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// The sale screen with a bill open on table T1, ready for items.
struct SaleScreen {
    frmPos pos;
    ui::FlexGrid* grid;
    QLineEdit* editor;
    SaleScreen() : grid(pos.Grid()), editor(ui::Find<QLineEdit>(&pos, "Text1")) {
        pos.show();
        ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText("T1");
    }
    // Types the text into the first row's cell of the column, as a cashier
    // does: the first character opens the cell editor. The screen is the
    // active window, as at the counter (focus moves within it are part of
    // the work).
    void Type(int col, const std::string& text) {
        if (QApplication::activeWindow() != &pos) {
            pos.activateWindow();
            QApplication::processEvents();
        }
        grid->setFocus();
        grid->setCell(1, col);
        const QString t = QString::fromStdString(text);
        Key(grid, t.at(0).toUpper().unicode(), t.left(1));
        editor->setText(t);
    }
    // Enter commits it.
    void Commit() { Key(editor, Qt::Key_Return); }
};

// The till's run settings, before Qt starts: the English (United States)
// regional setting it runs under, and the offscreen platform's warning about
// the skinned windows' masks (which it cannot give) dropped.
inline void TillEnvironment() {
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
        if (!msg.contains("window masks")) std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}

}  // namespace benchtill
