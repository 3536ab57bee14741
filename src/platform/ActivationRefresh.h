#pragma once
// Screens that show current results rebuild them each time they become the
// active window. Coming back from a message box or dialog the screen opened
// itself is not such a time: the screen is in the middle of its own action (a
// copy between two questions, a failure just told), and rebuilding there would
// recalculate what the action means to leave as it is, or tell the failure again.

#include <QObject>
#include <functional>

class QWidget;

namespace qem {

class ActivationRefresh : public QObject {
    Q_OBJECT
public:
    // `refresh` runs on activation; `deactivated`, when given, whenever the
    // window stops being active (also towards a dialog).
    static ActivationRefresh* attach(QWidget* window, std::function<void()> refresh,
                                     std::function<void()> deactivated = {});

    // The next activation does not refresh: the screen has just filled itself.
    void skipNext() { skipNext_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationRefresh(QWidget* window, std::function<void()> refresh, std::function<void()> deactivated);

    QWidget* window_;
    std::function<void()> refresh_;
    std::function<void()> deactivated_;
    bool skipNext_ = false;
};

}  // namespace qem
