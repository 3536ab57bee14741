#pragma once
// The help viewer (one text file) and HelpDesk, the application's keeper of
// the "current help file" that F1 on every screen (through the session's help
// hook) and the manual menu use. Sizes, positions and the zoom are remembered
// in the session, for the run only.

#include <QPointer>
#include <QWidget>
#include <string>

#include "core/Project.h"
#include "platform/Platform.h"
#include "texts/HelpText.h"

class QPlainTextEdit;
class QPushButton;

namespace qem {

class PictureViewer;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(Platform& platform, UserSettings& settings, Session& session, const std::string& path);

    const std::string& path() const { return path_; }
    const HelpText& text() const { return text_; }
    QString shownText() const;
    int fontSize() const { return fontSize_; }
    void toggleZoom();
    void print();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void applyFont();

    Platform& platform_;
    UserSettings& settings_;
    Session& session_;
    std::string path_;
    HelpText text_;
    int fontSize_ = 9;
    QPlainTextEdit* view_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* print_ = nullptr;
};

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
