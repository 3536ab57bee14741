#pragma once
// HelpDesk, the application's keeper of the "current help file" that F1 on
// every screen (through the session's help hook) and the manual menu use. It
// opens the viewers, so it is Qt-side: src/texts/CMakeLists.txt lists it with
// the widgets.

#include <QPointer>
#include <string>

#include "core/Project.h"
#include "platform/Platform.h"

namespace qem {

class HelpViewer;
class PictureViewer;

// Opens help texts and pictures; one of each viewer at a time. While it lives
// it is the workspace session's help hook.
class HelpDesk {
public:
    HelpDesk(Platform& platform, Workspace& ws);
    ~HelpDesk();
    HelpDesk(const HelpDesk&) = delete;
    HelpDesk& operator=(const HelpDesk&) = delete;

    // F1 on a screen: the topic's file in the help folder, in the current language.
    void showTopic(HelpTopic topic);
    // The manual menu: the chosen file, a ".bmp" in the picture viewer.
    void showFile(const std::string& path);

    const std::string& currentFile() const { return current_; }
    HelpViewer* helpViewer() const;
    PictureViewer* pictureViewer() const;
    void closeAll();

private:
    Platform& platform_;
    Workspace& ws_;
    std::string current_;
    QPointer<HelpViewer> help_;
    QPointer<PictureViewer> picture_;
};

}  // namespace qem
