/*
 * Runs the keys, the buttons and the save for the settings forms derived from it. Keys arrive by
 * two ways, through the event filter when a control has the focus and through keyPressEvent
 * otherwise, and both end in the same key map. A derived form supplies UpdateINI, may replace
 * InputOk and SavedCompany, and calls AddButtons once its controls exist.
 */
#include "pos/shell/settings/SettingsForm.h"

#include <QKeyEvent>

#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/settings/frmAutoKode.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

SettingsForm::SettingsForm(QWidget* parent) : SkinnedDialog(parent) {
    setModal(true);
    ApplySkin(gSkinBack4);
    // The form sees its keys before its controls.
    keys_ = ui::KeyMap{{Qt::Key_F4, [this] { cmdBatal_Click(); }},
                       {Qt::Key_F6, [this] { cmdSimpan_Click(); }},
                       {Qt::Key_F12, [this] { frmAutoKode::Edit("POS Numbering", this); }},
                       {Qt::Key_Return, nullptr},
                       {Qt::Key_Enter, nullptr}};
}

QCheckBox* SettingsForm::Check(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    return c;
}

// Sizes and children are taken as they are at the call: the form needs its final width, and a
// control added to the skin later gets no event filter. At width 600 the buttons span 150 to 290
// and 310 to 450, centred with a gap of 20.
void SettingsForm::AddButtons(int y) {
    const int w = width();
    cmdSimpan = ui::Button(picMainSkin, "cmdSimpan", "&Simpan - F6", QRect(w / 2 - 150, y, 140, 34),
                           [this] { cmdSimpan_Click(); });
    cmdSimpan->setToolTip("teruskan");
    cmdBatal =
        ui::Button(picMainSkin, "cmdBatal", "&Batal - F4", QRect(w / 2 + 10, y, 140, 34), [this] { cmdBatal_Click(); });
    cmdBatal->setToolTip("batal");
    // The form sees the keys before its controls (a list box would take F4).
    for (QWidget* control : picMainSkin->findChildren<QWidget*>()) control->installEventFilter(this);
}

bool SettingsForm::eventFilter(QObject* watched, QEvent* event) {
    // Answering true keeps a handled key from the control. The form's own key presses are left to
    // keyPressEvent, so they are not handled twice.
    if (event->type() == QEvent::KeyPress && watched != this && keys_.Handle(static_cast<QKeyEvent*>(event)))
        return true;
    return SkinnedDialog::eventFilter(watched, event);
}

void SettingsForm::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    // Stays null unless the derived form sets it; the focus is then left to Qt.
    if (firstControl_) firstControl_->setFocus();
}

void SettingsForm::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void SettingsForm::cmdSimpan_Click() {
    // InputOk has already told the user why, so the form just stays open.
    if (!InputOk()) return;
    // The database part first: when it fails, nothing of the form is kept,
    // neither in tolvane.ini nor in the settings the till works with.
    bool companyStored = false;
    try {
        // The answer is kept only for the message below, which must say whether the company lines
        // were stored although the file was not.
        companyStored = modPOS::SaveCompanyRecord(SavedCompany());
    } catch (const std::exception& e) {
        modError::ReportFailure(e, "Setting tidak disimpan: tidak ada yang diubah.", "SimpanSetting");
        return;
    }
    // From here on the globals carry the new values and nothing sets them back, so this must not
    // move ahead of the database step.
    UpdateINI();
    // The globals hold the new values now, also when the file refuses them.
    modSetting::NoteSettingsChanged();
    if (!modPOS::SaveSettings()) {
        win::MsgBox("Setting tidak dapat disimpan seluruhnya: file " + win::MapPath(modSetting::IniFile()) +
                        " tidak dapat ditulis." +
                        (companyStored ? " Nama dan alamat perusahaan sudah tersimpan di database." : ""),
                    win::vbExclamation);
        // The form stays open with its input, so the save can be tried again.
        return;
    }
    modEtc::CloseForm(this);
}

// Only closes the form: the globals are written by the save, so there is nothing to restore here.
void SettingsForm::cmdBatal_Click() { modEtc::CloseForm(this); }
