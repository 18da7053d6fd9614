/*
 * Passes the focus on: window activation and keyboard focus both lead to Form_GotFocus, which
 * raises and activates gCurrentForm, or does nothing while that pointer is null.
 */
#include "pos/shell/startup/frmHandle.h"

#include <QEvent>

#include "pos/shell/startup/modGlobal.h"

frmHandle::frmHandle(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmHandle");
    setWindowTitle("Nuvero Dinerva Pro");
    setFixedSize(200, 60);
    setFocusPolicy(Qt::StrongFocus);
}

void frmHandle::changeEvent(QEvent* event) {
    // ActivationChange also comes when activation is lost, so isActiveWindow() picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_GotFocus();
    QWidget::changeEvent(event);
}

void frmHandle::focusInEvent(QFocusEvent* event) {
    Form_GotFocus();
    QWidget::focusInEvent(event);
}

void frmHandle::Form_GotFocus() {
    if (!gCurrentForm) return;
    gCurrentForm->raise();
    gCurrentForm->activateWindow();
    gCurrentForm->setFocus();
}
