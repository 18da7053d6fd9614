#pragma once
// The program's application object: the last guard of the event loop. An
// exception that a command let out of its event handler is reported (the
// error report: the log, and a short box for the cashier) and the event
// loop goes on; the commands themselves refuse what they cannot take, so
// this only catches what slipped past them.
//
// Its palette keeps the text of a box closed to typing (a stored bill's
// table, waiter and customer) readable: a darker grey than the style's
// pale one, still lighter than the text of an open box.
#include <QApplication>

class TillApplication : public QApplication {
    Q_OBJECT
public:
    TillApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
