/*
 * Sets up a Qt date-time edit and passes its value through the DateConvert functions, so callers
 * deal in rt::DateTime alone.
 */
#include "platform/ui/DatePicker.h"

#include "platform/ui/DateConvert.h"

namespace ui {

DatePicker::DatePicker(QWidget* parent, const char* name, const QString& displayFormat) : QDateTimeEdit(parent) {
    setObjectName(name);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setCalendarPopup(true);
    setDisplayFormat(displayFormat);
    // Qt's default minimum is in 1752, and a lower value would be raised to it.
    setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    setDateTime(QDateTime::currentDateTime());
}

rt::DateTime DatePicker::Value() const { return FromQt(dateTime()); }

void DatePicker::SetValue(rt::DateTime value) { setDateTime(ToQt(value)); }

}  // namespace ui
