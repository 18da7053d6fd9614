#include "platform/ui/FormKit.h"

#include <QEvent>
#include <QTimer>

namespace ui {

namespace {

// A box's colour; a password box keeps the star as its password character
// whatever the style's own is.
void Paint(QLineEdit* box, const char* colour) {
    QString sheet = QString("QLineEdit { background: %1; ").arg(colour);
    if (box->echoMode() == QLineEdit::Password) sheet += "lineedit-password-character: 42; ";
    box->setStyleSheet(sheet + "}");
}

// Colours a box while it has the focus. The whole text is selected once the
// focus has settled: a click would otherwise put the caret back.
class FocusHighlight : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box) return false;
        if (event->type() == QEvent::FocusIn) {
            Paint(box, "yellow");
            box->selectAll();
            typed_ = false;
            // Once more after a click has placed the cursor, unless keys
            // typed ahead have come in meanwhile: selected, the next key
            // would replace them.
            QTimer::singleShot(0, box, [this, box] {
                if (box->hasFocus() && !typed_) box->selectAll();
            });
        } else if (event->type() == QEvent::KeyPress) {
            typed_ = true;
        } else if (event->type() == QEvent::FocusOut) {
            Paint(box, "white");
        }
        return false;
    }

private:
    bool typed_ = false;  // a key came to the box since it took the focus
};

}  // namespace

QLabel* Label(QWidget* parent, const QString& text, const QRect& geometry, const char* name) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    l->setGeometry(geometry);
    l->setWordWrap(true);
    return l;
}

QLineEdit* Box(QWidget* parent, const char* name, const QRect& geometry, int maxLength, bool password) {
    return Box(new QLineEdit(parent), name, geometry, maxLength, password);
}

QLineEdit* Box(QLineEdit* box, const char* name, const QRect& geometry, int maxLength, bool password) {
    box->setObjectName(name);
    box->setGeometry(geometry);
    if (maxLength > 0) box->setMaxLength(maxLength);
    if (password) box->setEchoMode(QLineEdit::Password);
    Paint(box, "white");
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                    std::function<void()> onClick) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    if (onClick) QObject::connect(b, &QPushButton::clicked, b, [f = std::move(onClick)] { f(); });
    return b;
}

void HighlightOnFocus(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        if (!box) continue;
        // One filter per box, owned by it.
        box->installEventFilter(new FocusHighlight(box));
    }
}

void DisconnectControls(QObject* window) {
    for (QObject* control : window->findChildren<QObject*>()) QObject::disconnect(control, nullptr, window, nullptr);
}

bool KeyMap::Handle(QKeyEvent* event) const {
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const KeyAction& a : actions_) {
        if (a.key != event->key() || a.modifiers != mods) continue;
        if (a.action) a.action();
        return true;
    }
    return false;
}

}  // namespace ui
