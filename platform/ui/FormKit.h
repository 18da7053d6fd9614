#pragma once
// The one way a window of the program is put together: small builders for
// its controls (each named, so that tests find it with Find), the yellow
// highlight of the box that has the focus, and a key map in place of a
// hand-written key handler.
//
//     auto* txtUser = ui::Box(picMainSkin, "txtUsername", {140, 118, 160, 24}, 10);
//     ui::Button(picMainSkin, "cmdOK", "&Teruskan - F6", {80, 200, 130, 30}, [this] { cmdOK_Click(); });
//     keys_ = ui::KeyMap{{Qt::Key_F6, [this] { cmdOK_Click(); }}, {Qt::Key_Escape, nullptr}};
//     // keyPressEvent: if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ui {

// Text between the program's std::string and Qt.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
inline std::string S(const QLineEdit* box) { return box->text().toStdString(); }

// The colour of the box or grid cell that has the focus.
inline const QColor kYellow{255, 255, 0};

// A text on the window (word-wrapped), named when a test needs it.
QLabel* Label(QWidget* parent, const QString& text, const QRect& geometry, const char* name = nullptr);

// A control of class W on the window, named (tests and key maps find it by
// name) and placed.
template <class W>
W* Make(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

// An edit box with a white background; maxLength 0 leaves the length free.
// password: the text shows as "*".
QLineEdit* Box(QWidget* parent, const char* name, const QRect& geometry, int maxLength = 0, bool password = false);
// The same for a box of a class of the window's own, made by the caller.
QLineEdit* Box(QLineEdit* box, const char* name, const QRect& geometry, int maxLength = 0, bool password = false);

// A button with its caption (the caption names its key: "&OK - F12"), which
// never takes Enter as a default button would; clicked runs onClick.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                    std::function<void()> onClick = nullptr);

// The box that gets the focus turns yellow and selects its whole text (on
// Tab, on a click into a filled box, and when the focus comes back after a
// message box); it turns white again when the focus leaves.
void HighlightOnFocus(std::initializer_list<QLineEdit*> boxes);

// Cuts every connection from the window's controls to the window itself. A
// window whose handlers work on its own members calls it first thing in its
// destructor: Qt hides the window and deletes its controls only after those
// members are gone, and the focus leaving a box as the window hides
// (editingFinished) would run a handler on them.
void DisconnectControls(QObject* window);

// What each key does on a window. A key without an action is taken and does
// nothing (a key the window refuses, such as Esc on the sale screen).
struct KeyAction {
    int key;
    std::function<void()> action;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class KeyMap {
public:
    KeyMap() = default;
    KeyMap(std::initializer_list<KeyAction> actions) : actions_(actions) {}
    // Runs the key's action; False when the map does not know the key (the
    // window's own handling goes on).
    bool Handle(QKeyEvent* event) const;

private:
    std::vector<KeyAction> actions_;
};

// A window's control by its object name (the tests' way in); null when none.
template <class T>
T* Find(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace ui
