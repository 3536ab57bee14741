/*
 * Watches one window's activation events and runs `refresh`, except on the activation after a
 * deactivation toward a modal widget or after skipNext. `deactivated` runs on each deactivation.
 * The filter is a child of the window, so Qt deletes it with the window.
 */
#include "platform/ActivationRefresh.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qem {

ActivationRefresh::ActivationRefresh(QWidget* window, std::function<void()> refresh,
                                     std::function<void()> deactivated)
    : QObject(window), window_(window), refresh_(std::move(refresh)), deactivated_(std::move(deactivated)) {}

ActivationRefresh* ActivationRefresh::attach(QWidget* window, std::function<void()> refresh,
                                             std::function<void()> deactivated) {
    auto* a = new ActivationRefresh(window, std::move(refresh), std::move(deactivated));
    window->installEventFilter(a);
    return a;
}

bool ActivationRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WindowActivate) {
            // The flag is used up by one activation, whether or not a refresh would have run.
            const bool skip = skipNext_;
            skipNext_ = false;
            if (!skip && refresh_) refresh_();
        } else if (event->type() == QEvent::WindowDeactivate) {
            // A modal box or dialog in front: the window comes back to the action it left.
            if (QApplication::activeModalWidget()) skipNext_ = true;
            if (deactivated_) deactivated_();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qem
