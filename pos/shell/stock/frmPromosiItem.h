#pragma once
// The promotions editor: a promotion's code, name, validity, kind and rule,
// the items it applies to and, for the extra-quantity kind, the items it
// may give free. Browse mode picks, edits, deletes or begins a promotion;
// edit mode changes it until it is saved or cancelled.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <optional>
#include <string>

class c_Lov;

class frmPromosiItem : public QDialog {
    Q_OBJECT
public:
    explicit frmPromosiItem(QWidget* parent = nullptr);
    ~frmPromosiItem() override;

    bool mbAddNewFlag = false;

    void cmdTambah_Click();
    // What the chooser's kind (1 to 4) begins.
    void BeginNew(int kind);
    void cmdUbah_Click();
    void cmdBatal_Click();
    void cmdHapus_Click();
    bool cmdSimpan_Click();
    void cmdSearchPromo_Click();
    void cmdSearchCat_Click();
    void cmdAddItem_Click();
    void cmdAddXtraItem_Click();
    void cmdRemoveXtraItem_Click();
    // The move buttons: ">" (one), ">>" (all), "<", "<<".
    void MoveItems(QListWidget* from, QListWidget* to, bool all);
    void LoadPromotion(const std::string& code);

private:
    void SetBrowseMode(bool browse);
    void ClearFields();
    void ShowOnlyTab(int index);
    bool CheckItemPromotion(const std::string& item, const std::string& code);
    // The number a box of the chosen kind holds, read as that box reads it (a
    // discount as a percent, a nominal or a price as an amount, a quantity of
    // 0 or more); nothing after the person is told why it is refused.
    std::optional<double> BoxValue(QLineEdit* box);
    // A stored value in its box: a discount's rate as NumberBox::ShowRate shows it.
    void ShowValue(QLineEdit* box, int tipe, double value);

    QLabel* Image1 = nullptr;
    QPushButton *cmdTambah = nullptr, *cmdHapus = nullptr, *cmdUbah = nullptr, *cmdBatal = nullptr,
                *cmdSimpan = nullptr, *cmdKeluar = nullptr, *cmdSearchPromo = nullptr, *cmdSearchCat = nullptr,
                *cmdAddItem = nullptr, *cmdAddXtraItem = nullptr, *cmdRemoveXtraItem = nullptr;
    QPushButton* cmdMove[4] = {};
    QLineEdit *txtNama = nullptr, *txtDesc = nullptr, *txtNilai = nullptr, *txtQty = nullptr, *txtExtraQty = nullptr,
              *txtMinQty = nullptr, *txtRange = nullptr, *txtPrice = nullptr, *txtItem = nullptr, *Text1 = nullptr,
              *Text2 = nullptr;
    QDateTimeEdit *dtpStart = nullptr, *dtpFinish = nullptr;
    QComboBox *cboType = nullptr, *cboType1 = nullptr, *cboCategory = nullptr;
    QCheckBox* isSameItem = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::unique_ptr<c_Lov> LOV;
    bool editFlag_ = false;
};
