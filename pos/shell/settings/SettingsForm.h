#pragma once
// What the two settings windows share: the skin of the back-office forms,
// the buttons "&Simpan - F6" and "&Batal - F4", F12 for the numbering-pattern
// designer, and the save: the company's name and address lines go to the
// company record first, then the form copies its controls into the settings
// globals (UpdateINI), every global is written to tolvane.ini, and the form
// closes. A database that refuses the record leaves every setting as it was;
// that, or a file that refuses the write, is said in one box, and the form
// stays open.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/runtime/Error.h"

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/shell/startup/modPOS.h"

class SettingsForm : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit SettingsForm(QWidget* parent = nullptr);

    // Copies the controls into the settings globals; answers True.
    virtual bool UpdateINI() = 0;
    // False (after saying why) when the form's input cannot be saved.
    virtual bool InputOk() { return true; }
    // The company lines the save stores: those in use, unless the form shows them.
    virtual modPOS::CompanyLines SavedCompany() const { return modPOS::CompanyLinesInUse(); }

    void cmdSimpan_Click();
    void cmdBatal_Click();

protected:
    // Puts the two buttons at the foot of the window; call after the other
    // controls, so that they come last in the tab order.
    void AddButtons(int y);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The control that gets the focus when the form shows.
    QWidget* firstControl_ = nullptr;

    // A check box with its caption.
    static QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    static std::string S(const QLineEdit* box) { return box->text().toStdString(); }
    // One step of the copy into the globals: a value the global cannot take
    // leaves it as it was.
    template <class F>
    static void Step(F f) {
        try {
            f();
        } catch (const rt::Error&) {
            // The box's text is no value of the global's kind: the global keeps its value.
        }
    }

private:
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdBatal = nullptr;
    ui::KeyMap keys_;
};
