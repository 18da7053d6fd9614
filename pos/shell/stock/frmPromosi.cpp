/*
 * Shows four exclusive options in a frameless modal dialog and keeps the chosen one as a number.
 * The first option starts out checked, so cmdPilih_Click finds a choice whether it is run by the
 * button or by Enter. The caller runs exec and then reads Kind.
 */
#include "pos/shell/stock/frmPromosi.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/Centre.h"
#include "platform/ui/FormKit.h"

frmPromosi::frmPromosi(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPromosi");
    setWindowTitle("Promotion Manager");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(240, 200);
    const char* captions[] = {"Regular ", "Extra Qty", "Range Qty", "Set One Price"};
    for (int i = 0; i < 4; ++i) {
        opt[i] = new QRadioButton(captions[i], this);
        opt[i]->setObjectName(QString("optKind%1").arg(i + 1));
        opt[i]->setGeometry(30, 18 + i * 30, 180, 24);
    }
    opt[0]->setChecked(true);
    auto* cmdPilih = ui::Button(this, "cmdPilih", "&P i l i h", QRect(60, 150, 120, 32), [this] { cmdPilih_Click(); });
    cmdPilih->setDefault(true);
    ui::CentreOnScreen(this);
}

void frmPromosi::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // A one-pixel outline of the full 240 by 200 rectangle would put its right and bottom edges
    // outside the widget; shrunk by one they fall on 239 and 199.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmPromosi::keyPressEvent(QKeyEvent* event) {
    // The chooser has no way out but its button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdPilih_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPromosi::cmdPilih_Click() {
    // Option index 0 to 3 becomes kind 1 to 4.
    for (int i = 0; i < 4; ++i)
        if (opt[i]->isChecked()) kind_ = i + 1;
    accept();
}
