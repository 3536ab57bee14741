#include "platform/ScreenFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <map>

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

}  // namespace

ScreenFrame::ScreenFrame(QWidget* screen, std::string key, ScreenHooks hooks)
    : QObject(screen), screen_(screen), key_(std::move(key)), hooks_(std::move(hooks)) {}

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
        KeptPlaces()[key_] = screen_->geometry();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qem
