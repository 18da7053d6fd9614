/*
 * Edits one numbering pattern as a list in which each row is a token with its kind character in
 * front. Edit names the pattern and runs the dialog; the first showEvent calls Form_Load, which
 * reads the pattern through SysVar and splits it at "~". The insert buttons append tokens and
 * cmdRemove_Click drops the selected one, all in List1 alone. Nothing reaches the store until
 * cmdSave_Click joins the rows with "~" again, so closing without saving leaves the pattern as it
 * was.
 */
#include "pos/shell/settings/frmAutoKode.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/ui/Centre.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

// A counter wider than this no longer reads back as the same number.
constexpr int MaxCounterWidth = 15;

using ui::Q;

}  // namespace

frmAutoKode::frmAutoKode(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmAutoKode");
    setWindowTitle("Design of AutoCode");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("Setting penomoran nota");

    ui::Label(picMainSkin, "AutoNumber key:", QRect(30, 48, 120, 24));
    txtKey = ui::Box(picMainSkin, "txtKey", QRect(150, 48, 250, 24), 50);
    List1 = ui::Make<QListWidget>(picMainSkin, "List1", QRect(30, 86, 370, 300));

    struct Add {
        const char* name;
        const char* caption;
        void (frmAutoKode::*click)();
    };
    const Add adds[] = {
        {"cmdAddText", "Sisip Text", &frmAutoKode::cmdAddText_Click},
        {"cmdAddSep", "Sisip Symbol", &frmAutoKode::cmdAddSep_Click},
        {"cmdAddDay", "Sisip Hari (DD)", &frmAutoKode::cmdAddDay_Click},
        {"cmdAddMonth", "Sisip Bulan (MM)", &frmAutoKode::cmdAddMonth_Click},
        {"cmdAddYear", "Sisip Tahun (YY)", &frmAutoKode::cmdAddYear_Click},
        {"cmdAddRoma", "Sisip Romawi (XII)", &frmAutoKode::cmdAddRoma_Click},
        {"cmdAddInc", "Sisip Autonumber", &frmAutoKode::cmdAddInc_Click},
        {"cmdRemove", "Hapus item", &frmAutoKode::cmdRemove_Click},
    };
    int y = 86;
    for (const Add& a : adds) {
        // The member pointer is copied into the lambda, because a refers to the local table, which
        // is gone by the time a button is clicked.
        ui::Button(picMainSkin, a.name, a.caption, QRect(420, y, 190, 30),
                   [this, click = a.click] { (this->*click)(); });
        y += 37;
    }
    ui::Button(picMainSkin, "cmdSave", "S i m p a n", QRect(170, 410, 140, 34), [this] { cmdSave_Click(); });
    ui::Button(picMainSkin, "cmdClose", "K e l u a r", QRect(330, 410, 140, 34), [this] { cmdClose_Click(); });
    ui::HighlightOnFocus({txtKey});
}

void frmAutoKode::LoadData(const std::string&) {}

// m_Name has to be set before exec, since showing the form is what loads the pattern. exec returns
// once the dialog is closed, so the form can live on the stack.
void frmAutoKode::Edit(const std::string& name, QWidget* parent) {
    frmAutoKode f(parent);
    f.m_Name = name;
    f.exec();
}

void frmAutoKode::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    // Loads once per form: a second show would read the store again and drop the tokens edited so
    // far.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
        ui::CentreOnScreen(this);
    }
}

void frmAutoKode::Form_Load() {
    List1->clear();
    txtKey->setText(Q(m_Name));
    const std::string pattern = SysVar::ReadVar(txtKey->text().toStdString());
    // Splitting an empty text would still give one empty token, and cmdSave_Click would then no
    // longer see an empty list.
    if (pattern.empty()) return;
    // Every token, empty ones too, so that an unchanged pattern is stored as it was.
    for (const QString& token : Q(pattern).split('~')) List1->addItem(token);
}

// Appends at the end, whatever row is selected, and makes the new row current.
void frmAutoKode::AddToken(const std::string& token) {
    List1->addItem(Q(token));
    List1->setCurrentRow(List1->count() - 1);
}

// An empty answer is dropped without a message, while one holding "~" is refused with one: "!A~B"
// would load again as the two tokens "!A" and "B".
bool frmAutoKode::AskBody(const std::string& prompt, const std::string& title, const std::string& defaultText,
                          std::string& body) {
    body = win::InputBox(prompt, title, defaultText);
    if (body.empty()) return false;
    if (body.find('~') != std::string::npos) {
        // "~" divides the tokens of a stored pattern.
        win::MsgBox("Tanda ~ tidak boleh dipakai di dalam pola penomoran.", win::vbExclamation);
        return false;
    }
    return true;
}

void frmAutoKode::cmdAddText_Click() {
    std::string body;
    if (AskBody("Enter Text Identification.", "Identification", "PJL", body)) AddToken("!" + body);
}

void frmAutoKode::cmdAddSep_Click() {
    std::string body;
    if (AskBody("Enter Separator", "Separator", "/", body)) AddToken("@" + body);
}

void frmAutoKode::cmdAddDay_Click() { AddToken("#DD"); }
void frmAutoKode::cmdAddMonth_Click() { AddToken("#MM"); }
void frmAutoKode::cmdAddYear_Click() { AddToken("#YY"); }
// WalkPattern writes the month in roman numerals for a "#" body other than DD, MM or YY, so XX
// only has to differ from those three.
void frmAutoKode::cmdAddRoma_Click() { AddToken("#XX"); }

void frmAutoKode::cmdAddInc_Click() {
    const std::string answer = win::InputBox("Length of value", "Length", "5");
    if (answer.empty()) return;
    const double n = rt::Val(answer);
    // "5" gives "$00001", "2.7" is floored to "$01", "0" or a text without a number gives "$1",
    // and "20" is cut to 15 digits. The limit is applied before the cast, so a huge number never
    // overflows the int.
    const int width = n >= 1 ? static_cast<int>(std::min<double>(std::floor(n), MaxCounterWidth)) : 1;
    AddToken("$" + std::string(static_cast<size_t>(width - 1), '0') + "1");
}

void frmAutoKode::cmdRemove_Click() {
    const int row = List1->currentRow();
    // A list can have a current row that is not selected; only a row the user sees as selected is
    // removed.
    if (row < 0 || !List1->currentItem() || !List1->currentItem()->isSelected()) return;
    // takeItem hands the item over to the caller, which must delete it.
    delete List1->takeItem(row);
}

void frmAutoKode::cmdSave_Click() {
    // The key box decides the name, not m_Name, so a changed key stores the pattern under that
    // other name.
    const std::string name = txtKey->text().toStdString();
    if (name.empty()) {
        win::MsgBox("AutoNumber key belum diisi.", win::vbExclamation);
        txtKey->setFocus();
        return;
    }
    if (List1->count() == 0) {
        win::MsgBox("Pola penomoran masih kosong, tidak ada yang disimpan.", win::vbExclamation);
        return;
    }
    QStringList tokens;
    for (int i = 0; i < List1->count(); ++i) tokens << List1->item(i)->text();
    // The rows "!PJL", "@/", "#MM" and "$00001" are stored as "!PJL~@/~#MM~$00001", which in March
    // forms PJL/0300001. A "?" row, which no button here adds, is kept as it was loaded.
    SysVar::SetVar(name, tokens.join('~').toStdString());
    modEtc::CloseForm(this);
}

void frmAutoKode::cmdClose_Click() { modEtc::CloseForm(this); }
