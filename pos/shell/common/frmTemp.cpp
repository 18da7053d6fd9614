/*
 * A bare widget given only an object name and title.
 */
#include "pos/shell/common/frmTemp.h"

frmTemp::frmTemp(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTemp");
    setWindowTitle("Form1");
}
