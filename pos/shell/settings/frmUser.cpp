/*
 * Edits one user account at a time: the constructor builds the dialog, then Tambah, Display or
 * Delete starts the work. Tambah and Display wait in exec while the form is open, and
 * cmdSave_Click writes what the boxes hold. An account is spread over two tables, its row in
 * [user] and its group in [user job], so saving and deleting change both inside one transaction. A
 * runtime error in these actions is logged and does not reach the caller.
 */
#include "pos/shell/settings/frmUser.h"

#include <QMouseEvent>
#include <algorithm>

#include "core/framework/SqlQuote.h"
#include "db/schema/PasswordHash.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

namespace {

constexpr const char* kRefresh = "1 Record Affected\nPlease refresh...\n";

// The common end of the catch blocks below: the error is logged under the routine's name and not
// raised again.
void Report(const rt::Error& e, const char* routine) {
    modError::LogError(e.Number, e.Description, routine, "TOLVANE");
}

}  // namespace

frmUser::frmUser(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmUser");
    setWindowTitle("User Management");
    setModal(true);
    ApplySkin(gSkinBack2);
    bar->setText("User Management");
    const int w = width();

    cmdClose = ui::Label(picMainSkin, "X", QRect(w - 26, 2, 20, 20), "cmdClose");
    cmdClose->setAlignment(Qt::AlignCenter);
    cmdClose->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    cmdClose->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter turns a mouse release on it into
    // cmdExit_Click.
    cmdClose->installEventFilter(this);

    const char* captions[] = {"User ID:", "Username:", "Password:"};
    // Rows are 32 pixels apart: the boxes start at 44, 76 and 108, and the group buttons follow at
    // 144.
    for (int i = 0; i < 3; ++i) {
        ui::Label(picMainSkin, captions[i], QRect(30, 44 + 32 * i, 90, 24));
        const std::string name = "txtFields" + std::to_string(i);
        // The id and the password fit the login's boxes.
        const int maxLength = i == 0 ? modPOS::UserIdMaxLength : i == 2 ? modPOS::PasswordMaxLength : 50;
        txtFields[i] = ui::Box(picMainSkin, name.c_str(), QRect(130, 44 + 32 * i, w - 170, 24), maxLength, i == 2);
    }
    // The index is not the screen order: 1 is the cashier, on the left, and 0 the supervisor.
    // Display, Clear and cmdSave_Click rely on these numbers. Both buttons have the same parent,
    // so Qt keeps just one of them checked.
    optJob[1] = new QRadioButton("Kasir", picMainSkin);
    optJob[1]->setObjectName("optJob1");
    optJob[1]->setGeometry(130, 144, 100, 24);
    optJob[0] = new QRadioButton("Supervisor", picMainSkin);
    optJob[0]->setObjectName("optJob0");
    optJob[0]->setGeometry(235, 144, 120, 24);
    optJob[1]->setChecked(true);

    cmdSave = ui::Button(picMainSkin, "cmdSave", "&S i m p a n", QRect(w / 2 - 130, 192, 120, 32),
                         [this] { cmdSave_Click(); });
    cmdExit = ui::Button(picMainSkin, "cmdExit", "&K e l u a r", QRect(w / 2 + 10, 192, 120, 32),
                         [this] { cmdExit_Click(); });
    ui::HighlightOnFocus({txtFields[0], txtFields[1], txtFields[2]});
    keys_ = ui::KeyMap{{Qt::Key_Return, nullptr}, {Qt::Key_Enter, nullptr}};
    for (int i = 0; i < 2; ++i)
        connect(txtFields[i], &QLineEdit::returnPressed, this, [this, i] { txtFields[i + 1]->setFocus(); });
    connect(txtFields[2], &QLineEdit::returnPressed, this,
            [this] { optJob[optJob[0]->isChecked() ? 0 : 1]->setFocus(); });
}

void frmUser::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    txtFields[0]->setFocus();
}

