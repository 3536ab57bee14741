#pragma once
// What every screen does the same way, in one place: the screen keys of the
// action table (core/Shell.h: Escape closes, F1 opens its help text, undo and
// redo go to the workspace's history hook, F2 and F3 to the screen's own
// handlers), its captions are set each time it becomes active, its place on the
// desktop is kept for the run (in the workspace session), and (for the screens
// that edit the project) the shell's autosave check runs when it stops being
// active.
//
// A screen builds its widgets, gives its initial size, then attaches:
//
//     resize(TwipsToPixels(9000), TwipsToPixels(6000));
//     ScreenFrame::attach(this, ws_.session, "basics",
//                         {.applyLanguage = [this] { applyLanguage(); },
//                          .help = HelpTopic::Basics,
//                          .autosaveOnDeactivate = true});
//
// Closing a screen leaves the field that holds the focus first, so a value typed
// just before Escape or the close button is committed as leaving it would.
//
// The frame watches the window's events; keys reach it when the focused field
// leaves them unhandled, as QLineEdit does with Escape and F1. Undo and redo
// reach it before the field: a field with typing of its own not yet left undoes
// that itself, otherwise the project's history moves. It also watches
// the window's menu bar, which keeps the keys after the menu was used from the
// keyboard: Escape there, with no menu open, is the window's Escape. A screen that
// must act on Escape first (a pending edit, a question) sets `beforeEscape`
// and returns false to stay open.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Session.h"
#include "core/Shell.h"

class QKeyEvent;
class QWidget;

namespace qem {

struct Workspace;

struct ScreenHooks {
    // Caption, labels and help line in the current language; also run once by attach().
    std::function<void()> applyLanguage{};
    // F1 shows this topic through the session's help hook. Without it F1 does nothing.
    std::optional<HelpTopic> help{};
    // Escape: true closes the screen. Without it Escape always closes.
    std::function<bool()> beforeEscape{};
    // Run the shell's autosave check when the screen stops being the active window.
    bool autosaveOnDeactivate = false;
    // The screen's own handlers of screen keys (F2, F3); a key without one is
    // left to the window.
    std::map<MenuId, std::function<void()>> keys{};
    // A screen that shows the project: run on every open one after an undo or
    // redo, with the line that says what was done, to show the project again.
    std::function<void(const std::string& line)> historyShown{};
};

class ScreenFrame : public QObject {
    Q_OBJECT
public:
    // Attaches the frame to a top-level screen (it becomes the frame's parent).
    // A place kept under `key` earlier in the run is restored; otherwise the
    // window keeps its size and is moved fully onto the screen.
    static ScreenFrame* attach(QWidget* screen, Session& session, std::string key, ScreenHooks hooks);

    // Makes the workspace's history the one the undo and redo keys of every
    // screen move in; each move is then shown on every open screen.
    static void connectHistory(Workspace& ws);
    // Runs `historyShown` of every open screen with `line`.
    static void showHistory(const std::string& line);

    // The place kept for `key`, invalid when none was kept in this run.
    static QRect keptPlace(const Session& session, const std::string& key);

    // Shrinks a window to its screen's free area if needed and moves it fully onto it.
    static void keepOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFrame(QWidget* screen, Session& session, std::string key, ScreenHooks hooks);
    // The screen key `event` stands for, if any.
    static std::optional<MenuId> ScreenKeyOf(const QKeyEvent& event);
    // Acts on a screen key; false when the screen leaves it to the window.
    bool act(MenuId key);
    // Undo and redo reach the window before its focused field, which would
    // take them for itself; see FieldKeys in the source.
    friend class FieldKeys;

    QWidget* screen_;
    Session& session_;
    std::string key_;
    ScreenHooks hooks_;
};

}  // namespace qem
