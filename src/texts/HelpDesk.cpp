/*
 * Keeps at most one help viewer and one picture viewer, held in QPointer so a viewer deleted
 * elsewhere reads as null. While the desk lives, showTopic is the session's help hook. A request
 * for a file other than the one shown closes that viewer and opens a new one; the same file only
 * brings the open window forward.
 */
#include "texts/HelpDesk.h"

#include "core/Language.h"
#include "core/Paths.h"
#include "texts/HelpText.h"
#include "texts/HelpViewer.h"
#include "texts/PictureViewer.h"

namespace qem {

namespace {

// A closed viewer lingers until the event loop deletes it; forget it at once
// so the next request opens a fresh one.
template <class W>
void CloseViewer(QPointer<W>& w) {
    if (!w) return;
    w->close();
    w = nullptr;
}

}  // namespace

HelpDesk::HelpDesk(Platform& platform, Workspace& ws) : platform_(platform), ws_(ws) {
    ws_.session.help = [this](HelpTopic topic) { showTopic(topic); };
}

HelpDesk::~HelpDesk() {
    // The hook is cleared first so that F1 cannot call into a destroyed desk.
    ws_.session.help = nullptr;
    closeAll();
}

void HelpDesk::showTopic(HelpTopic topic) {
    const Language lang = LanguageFromSetting(ws_.settings.language);
    const std::string path = JoinPath(platform_.helpFolder(), HelpFileName(topic, lang));
    // The path depends on the language, so a topic asked for after a language switch gets a new
    // viewer.
    if (help_ && help_->path() != path) CloseViewer(help_);
    current_ = path;
    if (!help_) help_ = new HelpViewer(platform_, ws_.settings, ws_.session, path);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void HelpDesk::showFile(const std::string& path) {
    // The suffix test ignores case; every path not ending in BMP goes to the help viewer,
    // including one not ending in HLP.
    const bool picture = EndsWithNoCase(path, "BMP");
    if (path != current_) {
        if (EndsWithNoCase(path, "HLP")) CloseViewer(help_);
        if (picture) CloseViewer(picture_);
    }
    current_ = path;
    if (picture) {
        if (!picture_) picture_ = new PictureViewer(platform_, ws_.settings, ws_.session, path);
        picture_->show();
        picture_->raise();
    } else {
        if (help_ && help_->path() != path) CloseViewer(help_);
        if (!help_) help_ = new HelpViewer(platform_, ws_.settings, ws_.session, path);
        help_->show();
        help_->raise();
    }
}

HelpViewer* HelpDesk::helpViewer() const { return help_; }
PictureViewer* HelpDesk::pictureViewer() const { return picture_; }

void HelpDesk::closeAll() {
    CloseViewer(help_);
    CloseViewer(picture_);
}

}  // namespace qem
