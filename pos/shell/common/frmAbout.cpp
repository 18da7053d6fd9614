/*
 * Builds a modal window in the constructor and centres it whenever it is shown. The button and the
 * Escape key both end in Unload, which passes the window to modEtc::CloseForm.
 */
#include "pos/shell/common/frmAbout.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/ui/Centre.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"

frmAbout::frmAbout(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("Vuzez");
    setModal(true);
    ApplySkin(gSkinBack2);
    bar->setText("About Nuvero");

    QString version = QCoreApplication::applicationVersion();
    // Without this fallback the label would show nothing after "Version: " when the application
    // has no version set.
    if (version.isEmpty()) version = "0.1.0";
    lblMessage = new QLabel(picMainSkin);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setFont(QFont("Tahoma", 8));
    lblMessage->setStyleSheet("QLabel { color: yellow; background: rgb(1, 106, 166); }");
    // Both positions are worked out once from the window's size at this point: the label keeps 20
    // pixels free at each side, and the button, 140 wide, starts 70 left of the middle.
    lblMessage->setGeometry(20, 40, width() - 40, 120);
    lblMessage->setText("Nuvero Application\nVersion: " + version +
                        "\nProgram kasir untuk restoran dan toko\nIndonesia");
    cmdClose = ui::Button(picMainSkin, "cmdClose", "&K e l u a r - F3", QRect(width() / 2 - 70, height() - 60, 140, 30),
                          [this] { Unload(); });
    keys_ = ui::KeyMap{{Qt::Key_Escape, [this] { Unload(); }}};
}

void frmAbout::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmAbout::Unload() { modEtc::CloseForm(this); }
