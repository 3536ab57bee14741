#include "platform/ScreenFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace qem {

namespace {

std::map<std::string, QRect>& KeptPlaces() {
    static std::map<std::string, QRect> places;
    return places;
}

std::function<void()>& AutosaveCheck() {
    static std::function<void()> check;
    return check;
}

std::function<std::string(bool)>& HistoryStep() {
    static std::function<std::string(bool)> step;
    return step;
}

// The frames of the open screens, in the order they were attached.
std::vector<ScreenFrame*>& Frames() {
    static std::vector<ScreenFrame*> frames;
    return frames;
}

enum class HistoryKey { None, Undo, Redo };

HistoryKey HistoryKeyOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Z && mods == Qt::ControlModifier) return HistoryKey::Undo;
    if ((e->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
        (e->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

// Typing in a field that was not left yet is undone by the field itself.
bool FieldKeepsKey(QWidget* focus, HistoryKey k) {
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return !line->isReadOnly() && (k == HistoryKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        QTextDocument* d = text->document();
        return !text->isReadOnly() && (k == HistoryKey::Undo ? d->isUndoAvailable() : d->isRedoAvailable());
    }
    return false;
}

// Sees the keys before the focused field, which would take Ctrl+Z for itself.
class HistoryKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace

ScreenFrame::ScreenFrame(QWidget* screen, std::string key, ScreenHooks hooks)
    : QObject(screen), screen_(screen), key_(std::move(key)), hooks_(std::move(hooks)) {
    Frames().push_back(this);
    static HistoryKeys* keys = nullptr;
    if (!keys && qApp) {
        keys = new HistoryKeys(qApp);
        qApp->installEventFilter(keys);
    }
}

ScreenFrame::~ScreenFrame() { std::erase(Frames(), this); }

void ScreenFrame::setHistoryStep(std::function<std::string(bool)> step) { HistoryStep() = std::move(step); }

void ScreenFrame::stepHistory(bool redo) {
    if (!HistoryStep()) return;
    const std::string line = HistoryStep()(redo);
    const std::vector<ScreenFrame*> frames = Frames();  // a hook may close a screen
    for (ScreenFrame* f : frames)
        if (std::find(Frames().begin(), Frames().end(), f) != Frames().end() && f->hooks_.historyShown)
            f->hooks_.historyShown(line);
}

namespace {

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const HistoryKey k = HistoryKeyOf(static_cast<QKeyEvent*>(event));
    if (k == HistoryKey::None) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const auto& frames = Frames();
    auto it = std::find_if(frames.begin(), frames.end(), [&](ScreenFrame* f) { return f->parent() == window; });
    if (it == frames.end() || !(*it)->editsProject()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && FieldKeepsKey(line, k)) {
        // The field's own undo, told as typing is, so that a field that stores at every keystroke follows it.
        k == HistoryKey::Undo ? line->undo() : line->redo();
        emit line->textEdited(line->text());
        return true;
    }
    if (FieldKeepsKey(focus, k)) return false;
    ScreenFrame::stepHistory(k == HistoryKey::Redo);
    return true;
}

}  // namespace

ScreenFrame* ScreenFrame::attach(QWidget* screen, std::string key, ScreenHooks hooks) {
    auto* frame = new ScreenFrame(screen, std::move(key), std::move(hooks));
    const QRect kept = keptPlace(frame->key_);
    if (kept.isValid()) screen->setGeometry(kept);
    keepOnScreen(screen);
    screen->installEventFilter(frame);
    for (QMenuBar* bar : screen->findChildren<QMenuBar*>()) bar->installEventFilter(frame);
    if (frame->hooks_.applyLanguage) frame->hooks_.applyLanguage();
    return frame;
}

void ScreenFrame::showSingle(QPointer<QWidget>& slot, const std::function<QWidget*()>& create) {
    if (!slot || !slot->isVisible()) slot = create();
    if (!slot) return;
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void ScreenFrame::setAutosaveCheck(std::function<void()> check) { AutosaveCheck() = std::move(check); }

QRect ScreenFrame::keptPlace(const std::string& key) {
    auto it = KeptPlaces().find(key);
    return it == KeptPlaces().end() ? QRect() : it->second;
}

void ScreenFrame::forgetPlaces() { KeptPlaces().clear(); }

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
    pos.setX(std::clamp(pos.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    pos.setY(std::clamp(pos.y(), free.top(),
                        std::max(free.top(), free.bottom() + 1 - size.height() - frameAllowance)));
    if (pos != window->pos()) window->move(pos);
}

bool ScreenFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != screen_) {
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (bar && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                // Leaves the menu bar's keyboard mode, then acts as the window's Escape.
                bar->setActiveAction(nullptr);
                screen_->setFocus();
                if (!hooks_.beforeEscape || hooks_.beforeEscape()) screen_->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (!hooks_.beforeEscape || hooks_.beforeEscape()) screen_->close();
            return true;
        }
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (hooks_.help) hooks_.help();
            return true;
        }
        break;
    }
    case QEvent::WindowActivate:
        if (hooks_.applyLanguage) hooks_.applyLanguage();
        break;
    case QEvent::WindowDeactivate:
        if (hooks_.autosaveOnDeactivate && AutosaveCheck()) AutosaveCheck()();
        break;
    case QEvent::Close:
        // A field still being edited is left first, exactly as moving on would leave it.
        if (QWidget* field = screen_->focusWidget(); field && field != screen_ && field->hasFocus())
            field->clearFocus();
        KeptPlaces()[key_] = screen_->geometry();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qem
