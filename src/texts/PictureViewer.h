/*
 * Declares the picture viewer window. The constructor takes the first path and load reads each
 * picture; previous and next reload within a numbered series. The accessors expose the path,
 * series, picture size, bars and button state, so the viewer can be checked without user input.
 */
#pragma once
// The picture viewer: one picture of the manual with scroll bars, and "<" ">"
// for a numbered series ("...n-N.bmp").

#include <QWidget>
#include <string>

#include "core/Project.h"
#include "platform/Platform.h"
#include "texts/HelpText.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace qem {

class PictureViewer : public QWidget {
    Q_OBJECT
public:
    PictureViewer(Platform& platform, UserSettings& settings, Session& session, const std::string& path);

    const std::string& path() const { return path_; }
    const PictureSeries& series() const { return series_; }
    QSize pictureSize() const;
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }
    bool seriesButtonsVisible() const;
    void previous();
    void next();
    void print();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void load(const std::string& path);
    void layoutParts();
    void scrolled();

    Platform& platform_;
    UserSettings& settings_;
    Session& session_;
    std::string path_;
    // Recomputed from the path on every load; it decides whether "<" ">" are shown and which
    // picture they load.
    PictureSeries series_;
    QWidget* viewport_ = nullptr;
    QLabel* picture_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace qem
