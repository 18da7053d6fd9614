#pragma once
// The settings of this till: its number, the administrator and supervisor
// passwords, the warehouse, the discount, tax and service-charge rates, the
// tax code, four options of the cashier's work, the item grid's cursor after
// an item code, and the program's skin. The passwords are never shown: a
// box typed into stores the new password's salted hash, an empty box keeps
// the stored one.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "pos/shell/settings/SettingsForm.h"

class frmSetPass : public SettingsForm {
    Q_OBJECT
public:
    explicit frmSetPass(QWidget* parent = nullptr);

    bool UpdateINI() override;
    // A new administrator password must be as long as the login asks; a rate
    // is a number from 0 to 100 (%), 1 or less a fraction.
    bool InputOk() override;
    // Copies the chosen skin's four pictures over the program's own.
    void cbSkin_Click();

    // Where the skin message sends the user for more skins.
    static constexpr const char* SkinAddress = "www.nuvero.co.id";

private:
    QLineEdit* txtComNo = nullptr;
    QLineEdit* txtAdminPwd = nullptr;
    QLineEdit* txtSpvPwd = nullptr;
    QLineEdit* txtGudang = nullptr;
    QLineEdit* txtDiscNota = nullptr;
    QLineEdit* txtTaxCode = nullptr;
    QLineEdit* txtPPN = nullptr;
    QLineEdit* txtSrvCharge = nullptr;
    QCheckBox* chkAllowChPrice = nullptr;
    QCheckBox* chkAllowChDiscItem = nullptr;
    QCheckBox* chkGabungItem = nullptr;
    QCheckBox* chkDblStruk = nullptr;
    QComboBox* cbOnChItem = nullptr;
    QComboBox* cbSkin = nullptr;

    void Form_Load();

    // A rate box: its name in a refusal, and its setting.
    struct RateBox {
        QLineEdit* box;
        const char* what;
        float* setting;
    };
    std::vector<RateBox> RateBoxes() const;
    void ShowRates();
};
