#include "pos/shell/startup/TillApplication.h"

#include <exception>

#include "platform/runtime/Error.h"
#include "pos/shell/startup/modError.h"

bool TillApplication::notify(QObject* receiver, QEvent* event) {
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
    return false;
}
