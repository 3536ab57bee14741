#pragma once
// The help viewer (one text file) and, through HelpDesk, the shared "current
// help file" that F1 on every screen and the manual menu use. Sizes, positions
// and the zoom are remembered for the run only.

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
    HelpViewer(Platform& platform, UserSettings& settings, const std::string& path);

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
    std::string path_;
    HelpText text_;
    int fontSize_ = 9;
    QPlainTextEdit* view_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* print_ = nullptr;
};

// Opens help texts and pictures; one of each viewer at a time.
class HelpDesk {
public:
    static void configure(Platform& platform, UserSettings& settings);

    // F1 on a screen: the topic's file in the help folder, in the current language.
    static void showTopic(HelpTopic topic);
    // The manual menu: the chosen file, a ".bmp" in the picture viewer.
    static void showFile(const std::string& path);

    static std::string currentFile();
    static HelpViewer* helpViewer();
    static PictureViewer* pictureViewer();
    static void closeAll();
};

}  // namespace qem
