// Pictures of the settings windows on the real skins, for a person to look
// at: run with --gtest_also_run_disabled_tests; the PNGs go to /tmp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "platform/ui/FormKit.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/settings/frmAutoKode.h"
#include "pos/shell/settings/frmSetNota.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/settings/frmUser.h"
#include "tests/pos/DatabaseFixture.h"

// Renders the settings windows to PNG files for viewing and asserts nothing. SetUp loads the four
// skin pictures from the fixture's folder into the program's globals before a window is built. The
// test then gives each window its own block, so one is destroyed before the next is made, and Shot
// shows it and saves what it drew.
class SettingsShots : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        gSkinBack.load(QString::fromStdString(dir_.file("back.gif")));
        gSkinBack2.load(QString::fromStdString(dir_.file("back2.gif")));
        gSkinBack3.load(QString::fromStdString(dir_.file("back3.gif")));
        gSkinBack4.load(QString::fromStdString(dir_.file("back4.gif")));
    }
    static void Shot(QWidget* w, const char* name) {
        w->show();
        // Runs the queued show and layout events first, so the picture has the window as shown.
        QApplication::processEvents();
        w->grab().save(QString("/tmp/%1.png").arg(name));
    }
};

TEST_F(SettingsShots, DISABLED_Windows) {
    SysVar::SetVar("POS Numbering", "!POS~@-~#YY~#MM~$00001~?MM11");
    {
        frmAutoKode f;
        // Names the setting stored above, before Shot shows the window.
        f.m_Name = "POS Numbering";
        Shot(&f, "frmAutoKode");
    }
    {
        frmUser f;
        Shot(&f, "frmUser");
    }
    {
        gNotaLayout = 2;
        frmSetNota f;
        Shot(&f, "frmSetNota");
        ui::Find<QLabel>(&f, "picPreset")->show();
        // A second name keeps the first picture from being overwritten.
        Shot(&f, "frmSetNota_preset");
    }
    {
        frmSetPass f;
        Shot(&f, "frmSetPass");
    }
}
