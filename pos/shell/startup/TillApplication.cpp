/*
 * Sets one application-wide palette at construction, then passes every event through a guard that
 * turns an escaping exception into a logged error.
 */
#include "pos/shell/startup/TillApplication.h"

#include <QColor>
#include <QPalette>
#include <exception>

#include "platform/runtime/Error.h"
#include "pos/shell/startup/modError.h"

TillApplication::TillApplication(int& argc, char** argv) : QApplication(argc, argv) {
    QPalette palette = QApplication::palette();
    const QColor closed(0x59, 0x59, 0x59);  // 7:1 on white
    // Only the Disabled group changes; enabled text keeps the style's colours.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, closed);
    QApplication::setPalette(palette);
}

bool TillApplication::notify(QObject* receiver, QEvent* event) {
    // Read before delivery: the handler may delete the receiver, and the catch blocks still need
    // its name.
    const std::string where = "notify@" + receiver->objectName().toStdString();
    try {
        return QApplication::notify(receiver, event);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, where, "TOLVANE");
    } catch (const std::exception& e) {
        modError::LogError(0, e.what(), where, "TOLVANE");
    } catch (...) {
        modError::LogError(0, "Unknown error", where, "TOLVANE");
    }
    // After an exception the sender sees the event as not handled.
    return false;
}
