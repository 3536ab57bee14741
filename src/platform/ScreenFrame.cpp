/*
 * Gives every top-level screen the same key handling, captions, kept window place and close
 * behaviour through a ScreenFrame QObject that is the screen's child and filters its events and
 * those of its menu bars. Key presses are turned into MenuId actions through a table built once
 * from ScreenKeys(), and act() either runs a fixed behaviour or the screen's own handler. One
 * application-wide FieldKeys filter sees undo and redo before the focused field and decides
 * between the field's own undo and the project's history. Places are written to Session::places
 * when a screen closes and read back by attach(). History moves reach every open frame through
 * showHistory().
 */
#include "platform/ScreenFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "core/ProjectHistory.h"
#include "platform/QtText.h"

namespace qem {

namespace {

// A place that is not kept becomes a null QRect; attach() tests isValid() and then leaves the
// window's own geometry alone.
QRect ToRect(const WindowPlace& p) { return p.isKept() ? QRect(p.x, p.y, p.width, p.height) : QRect(); }

WindowPlace ToPlace(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// One key combination and the action it triggers; several bindings may point to the same action.
struct KeyBinding {
    QKeyCombination keys;
    MenuId action;
};

// The screen keys of the action table as Qt key combinations.
const std::vector<KeyBinding>& Bindings() {
    // Built on the first call and reused afterwards. A shortcut string may hold several sequences,
    // and only the first key combination of each non-empty sequence is kept.
    static const std::vector<KeyBinding> bindings = [] {
        std::vector<KeyBinding> b;
        for (const ActionEntry& a : ScreenKeys())
            for (const QKeySequence& seq : QKeySequence::listFromString(ToQ(a.shortcut)))
                if (!seq.isEmpty()) b.push_back({seq[0], a.id});
        return b;
    }();
    return bindings;
}

// Typing in a field that was not left yet is undone by the field itself.
bool FieldKeepsKey(QWidget* focus, MenuId key) {
    // Any key other than Undo is treated as Redo here. The result is true only for an editable
    // QLineEdit or QPlainTextEdit that has something to undo or redo; a null focus or any other
    // widget gives false.
    const bool undo = key == MenuId::Undo;
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        QTextDocument* d = text->document();
        return !text->isReadOnly() && (undo ? d->isUndoAvailable() : d->isRedoAvailable());
    }
    return false;
}

// The constructor makes the frame a child of its screen, so a direct-child search of the window
// finds it. A null window gives null.
ScreenFrame* FrameOf(QWidget* window) {
    return window ? window->findChild<ScreenFrame*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

// Sees undo and redo before the focused field, which would take them for itself
// even with nothing of its own to undo.
class FieldKeys : public QObject {
public:
    using QObject::QObject;
    // Installed on qApp, so it sees every event of the application. It only considers key presses
    // sent to widgets that map to Undo or Redo inside a window that has a frame.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        // With no matching key, `key` is empty and compares unequal to both Undo and Redo, so the
        // event passes on.
        const std::optional<MenuId> key = ScreenFrame::ScreenKeyOf(*static_cast<QKeyEvent*>(event));
        if (key != MenuId::Undo && key != MenuId::Redo) return false;
        ScreenFrame* frame = FrameOf(static_cast<QWidget*>(watched)->window());
        if (!frame) return false;
        QWidget* focus = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(focus); line && FieldKeepsKey(line, *key)) {
            // The field's own undo, told as typing is, so that a field that stores at every keystroke follows it.
            *key == MenuId::Undo ? line->undo() : line->redo();
            emit line->textEdited(line->text());
            // Returning true consumes the key, so neither the field nor the frame acts on it a
            // second time.
            return true;
        }
        // A plain-text field with history of its own gets the key back and handles it. Otherwise
        // the project's history moves, and act() consumes Undo and Redo.
        if (FieldKeepsKey(focus, *key)) return false;
        return frame->act(*key);
    }
};

ScreenFrame::ScreenFrame(QWidget* screen, Session& session, std::string key, ScreenHooks hooks)
    : QObject(screen), screen_(screen), session_(session), key_(std::move(key)), hooks_(std::move(hooks)) {
    // One filter serves the whole application. It is made by the first frame built while a
    // QApplication exists and is parented to qApp, so it lives as long as the application. If qApp
    // does not exist yet, a later frame installs it.
    static FieldKeys* fieldKeys = nullptr;
    if (!fieldKeys && qApp) {
        fieldKeys = new FieldKeys(qApp);
        qApp->installEventFilter(fieldKeys);
    }
}

void ScreenFrame::connectHistory(Workspace& ws) {
    // The hook holds `ws` by reference, so the workspace must outlive the hook. StepProjectHistory
    // receives true for a redo and false for an undo, and its line goes to every screen.
    ws.session.history = [&ws](HistoryMove move) { showHistory(StepProjectHistory(ws, move == HistoryMove::Redo)); };
}

void ScreenFrame::showHistory(const std::string& line) {
    // A hook may close a screen, so the screens are looked up afresh.
    for (const QPointer<QWidget>& w : [] {
             std::vector<QPointer<QWidget>> windows;
             for (QWidget* t : QApplication::topLevelWidgets()) windows.emplace_back(t);
             return windows;
         }()) {
        if (ScreenFrame* f = FrameOf(w); f && f->hooks_.historyShown) f->hooks_.historyShown(line);
    }
}

// The order is: the frame is made as the screen's child, the kept place is restored, the window is
// clamped onto the screen, filters go on the screen and on the menu bars present now, and captions
// are applied once.
ScreenFrame* ScreenFrame::attach(QWidget* screen, Session& session, std::string key, ScreenHooks hooks) {
    auto* frame = new ScreenFrame(screen, session, std::move(key), std::move(hooks));
    const QRect kept = keptPlace(session, frame->key_);
    if (kept.isValid()) screen->setGeometry(kept);
    keepOnScreen(screen);
    screen->installEventFilter(frame);
    for (QMenuBar* bar : screen->findChildren<QMenuBar*>()) bar->installEventFilter(frame);
    if (frame->hooks_.applyLanguage) frame->hooks_.applyLanguage();
    return frame;
}

QRect ScreenFrame::keptPlace(const Session& session, const std::string& key) {
    auto it = session.places.find(key);
    return it == session.places.end() ? QRect() : ToRect(it->second);
}

// Uses the window's screen, else the primary one, and leaves the window unchanged with none.
// Example: free area 0,0 1920x1040 and an 800x600 window at (1500,700). The size stays 800x600
// because 600 ≤ 1008. x is clamped to 1920−800=1120, and y to 1040−600−32=408.
void ScreenFrame::keepOnScreen(QWidget* window) {
    QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect free = s->availableGeometry();
    // The frame of the window manager is not known before the first show; a
    // small allowance keeps the title bar reachable.
    const int frameAllowance = 32;
    QSize size = window->size();
    size.setWidth(std::min(size.width(), free.width()));
    size.setHeight(std::min(size.height(), free.height() - frameAllowance));
    if (size != window->size()) window->resize(size);
    QPoint pos = window->pos();
    // std::max keeps the upper bound at or above the lower one, which std::clamp requires.
    pos.setX(std::clamp(pos.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    pos.setY(std::clamp(pos.y(), free.top(),
                        std::max(free.top(), free.bottom() + 1 - size.height() - frameAllowance)));
    if (pos != window->pos()) window->move(pos);
}

std::optional<MenuId> ScreenFrame::ScreenKeyOf(const QKeyEvent& event) {
    // Modifiers must match exactly, so holding an extra modifier matches no binding. The first
    // binding in table order wins.
    const QKeyCombination pressed(event.modifiers(), Qt::Key(event.key()));
    for (const KeyBinding& b : Bindings())
        if (b.keys == pressed) return b.action;
    return std::nullopt;
}

// Close, Help, Undo and Redo always report true, even when nothing happens (no help topic, or
// beforeEscape keeps the screen). Their key is therefore always consumed. Any other key is
// consumed only when the screen has a handler for it.
bool ScreenFrame::act(MenuId key) {
    switch (key) {
    case MenuId::Close:
        if (!hooks_.beforeEscape || hooks_.beforeEscape()) screen_->close();
        return true;
    case MenuId::Help:
        if (hooks_.help) session_.showHelp(*hooks_.help);
        return true;
    case MenuId::Undo:
        session_.moveInHistory(HistoryMove::Undo);
        return true;
    case MenuId::Redo:
        session_.moveInHistory(HistoryMove::Redo);
        return true;
    default: {
        auto it = hooks_.keys.find(key);
        // A missing or empty handler returns false, so the key continues to the window.
        if (it == hooks_.keys.end() || !it->second) return false;
        it->second();
        return true;
    }
    }
}

bool ScreenFrame::eventFilter(QObject* watched, QEvent* event) {
    // For a menu bar, only a key press that maps to Close, with no popup open, is taken. Every
    // other event passes through unchanged.
    if (watched != screen_) {
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (bar && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget() &&
            ScreenKeyOf(*static_cast<QKeyEvent*>(event)) == MenuId::Close) {
            // Leaves the menu bar's keyboard mode, then acts as the window's Escape.
            bar->setActiveAction(nullptr);
            screen_->setFocus();
            return act(MenuId::Close);
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys that act() does not take fall through to the base filter and reach the screen.
        if (const std::optional<MenuId> key = ScreenKeyOf(*static_cast<QKeyEvent*>(event)); key && act(*key))
            return true;
        break;
    case QEvent::WindowActivate:
        // Captions are refreshed on every activation, so a language change made elsewhere shows
        // when the user returns.
        if (hooks_.applyLanguage) hooks_.applyLanguage();
        break;
    case QEvent::WindowDeactivate:
        if (hooks_.autosaveOnDeactivate) session_.checkAutosave();
        break;
    case QEvent::Close:
        // A field still being edited is left first, exactly as moving on would leave it.
        if (QWidget* field = screen_->focusWidget(); field && field != screen_ && field->hasFocus())
            field->clearFocus();
        // The place is stored under key_ at each close event, replacing any earlier one.
        // geometry() excludes the window manager's frame.
        session_.places[key_] = ToPlace(screen_->geometry());
        break;
    default:
        break;
    }
    // Events are not consumed here, so the screen still receives activation and close events.
    return QObject::eventFilter(watched, event);
}

}  // namespace qem
