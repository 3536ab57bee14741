#pragma once
// What every screen does the same way, in one place: Escape closes it, F1
// opens its help text, its captions are set each time it becomes active, its
// place on the desktop is kept for the run, and (for the screens that edit the
// project) the shell's autosave check runs when it stops being active.
//
// A screen builds its widgets, gives its initial size, then attaches:
//
//     resize(TwipsToPixels(9000), TwipsToPixels(6000));
//     ScreenFrame::attach(this, "basics", {.applyLanguage = [this] { applyLanguage(); },
//                                          .help = [] { HelpDesk::showTopic(HelpTopic::Basics); },
//                                          .autosaveOnDeactivate = true});
//
// Closing a screen leaves the field that holds the focus first, so a value typed
// just before Escape or the close button is committed as leaving it would.
//
// The frame watches the window's events; keys reach it when the focused field
// leaves them unhandled, as QLineEdit does with Escape and F1. It also watches
// the window's menu bar, which keeps the keys after the menu was used from the
// keyboard: Escape there, with no menu open, is the window's Escape. A screen that
// must act on Escape first (a pending edit, a question) sets `beforeEscape`
// and returns false to stay open.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>

class QWidget;

namespace qem {

struct ScreenHooks {
    // Caption, labels and help line in the current language; also run once by attach().
    std::function<void()> applyLanguage;
    // F1. Without it F1 does nothing.
    std::function<void()> help;
    // Escape: true closes the screen. Without it Escape always closes.
    std::function<bool()> beforeEscape;
    // Run the shell's autosave check when the screen stops being the active window.
    bool autosaveOnDeactivate = false;
    // A screen that edits the project: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo
    // the last step of the project there (a field with typing of its own not yet
    // left keeps the keys for itself). Run on every such open screen after an undo
    // or redo, with the line that says what was done, to show the project again.
    std::function<void(const std::string& line)> historyShown;
};

class ScreenFrame : public QObject {
    Q_OBJECT
public:
    // Attaches the frame to a top-level screen (it becomes the frame's parent).
    // A place kept under `key` earlier in the run is restored; otherwise the
    // window keeps its size and is moved fully onto the screen.
    static ScreenFrame* attach(QWidget* screen, std::string key, ScreenHooks hooks);

    // The shell's autosave check; set once by the program.
    static void setAutosaveCheck(std::function<void()> check);

    // Undo (false) or redo (true) of the project; returns the line to show. Set once by the program.
    static void setHistoryStep(std::function<std::string(bool redo)> step);
    // Undoes or redoes and lets every open editing screen show the result.
    static void stepHistory(bool redo);

    // The place kept for `key`, invalid when none was kept in this run.
    static QRect keptPlace(const std::string& key);
    // Forgets every kept place (tests).
    static void forgetPlaces();

    // Shrinks a window to its screen's free area if needed and moves it fully onto it.
    static void keepOnScreen(QWidget* window);

    // One screen of a kind at a time: an open one comes to the front, else
    // `create` makes a new one, which `slot` then tracks.
    static void showSingle(QPointer<QWidget>& slot, const std::function<QWidget*()>& create);

    bool editsProject() const { return static_cast<bool>(hooks_.historyShown); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFrame(QWidget* screen, std::string key, ScreenHooks hooks);
    ~ScreenFrame() override;

    QWidget* screen_;
    std::string key_;
    ScreenHooks hooks_;
};

}  // namespace qem
