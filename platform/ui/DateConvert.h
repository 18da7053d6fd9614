#pragma once
// Dates between the value model (days since 30 Dec 1899) and Qt's pickers.
#include <QDateTime>

#include "platform/runtime/DateTime.h"

namespace ui {

QDateTime ToQt(const rt::DateTime& d);
rt::DateTime FromQt(const QDateTime& d);

}  // namespace ui
