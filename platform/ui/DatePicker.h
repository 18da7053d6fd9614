#pragma once
// The date-time picker: a date (and time) box with a drop-down calendar,
// shown in the picture its form gives ("dd-MMM-yy HH:mm", "dd-MMM-yyyy"),
// English month names. Its value is an rt::DateTime to the minute or second
// the picture shows.
#include <QDateTimeEdit>

#include "platform/runtime/DateTime.h"

namespace ui {

class DatePicker : public QDateTimeEdit {
public:
    DatePicker(QWidget* parent, const char* name, const QString& displayFormat = "dd-MMM-yyyy");

    rt::DateTime Value() const;
    void SetValue(rt::DateTime value);
};

}  // namespace ui
