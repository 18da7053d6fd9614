#pragma once
// The item master form: one item of [Inventory] with its code, description,
// category, unit, prices and discount, and, for a menu package, the items
// that make it up. The browse window opens it through Tambah, Display,
// Delete and Hapus.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/shell/common/NumberBox.h"

class c_Lov;

class frmInventory : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmInventory(QWidget* parent = nullptr);
    ~frmInventory() override;

    Q_INVOKABLE void Tambah();
    void Display(const std::string& kode);
    void Delete(const std::string& kode);
    void Hapus(const std::string& kode);
    // The same, as the browse window calls its edit form by name.
    Q_INVOKABLE void Display(const QString& kode) { Display(kode.toStdString()); }
    Q_INVOKABLE void Delete(const QString& kode) { Delete(kode.toStdString()); }
    Q_INVOKABLE void Hapus(const QString& kode) { Hapus(kode.toStdString()); }

    // What Tambah and Display do before the window is shown; PrepareDisplay
    // answers whether the item was found (the window is shown only then).
    void PrepareNew();
    bool PrepareDisplay(const std::string& kode);

    // Stores the item, its goods-in line and its components in one
    // transaction; answers whether they were stored.
    bool Save();
    // The pick list of the Kode column for the current component row.
    void dgItem_ButtonClick(int column);
    // Removes the current component row (its stored row first).
    void dgItem_DeleteRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CheckCode();
    void FillFrom(const std::string& kode, bool withAssembly);
    void RebuildComponents();
    void SaveComponents();
    void ClearForNext();
    // The text boxes with the columns of [Inventory] they are stored in.
    std::vector<NumberBox::TextColumn> TextColumns() const;

    QLineEdit* txtKode = nullptr;
    QLineEdit* txtDesc = nullptr;
    QComboBox* txtKategori = nullptr;
    QLineEdit* txtSatuan = nullptr;
    QLineEdit* txtBeli = nullptr;
    QLineEdit* txtJual = nullptr;
    QLineEdit* txtDisc = nullptr;
    QLineEdit* txtQtyAwal = nullptr;
    QLineEdit* txtJumlah = nullptr;
    QCheckBox* chkPajak = nullptr;
    QCheckBox* chkAssembly = nullptr;
    QTableWidget* dgItem = nullptr;
    QLineEdit* txtLovKode = nullptr;
    std::unique_ptr<c_Lov> LOV;
    ui::KeyMap keys_;
    bool modeNew_ = true;
    bool filling_ = false;
    std::string checkedCode_;  // the code the form was last filled or checked for
};
