#pragma once
// Everything a screen needs from the desktop that is not a widget: message
// boxes, the common dialogs, the clipboard, the program folders and the clock.
// Screens talk to this interface only, so a test can script every answer and
// fix the time; the desktop answers through QtPlatform.
//
// Filters are written as the screens hand them over: "Text|pattern|Text|pattern".
// Paths use "/"; a dialog's initial path is a folder followed by a file name or
// a wildcard pattern ("/home/x/*.dq").

#include <optional>
#include <string>

#include "core/UserQuestions.h"

class QPrinter;

namespace qem {

struct FileDialogRequest {
    std::string title;
    std::string filter;       // "QEM-Dateien  *.dq|*.dq"
    std::string initialPath;  // folder and name or pattern
    int filterIndex = 0;      // the filter selected first
    bool confirmOverwrite = false;  // save dialogs only
    std::string defaultSuffix;      // save dialogs: added to a name typed without one ("dq")
};

struct FontChoice {
    std::string name;
    bool bold = false;
    float size = 0;
};

struct FontRequest {
    FontChoice current;
    bool fixedPitchOnly = false;
    int minSize = 1;
    int maxSize = 72;
};

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Minute of the day, hours x 60 + minutes (the autosave clock).
    int minuteOfDay() const { return hour * 60 + minute; }
};

class Platform : public UserQuestions {
public:
    // A message box with only an OK button.
    virtual void message(const std::string& text, const std::string& title, Icon icon = Icon::None) = 0;

    // Empty when the user cancels.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontRequest& request) = 0;

    // The printer dialog (print-to-file hidden, no selection range). True when
    // the user confirmed; `printer` then holds the choice.
    virtual bool choosePrinter(QPrinter& printer) = 0;

    virtual std::string clipboardText() = 0;
    virtual void clearClipboard() = 0;

    // Where the program writes (settings, autosave, the user's catalogues).
    virtual std::string programFolder() = 0;
    // Where the help texts and pictures are read; the program folder itself in
    // a build tree or a portable copy.
    virtual std::string helpFolder() = 0;
    // Where file dialogs start when no folder is set: the program folder in a
    // build tree or a portable copy, the user's documents folder when installed
    // (the program folder then is a hidden per-user folder).
    virtual std::string documentsFolder() { return programFolder(); }

    virtual LocalDateTime now() = 0;
};

// "Text|a|Text2|b" as Qt writes name filters: "Text (a);;Text2 (b)".
std::string QtNameFilters(const std::string& filter);

}  // namespace qem