void frmUser::keyPressEvent(QKeyEvent* event) {
    // A key that keys_ handles must not go on to the base class: a plain QDialog presses its
    // default button on Enter.
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

bool frmUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdClose && event->type() == QEvent::MouseButtonRelease) {
        cmdExit_Click();
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

// The form object can be used again after showing a user, so Tambah empties it first and goes back
// to the cashier group.
void frmUser::Clear() {
    for (QLineEdit* box : txtFields) box->clear();
    optJob[1]->setChecked(true);
}

void frmUser::Tambah() {
    try {
        Clear();
        // Blocks until the form closes, so the refresh message comes after the user has finished
        // with it.
        exec();
        win::MsgBox(kRefresh, win::vbInformation);
    } catch (const rt::Error& e) {
        Report(e, "Tambah@frmUser");
    }
}

void frmUser::Display(const std::string& suid) {
    try {
        const auto user = modSQL::ReadFirstRow("select [username] from [user] where [user id]=" + tol::SqlQuote(suid));
        // No answer at all is a failed read and goes to the log; an answer of one element or none
        // means that the user does not exist.
        if (!user) rt::Raise(3021, "Data pengguna tidak dapat dibaca.");
        if (user->size() <= 1) {
            win::MsgBox("Data not found !", win::vbExclamation);
            return;
        }
        const auto job =
            modSQL::ReadFirstRow("select [group id] from [user job] where [user id]=" + tol::SqlQuote(suid));
        const std::string group = job && job->size() > 1 ? rt::LCase(rt::Trim(job->front())) : std::string();
        // A stored " KSR " is trimmed and lowered to "ksr" and checks button 1. "adm" is shown as
        // cashier too; other groups, or no group row, check button 0.
        optJob[group == "ksr" || group == "adm" ? 1 : 0]->setChecked(true);
        // An id stored longer than the box takes shows whole, so that a save keeps it.
        const QString id = QString::fromStdString(suid);
        // The limit has to be raised before setText, which cuts the text to the limit in force.
        txtFields[0]->setMaxLength(std::max<int>(modPOS::UserIdMaxLength, id.size()));
        txtFields[0]->setText(id);
        txtFields[1]->setText(QString::fromStdString(user->front()));
        // The stored password is a hash and never comes back into the box:
        // an empty box keeps it.
        txtFields[2]->clear();
        txtFields[2]->setPlaceholderText("(tidak diubah)");
        // When the form is already open it is only refilled; a second exec would nest another
        // event loop.
        if (!isVisible()) exec();
    } catch (const rt::Error& e) {
        Report(e, "Display@frmUser");
    }
}

void frmUser::Delete(const std::string& suid) {
    try {
        // SqlQuote's result goes into the statements as it is, with no quotes added around it.
        const std::string id = tol::SqlQuote(suid);
        ado::InTransaction(*gAdoConnection, [&] {
            gAdoConnection->Execute("delete * from [user job] where [user id]=" + id +
                                    " and [group id] in ('SPV','KSR','ADM')");
            gAdoConnection->Execute("DELETE * FROM [user] where [user id]=" + id);
        });
        win::MsgBox(kRefresh, win::vbInformation);
        modEtc::CloseForm(this);
    } catch (const rt::Error& e) {
        Report(e, "Delete@frmUser");
    }
}

void frmUser::cmdSave_Click() {
    try {
        const std::string userId = rt::Trim(txtFields[0]->text().toStdString());
        // The password is not trimmed when it is hashed: spaces around it count. Only the tests
        // for an empty one trim, so a box of blanks counts as empty.
        const std::string password = txtFields[2]->text().toStdString();
        if (userId.empty()) {
            win::MsgBox("User ID belum diisi.", win::vbExclamation);
            txtFields[0]->setFocus();
            return;
        }
        const std::string id = tol::SqlQuote(userId);
        // Zero means a new user, who must get a password, since there is no stored one to keep.
        int32_t known = 0;
        modSQL::SQLINTO("select count(*) from [user] where [user id]=" + id, {{0, known}});
        if (known == 0 && rt::Trim(password).empty()) {
            win::MsgBox("Password untuk user baru belum diisi.", win::vbExclamation);
            txtFields[2]->setFocus();
            return;
        }
        // Hashing takes a moment: done before the transaction begins.
        const std::string hash = rt::Trim(password).empty() ? std::string() : db::HashPassword(password);
        ado::InTransaction(*gAdoConnection, [&] {
            // The old cashier or supervisor row is replaced by the one inserted at the end. An
            // 'ADM' row is not in the list and survives a save, while Delete removes it.
            gAdoConnection->Execute("delete * from [user job] where [user id]=" + id +
                                    " and [group id] IN ('SPV','KSR')");
            auto rs = ado::Recordset::Create();
            // AddNew and Update need a recordset that can be written, hence the optimistic lock.
            rs->Open("select * from [user] where [user id]=" + id, gAdoConnection, ado::adOpenKeyset,
                     ado::adLockOptimistic);
            // The id in the box picks the row: an id that is not yet stored adds a user, and the
            // id column is written only then.
            if (rs->EOF_()) {
                rs->AddNew();
                rs->Fields("user id").setValue(rt::Variant(userId));
            }
            rs->Fields("Username").setValue(rt::Variant(txtFields[1]->text().toStdString()));
            // An empty hash stands for "no new password", so the stored one is left alone.
            if (!hash.empty()) rs->Fields("Password").setValue(rt::Variant(hash));
            rs->Update();
            rs->Close();
            gAdoConnection->Execute("INSERT INTO [User job]([user id],[group id])  VALUES(" + id +
                                    (optJob[0]->isChecked() ? ",'SPV')" : ",'KSR')"));
        });
        // The typed password is not left in the box after a save; cmdExit_Click clears it too.
        txtFields[2]->clear();
        win::MsgBox("1 Record Affected", win::vbInformation);
        modEtc::CloseForm(this);
    } catch (const rt::Error& e) {
        Report(e, "cmdSave@frmUser");
    }
}

void frmUser::cmdExit_Click() {
    txtFields[2]->clear();
    modEtc::CloseForm(this);
}
