#pragma once
// The numbering-pattern designer: shows the pattern stored under a name as a
// list of tokens, adds fixed text, separators, date parts and a counter, and
// stores the joined pattern under the name in the key box.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"

class frmAutoKode : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmAutoKode(QWidget* parent = nullptr);

    // The name of the pattern to edit; set before the form is shown.
    std::string m_Name;
    void LoadData(const std::string& sRumus);

    // Shows the designer modally for the pattern stored under name.
    static void Edit(const std::string& name, QWidget* parent = nullptr);

    void cmdAddText_Click();
    void cmdAddSep_Click();
    void cmdAddDay_Click();
    void cmdAddMonth_Click();
    void cmdAddYear_Click();
    void cmdAddRoma_Click();
    void cmdAddInc_Click();
    void cmdRemove_Click();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtKey = nullptr;
    QListWidget* List1 = nullptr;
    bool loaded_ = false;

    void Form_Load();
    void AddToken(const std::string& token);
    // Asks for the body of a token; false when nothing usable was typed.
    bool AskBody(const std::string& prompt, const std::string& title, const std::string& defaultText,
                 std::string& body);
};
