#pragma once
// The two cash-book dialogs of the till: the opening float a supervisor puts
// in the drawer (frmKasAwal) and a pick-up of cash taken out of it
// (frmKasAmbil). Each saves one row of [Kas Kasir] (a pick-up negated) and
// prints a short slip straight to the receipt printer on request. The amount
// is typed as a positive number: an empty box or 0 moves no cash and is
// refused, as a negative amount is; the supervisor's name holds no control
// character (the slip's printer would take an escape as a command).
#include <QDateEdit>
#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

#include "pos/shell/common/NumberBox.h"
#include "pos/till/screen/TillDialog.h"

class frmKas : public TillDialog {
    Q_OBJECT
public:
    void cmdSimpan_Click();
    void cmdCetak_Click();
    void cmdKeluar_Click();
    // The slip's four lines, each ended by CR LF.
    std::string SlipText() const;
    // The amount in the box, or none after telling the cashier why it is not
    // taken: no amount, none the column holds, or nothing (empty or 0).
    std::optional<rt::Currency> TakeJumlah();
    // True when the supervisor's name can be stored and printed; otherwise
    // the box says why (a control character), naming it, and has the focus.
    // The supervisor's box, with the column it is stored in.
    std::vector<NumberBox::TextColumn> SupervisorColumn() const;
    bool SupervisorTaken();

protected:
    frmKas(const char* objectName, const QString& caption, const QString& title, const QString& notice, bool pickUp,
           QWidget* parent);

private:
    QLineEdit* txtComNo = nullptr;
    QDateEdit* txtTgl = nullptr;
    QLineEdit* txtSpv = nullptr;
    QLineEdit* txtJumlah = nullptr;
    bool pickUp_;
};

class frmKasAwal : public frmKas {
    Q_OBJECT
public:
    explicit frmKasAwal(QWidget* parent = nullptr);
};

class frmKasAmbil : public frmKas {
    Q_OBJECT
public:
    explicit frmKasAmbil(QWidget* parent = nullptr);
};
