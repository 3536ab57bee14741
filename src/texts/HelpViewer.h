#pragma once
// The help viewer: one help text file, with zoom and printing. Its size,
// position and zoom are remembered in the session, for the run only.

#include <QWidget>
#include <string>

#include "core/Project.h"
#include "platform/Platform.h"
#include "texts/HelpText.h"

class QPlainTextEdit;
class QPushButton;

namespace qem {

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

}  // namespace qem
