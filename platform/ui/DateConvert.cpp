/*
 * Carries dates and times across field by field, year down to second; milliseconds in a Qt value
 * are dropped on the way.
 */
#include "platform/ui/DateConvert.h"

namespace ui {

QDateTime ToQt(const rt::DateTime& d) {
    return QDateTime(QDate(d.Year(), d.Month(), d.Day()), QTime(d.Hour(), d.Minute(), d.Second()));
}

rt::DateTime FromQt(const QDateTime& d) {
    const QDate day = d.date();
    const QTime t = d.time();
    return rt::DateTime::fromParts(day.year(), day.month(), day.day(), t.hour(), t.minute(), t.second());
}

}  // namespace ui
