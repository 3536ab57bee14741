#pragma once
// The desktop's answers to Platform: Qt message boxes, file, font and printer
// dialogs, the system clipboard and clock.

#include <QWidget>
#include <QPointer>

#include "core/Language.h"
#include "core/Project.h"
#include "platform/Platform.h"

namespace qem {

class QtPlatform : public Platform {
public:
    QtPlatform(std::string programFolder, std::string helpFolder, std::string documentsFolder = {});

    // Dialogs are centred on the active window, else on this one when set.
    void setParentWindow(QWidget* w) { parent_ = w; }
    // The settings whose language the platform's own questions use.
    void setSettings(const UserSettings* settings) { settings_ = settings; }

    Answer ask(const Question& q) override;
    void message(const std::string& text, const std::string& title, Icon icon) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::string clipboardText() override;
    void clearClipboard() override;
    std::string programFolder() override { return programFolder_; }
    std::string helpFolder() override { return helpFolder_; }
    std::string documentsFolder() override { return documentsFolder_.empty() ? programFolder_ : documentsFolder_; }
    LocalDateTime now() override;

    // The window a dialog shown now belongs to.
    QWidget* dialogParent() const;

private:
    Language language() const { return LanguageFromSetting(settings_ ? settings_->language : 0); }
    // No printer set up: offers a PDF file instead; true when one was chosen.
    bool offerPdf(QPrinter& printer);

    std::string programFolder_;
    std::string helpFolder_;
    std::string documentsFolder_;
    QPointer<QWidget> parent_;
    const UserSettings* settings_ = nullptr;
};

}  // namespace qem
