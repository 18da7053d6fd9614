#pragma once
// The receipt settings: the company name, three header and three footer
// lines, the layout of the item lines (column widths, line length, margins,
// one or two lines per item, free or from a preset), the optional lines,
// and where the receipt goes (the text channel to the port or a file, or
// the default or the slip printer).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "pos/shell/settings/SettingsForm.h"

class frmSetNota : public SettingsForm {
    Q_OBJECT
public:
    explicit frmSetNota(QWidget* parent = nullptr);

    bool UpdateINI() override;
    modPOS::CompanyLines SavedCompany() const override;
    // The layout chosen in cboNota: a preset fills and locks the width boxes.
    void cboNota_Click();
    // Shows or hides the panel of the width boxes.
    void cmdPreset_Click();

    // The slip printer's name, as the till's receipt routines look it up.
    static constexpr const char* SlipPrinter = "EPSON TM-U210B Partial cut";

private:
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtH[3] = {};
    QLineEdit* txtF[3] = {};
    QComboBox* cboNota = nullptr;
    QLabel* picPreset = nullptr;
    QLineEdit* txtKode = nullptr;
    QLineEdit* txtNama = nullptr;
    QLineEdit* txtQty = nullptr;
    QLineEdit* txtSatuan = nullptr;
    QLineEdit* txtHarga = nullptr;
    QLineEdit* txtPotongan = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtMarginBawah = nullptr;
    QLineEdit* txtMarginKiri = nullptr;
    QLineEdit* txtLenChar = nullptr;
    QCheckBox* chkMultiline = nullptr;
    QCheckBox* chkCetakNota = nullptr;
    QCheckBox* chkPPN = nullptr;
    QCheckBox* chkCreditCard = nullptr;
    QCheckBox* chkDraft = nullptr;
    QLabel* picPrintPort = nullptr;
    QRadioButton* optOutPort[2] = {};
    QRadioButton* optOutPrint[2] = {};

    void Form_Load();
    // The ten boxes of the preset panel, in the order of the presets' table.
    std::vector<QLineEdit*> WidthBoxes() const;
};
