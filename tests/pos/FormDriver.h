#pragma once
// Drives modal windows from a timer while the code under test waits in
// their event loops: each step waits for a visible top-level window of the
// given object name and acts on it, in order. A run that hangs ends the
// program (testsupport::kStateWait) instead of blocking the suite.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/FormKit.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "tests/support/StateWait.h"

class FormDriver {
public:
    using Action = std::function<void(QWidget*)>;

    FormDriver() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
        started_.start();
    }

    void When(const std::string& objectName, Action action) { steps_.push_back({objectName, std::move(action)}); }
    // An action that types text into the window's line edit of that name
    // and presses Enter there (the password gate's "txtPassword").
    static Action TypeAndEnter(std::string box, std::string text) {
        return [box = std::move(box), text = std::move(text)](QWidget* w) {
            QLineEdit* edit = ui::Find<QLineEdit>(w, box.c_str());
            QTest::keyClicks(edit, QString::fromStdString(text));
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }
    bool Done() const { return steps_.empty(); }
    // The object names of the windows found, in the order they were driven.
    const std::vector<std::string>& Seen() const { return seen_; }
    bool TimedOut() const { return timedOut_; }

    static QWidget* Find(const std::string& objectName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().toStdString() == objectName) return w;
        return nullptr;
    }

private:
    struct Step {
        std::string name;
        Action action;
    };

    void Tick() {
        if (started_.hasExpired(testsupport::kStateWaitMs)) {
            timedOut_ = true;
            timer_.stop();
            gQuit = true;
            modMain::End(99);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->hide();
            return;
        }
        if (steps_.empty() || busy_) return;
        QWidget* w = Find(steps_.front().name);
        if (!w) return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        seen_.push_back(step.name);
        busy_ = true;
        step.action(w);
        busy_ = false;
    }

    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<std::string> seen_;
    QElapsedTimer started_;
    bool busy_ = false;
    bool timedOut_ = false;
};
