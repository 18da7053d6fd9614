#include "platform/ui/DatePicker.h"

namespace ui {

DatePicker::DatePicker(QWidget* parent, const char* name, const QString& displayFormat) : QDateTimeEdit(parent) {
    setObjectName(name);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setCalendarPopup(true);
    setDisplayFormat(displayFormat);
    setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    setDateTime(QDateTime::currentDateTime());
}

rt::DateTime DatePicker::Value() const { return FromQt(dateTime()); }

void DatePicker::SetValue(rt::DateTime value) { setDateTime(ToQt(value)); }

QDateTime DatePicker::ToQt(rt::DateTime value) {
    return QDateTime(QDate(value.Year(), value.Month(), value.Day()),
                     QTime(value.Hour(), value.Minute(), value.Second()));
}

rt::DateTime DatePicker::FromQt(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return rt::DateTime::fromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

}  // namespace ui
